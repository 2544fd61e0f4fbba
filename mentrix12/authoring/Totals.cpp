#include "Totals.h"

#include <algorithm>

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
    // Whether a total leaves the range is told by looking only where it would: above the
    // highest k slots' edge, or below the lowest k.
    if (by > 0) {
        const auto k = static_cast<std::size_t>(by);
        into |= from << k;
        if (from._Find_next(kTotals - k - 1) < kTotals) {
            into.set(kTotals - 1);
            saturates = true;
        }
        return;
    }
    const auto k = static_cast<std::size_t>(-by);
    into |= from >> k;
    if (from._Find_first() < k) {
        into.set(0);
        saturates = true;
    }
}

}  // namespace

std::vector<AskedQuestion> askedOf(const TestImage &image)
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
    return asked;
}

std::unique_ptr<Reach> reachOfTest(const TestImage &image)
{
    return std::make_unique<Reach>(reachableTotals(askedOf(image)));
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

// The sums after some questions: those of every question answered, and those with each
// position chosen on the question last shown (0: nothing chosen).
struct ReachByQuestion::State {
    TotalSet answered;
    std::array<TotalSet, 5> byChoice{};
    bool saturates = false;

    State()
    {
        answered.set(slot(0));
        byChoice[0].set(slot(0));
    }
    void step(const AskedQuestion &q);
    Reach reach() const
    {
        Reach reach;
        reach.answered = answered;
        for (const TotalSet &set : byChoice)
            reach.possible |= set;
        reach.saturates = saturates;
        return reach;
    }
};

void ReachByQuestion::State::step(const AskedQuestion &q)
{
    const int visible = q.visible < 2 ? 2 : q.visible > 4 ? 4 : q.visible;
    TotalSet next;
    for (int k = 0; k < visible; ++k)
        addShifted(next, answered, q.scores[static_cast<std::size_t>(k)], saturates);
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
        addShifted(set, any, q.scores[static_cast<std::size_t>(p - 1)], saturates);
    }
}

Reach reachableTotals(const std::vector<AskedQuestion> &questions)
{
    auto state = std::make_unique<ReachByQuestion::State>();
    for (const AskedQuestion &q : questions)
        state->step(q);
    return state->reach();
}

ReachByQuestion::ReachByQuestion() : reach_(std::make_unique<Reach>(reachableTotals({}))) {}
ReachByQuestion::~ReachByQuestion() = default;

const Reach &ReachByQuestion::update(const std::vector<AskedQuestion> &questions)
{
    // The first question that differs from the last update's; the states kept up to it hold.
    const std::size_t same = static_cast<std::size_t>(
        std::mismatch(questions.begin(), questions.end(), questions_.begin(), questions_.end()).first - questions.begin());
    goneThrough_ = 0;
    if (same == questions.size() && same == questions_.size() && reachHolds_)
        return *reach_;
    const std::size_t keep = std::min(kept_.size(), same / kStride + 1);
    kept_.resize(keep);
    if (kept_.empty())
        kept_.push_back(std::make_unique<State>());
    State state = *kept_.back();
    for (std::size_t k = (kept_.size() - 1) * kStride; k < questions.size(); ++k) {
        if (stop_ && stop_->load(std::memory_order_relaxed)) {
            // The states kept are those of the questions before the last one kept.
            questions_.assign(questions.begin(), questions.begin() + static_cast<std::ptrdiff_t>((kept_.size() - 1) * kStride));
            reachHolds_ = false;
            throw Stopped{};
        }
        state.step(questions[k]);
        ++goneThrough_;
        if ((k + 1) % kStride == 0)
            kept_.push_back(std::make_unique<State>(state));
    }
    questions_ = questions;
    *reach_ = state.reach();
    reachHolds_ = true;
    return *reach_;
}

}  // namespace tsttool
