#include "authoring/Totals.h"

namespace tsttool {

namespace {

// Every total moved by the score; a total that would leave the range stops at its bound,
// as mentrix::addScore does for one total.
void addShifted(TotalSet &into, const TotalSet &from, int by, bool &saturates)
{
    if (by == 0) {
        into |= from;
        return;
    }
    if (by > 0) {
        const auto k = static_cast<std::size_t>(by);
        into |= from << k;
        if ((from >> (kTotals - k)).any()) {
            into.set(kTotals - 1);
            saturates = true;
        }
        return;
    }
    const auto k = static_cast<std::size_t>(-by);
    into |= from >> k;
    if ((from << (kTotals - k)).any()) {
        into.set(0);
        saturates = true;
    }
}

}  // namespace

std::unique_ptr<Reach> reachOfTest(const TestImage &image)
{
    const mentrix::TestLayout layout = layoutOf(image);
    std::vector<AskedQuestion> asked;
    for (int k = 1; k <= layout.askedQuestions; ++k) {
        const auto number = mentrix::TestLayout::questionRecord(k);
        const bool present = number <= image.count();
        asked.push_back(present ? askedFrom(image.at(number).record) : AskedQuestion{});
        if (!present)
            break;  // every missing question is the same empty one; after the first it changes nothing
    }
    return std::make_unique<Reach>(reachableTotals(asked));
}

AskedQuestion askedFrom(const mentrix::TstRecord &question)
{
    AskedQuestion asked;
    asked.visible = mentrix::visibleAnswers(question.count);
    for (int k = 1; k <= 4; ++k)
        asked.scores[static_cast<std::size_t>(k - 1)] = question.score(k);
    return asked;
}

TotalSet rangeSet(int lowest, int bound)
{
    TotalSet set;
    if (bound <= lowest)
        return set;
    set.set();
    const auto width = static_cast<std::size_t>(bound - lowest);
    return (set >> (kTotals - width)) << slot(lowest);
}

Reach reachableTotals(const std::vector<AskedQuestion> &questions)
{
    Reach reach;
    TotalSet answered;
    answered.set(slot(0));
    // byChoice[p]: the totals with position p chosen (0: nothing chosen).
    std::array<TotalSet, 5> byChoice{};
    byChoice[0].set(slot(0));
    for (const AskedQuestion &q : questions) {
        const int visible = q.visible < 2 ? 2 : q.visible > 4 ? 4 : q.visible;
        TotalSet next;
        for (int k = 0; k < visible; ++k)
            addShifted(next, answered, q.scores[static_cast<std::size_t>(k)], reach.saturates);
        answered = next;

        // The new question replaces the old one: a choice it hides goes over to "nothing".
        for (int p = 1; p <= 4; ++p) {
            const int kept = mentrix::carriedChoice(p, visible);
            if (kept == p)
                continue;
            byChoice[static_cast<std::size_t>(kept)] |= byChoice[static_cast<std::size_t>(p)];
            byChoice[static_cast<std::size_t>(p)].reset();
        }
        TotalSet any;
        for (const TotalSet &set : byChoice)
            any |= set;
        // A position that stays chosen and a new choice score alike; nothing chosen adds 0.
        for (int p = 1; p <= visible; ++p) {
            TotalSet &set = byChoice[static_cast<std::size_t>(p)];
            set.reset();
            addShifted(set, any, q.scores[static_cast<std::size_t>(p - 1)], reach.saturates);
        }
    }
    reach.answered = answered;
    for (const TotalSet &set : byChoice)
        reach.possible |= set;
    return reach;
}

}  // namespace tsttool
