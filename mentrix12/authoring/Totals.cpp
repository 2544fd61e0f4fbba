#include "authoring/Totals.h"

#include <algorithm>
#include <cstdint>

namespace tsttool {

namespace {

// A set of totals as words of 64 slots, with the stretch of words that may hold any (the
// words outside it are zero): the sums of a test's first questions are narrow, and each
// operation goes over that stretch alone.
class SpanSet {
public:
    static constexpr std::size_t kWords = kTotals / 64;

    bool empty() const { return lo_ >= hi_; }
    void set(std::size_t slot)
    {
        widen(slot / 64, slot / 64 + 1);
        words_[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    void reset()
    {
        if (!empty())
            std::fill(words_.begin() + static_cast<std::ptrdiff_t>(lo_), words_.begin() + static_cast<std::ptrdiff_t>(hi_), 0);
        lo_ = kWords;
        hi_ = 0;
    }
    // The same totals as other, in time of the two stretches.
    void assign(const SpanSet &other)
    {
        reset();
        if (other.empty())
            return;
        std::copy(other.words_.begin() + static_cast<std::ptrdiff_t>(other.lo_),
                  other.words_.begin() + static_cast<std::ptrdiff_t>(other.hi_), words_.begin() + static_cast<std::ptrdiff_t>(other.lo_));
        lo_ = other.lo_;
        hi_ = other.hi_;
    }
    void orWith(const SpanSet &other)
    {
        if (other.empty())
            return;
        widen(other.lo_, other.hi_);
        for (std::size_t i = other.lo_; i < other.hi_; ++i)
            words_[i] |= other.words_[i];
    }
    // Every total of from moved by the score; one that would leave the range stops at its
    // bound, as mentrix::addScore does for one total.
    void addShifted(const SpanSet &from, int by, bool &saturates);
    void addTo(TotalSet &set) const;

private:
    std::uint64_t at(std::ptrdiff_t i) const { return i >= 0 && i < std::ptrdiff_t(kWords) ? words_[std::size_t(i)] : 0; }
    void widen(std::size_t lo, std::size_t hi)
    {
        lo_ = std::min(lo_, lo);
        hi_ = std::max(hi_, hi);
    }
    // Whether a slot of first <= slot < bound is set.
    bool any(std::size_t first, std::size_t bound) const;

    std::array<std::uint64_t, kWords> words_{};
    std::size_t lo_ = kWords, hi_ = 0;
};

bool SpanSet::any(std::size_t first, std::size_t bound) const
{
    for (std::size_t i = std::max(first / 64, lo_); i < std::min((bound + 63) / 64, hi_); ++i) {
        std::uint64_t w = words_[i];
        if (i == first / 64)
            w &= ~std::uint64_t{0} << (first % 64);
        if (i == bound / 64)
            w &= (std::uint64_t{1} << (bound % 64)) - 1;
        if (w)
            return true;
    }
    return false;
}

void SpanSet::addShifted(const SpanSet &from, int by, bool &saturates)
{
    if (from.empty())
        return;
    if (by == 0) {
        orWith(from);
        return;
    }
    const auto k = static_cast<std::size_t>(by > 0 ? by : -by);
    const auto ws = static_cast<std::ptrdiff_t>(k / 64);
    const unsigned bs = k % 64;
    const bool leaves = by > 0 ? from.any(kTotals - k, kTotals) : from.any(0, k);
    // Word j of the result takes word j - ws of from (j + ws going down) and the bits that
    // cross over from its neighbour.
    const auto lo = static_cast<std::ptrdiff_t>(from.lo_), hi = static_cast<std::ptrdiff_t>(from.hi_);
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, by > 0 ? lo + ws : lo - ws - 1);
    const std::ptrdiff_t bound = std::min<std::ptrdiff_t>(kWords, by > 0 ? hi + ws + 1 : hi - ws);
    if (first < bound)
        widen(std::size_t(first), std::size_t(bound));
    for (std::ptrdiff_t j = first; j < bound; ++j) {
        std::uint64_t w;
        if (by > 0)
            w = (from.at(j - ws) << bs) | (bs ? from.at(j - ws - 1) >> (64 - bs) : 0);
        else
            w = (from.at(j + ws) >> bs) | (bs ? from.at(j + ws + 1) << (64 - bs) : 0);
        words_[std::size_t(j)] |= w;
    }
    if (leaves) {
        set(by > 0 ? kTotals - 1 : 0);
        saturates = true;
    }
}

void SpanSet::addTo(TotalSet &set) const
{
    for (std::size_t i = lo_; i < hi_; ++i) {
        for (std::uint64_t w = words_[i]; w; w &= w - 1)
            set.set(i * 64 + static_cast<std::size_t>(__builtin_ctzll(w)));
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
    SpanSet answered;
    std::array<SpanSet, 5> byChoice{};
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
        answered.addTo(reach.answered);
        for (const SpanSet &set : byChoice)
            set.addTo(reach.possible);
        reach.saturates = saturates;
        return reach;
    }
};

void ReachByQuestion::State::step(const AskedQuestion &q)
{
    const int visible = q.visible < 2 ? 2 : q.visible > 4 ? 4 : q.visible;
    // Scratch sets, emptied over their stretches alone rather than made anew.
    thread_local SpanSet next, any;
    next.reset();
    for (int k = 0; k < visible; ++k)
        next.addShifted(answered, q.scores[static_cast<std::size_t>(k)], saturates);
    answered.assign(next);

    // The new question replaces the old one: a choice it hides goes over to "nothing".
    for (int p = 1; p <= 4; ++p) {
        const int kept = mentrix::carriedChoice(p, visible);
        if (kept == p)
            continue;
        byChoice[static_cast<std::size_t>(kept)].orWith(byChoice[static_cast<std::size_t>(p)]);
        byChoice[static_cast<std::size_t>(p)].reset();
    }
    any.reset();
    for (const SpanSet &set : byChoice)
        any.orWith(set);
    // A position that stays chosen and a new choice score alike; nothing chosen adds 0.
    for (int p = 1; p <= visible; ++p) {
        SpanSet &set = byChoice[static_cast<std::size_t>(p)];
        set.reset();
        set.addShifted(any, q.scores[static_cast<std::size_t>(p - 1)], saturates);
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
