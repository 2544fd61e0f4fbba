#include "authoring/Totals.h"

#include <algorithm>
#include <cstdint>

namespace tsttool {

namespace {

// A set of totals: either one unbroken run of slots (the sums of most tests are: every total
// from the lowest to the highest can be made), kept as its two ends, or words of 64 slots,
// with the stretch of words that may hold any (the words outside it are zero), so that each
// operation goes over that stretch alone. A run stays a run for as long as what is added to it
// joins it; anything else turns it into words. A zero word on either side of the words lets a
// shift read its neighbours without looking where the words end.
class SpanSet {
public:
    static constexpr std::size_t kWords = kTotals / 64;

    bool empty() const { return !run_ && lo_ >= hi_; }
    void set(std::size_t slot) { addRun(slot, slot); }
    void reset()
    {
        if (lo_ < hi_)
            std::fill(words() + lo_, words() + hi_, 0);
        lo_ = kWords;
        hi_ = 0;
        run_ = false;
    }
    void assign(const SpanSet &other)
    {
        reset();
        if (other.run_) {
            run_ = true;
            first_ = other.first_;
            last_ = other.last_;
        } else if (!other.empty()) {
            std::copy(other.words() + other.lo_, other.words() + other.hi_, words() + other.lo_);
            lo_ = other.lo_;
            hi_ = other.hi_;
        }
    }
    void orWith(const SpanSet &other)
    {
        if (other.run_) {
            addRun(other.first_, other.last_);
            return;
        }
        if (other.empty())
            return;
        toWords();
        widen(other.lo_, other.hi_);
        std::uint64_t *to = words();
        const std::uint64_t *from = other.words();
        for (std::size_t i = other.lo_; i < other.hi_; ++i)
            to[i] |= from[i];
    }
    // Every total of from moved by the score; one that would leave the range stops at its
    // bound, as mentrix::addScore does for one total.
    void addShifted(const SpanSet &from, int by, bool &saturates);
    void addTo(TotalSet &set) const;
    // Words that hold one unbroken run become that run again; a look that stops at the first
    // word that shows otherwise.
    void tidy();

private:
    // Word i of the set, for i from -1 (the zero word below) to kWords (the one above).
    std::uint64_t *words() { return padded_.data() + 1; }
    const std::uint64_t *words() const { return padded_.data() + 1; }
    void widen(std::size_t lo, std::size_t hi)
    {
        lo_ = std::min(lo_, lo);
        hi_ = std::max(hi_, hi);
    }
    // The slots first to last, both included, in the words.
    void fillWords(std::size_t first, std::size_t last)
    {
        widen(first / 64, last / 64 + 1);
        for (std::size_t i = first / 64; i <= last / 64; ++i) {
            std::uint64_t w = ~std::uint64_t{0};
            if (i == first / 64)
                w &= ~std::uint64_t{0} << (first % 64);
            if (i == last / 64 && last % 64 != 63)
                w &= (std::uint64_t{1} << (last % 64 + 1)) - 1;
            words()[i] |= w;
        }
    }
    void toWords()
    {
        if (!run_)
            return;
        run_ = false;
        fillWords(first_, last_);
    }
    // Adds the slots first to last: a run that touches the set's run lengthens it.
    void addRun(std::size_t first, std::size_t last)
    {
        if (empty()) {
            run_ = true;
            first_ = first;
            last_ = last;
        } else if (run_ && first <= last_ + 1 && first_ <= last + 1) {
            first_ = std::min(first_, first);
            last_ = std::max(last_, last);
        } else {
            toWords();
            fillWords(first, last);
        }
    }
    // Whether a slot of first <= slot < bound is set.
    bool any(std::size_t first, std::size_t bound) const;

    std::array<std::uint64_t, kWords + 2> padded_{};
    std::size_t lo_ = kWords, hi_ = 0;
    bool run_ = false;  // the set is the slots first_ to last_, and the words are all zero
    std::size_t first_ = 0, last_ = 0;
};

bool SpanSet::any(std::size_t first, std::size_t bound) const
{
    if (run_)
        return first <= last_ && first_ < bound;
    for (std::size_t i = std::max(first / 64, lo_); i < std::min((bound + 63) / 64, hi_); ++i) {
        std::uint64_t w = words()[i];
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
    const bool leaves = by > 0 ? from.any(kTotals - k, kTotals) : from.any(0, k);
    if (leaves)
        saturates = true;
    if (from.run_) {
        // A run moved is a run, its ends stopped at the bounds.
        const auto moved = [&](std::size_t slot) {
            const auto to = static_cast<std::ptrdiff_t>(slot) + by;
            return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(to, 0, std::ptrdiff_t(kTotals) - 1));
        };
        addRun(moved(from.first_), moved(from.last_));
        return;
    }
    toWords();
    const auto ws = static_cast<std::ptrdiff_t>(k / 64);
    const unsigned bs = k % 64;
    // Word j of the result takes word j - ws of from (j + ws going down) and the bits that
    // cross over from its neighbour; the words read lie within from's stretch or on the zero
    // words beside it.
    const auto lo = static_cast<std::ptrdiff_t>(from.lo_), hi = static_cast<std::ptrdiff_t>(from.hi_);
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, by > 0 ? lo + ws : lo - ws - 1);
    const std::ptrdiff_t bound = std::min<std::ptrdiff_t>(kWords, by > 0 ? hi + ws + 1 : hi - ws);
    if (first < bound) {
        widen(std::size_t(first), std::size_t(bound));
        std::uint64_t *to = words();
        const std::uint64_t *source = from.words();
        if (by > 0) {
            if (bs == 0) {
                for (std::ptrdiff_t j = first; j < bound; ++j)
                    to[j] |= source[j - ws];
            } else {
                for (std::ptrdiff_t j = first; j < bound; ++j)
                    to[j] |= (source[j - ws] << bs) | (source[j - ws - 1] >> (64 - bs));
            }
        } else {
            if (bs == 0) {
                for (std::ptrdiff_t j = first; j < bound; ++j)
                    to[j] |= source[j + ws];
            } else {
                for (std::ptrdiff_t j = first; j < bound; ++j)
                    to[j] |= (source[j + ws] >> bs) | (source[j + ws + 1] << (64 - bs));
            }
        }
    }
    if (leaves)
        set(by > 0 ? kTotals - 1 : 0);
}

void SpanSet::tidy()
{
    if (run_ || lo_ >= hi_)
        return;
    std::size_t lo = lo_, hi = hi_;
    const std::uint64_t *w = words();
    while (lo < hi && w[lo] == 0)
        ++lo;
    while (hi > lo && w[hi - 1] == 0)
        --hi;
    if (lo == hi) {
        reset();
        return;
    }
    // The run starts at the lowest slot set and goes on to the end of its word, fills every
    // word between, and ends at the highest slot set.
    const std::size_t first = lo * 64 + static_cast<std::size_t>(__builtin_ctzll(w[lo]));
    const std::size_t last = (hi - 1) * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(w[hi - 1]));
    const auto ones = [](std::size_t from, std::size_t to) {  // slots from..to of one word, in that word
        const std::uint64_t upward = ~std::uint64_t{0} << (from % 64);
        return to % 64 == 63 ? upward : upward & ((std::uint64_t{1} << (to % 64 + 1)) - 1);
    };
    if (lo + 1 == hi) {
        if (w[lo] != ones(first, last))
            return;
    } else {
        if (w[lo] != ones(first, lo * 64 + 63) || w[hi - 1] != ones((hi - 1) * 64, last))
            return;
        for (std::size_t i = lo + 1; i + 1 < hi; ++i)
            if (w[i] != ~std::uint64_t{0})
                return;
    }
    reset();
    run_ = true;
    first_ = first;
    last_ = last;
}

void SpanSet::addTo(TotalSet &set) const
{
    if (run_) {
        for (std::size_t slot = first_; slot <= last_; ++slot)
            set.set(slot);
        return;
    }
    for (std::size_t i = lo_; i < hi_; ++i) {
        for (std::uint64_t w = words()[i]; w; w &= w - 1)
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
    // Sums that have filled in are kept as runs from here on.
    answered.tidy();
    for (SpanSet &set : byChoice)
        set.tidy();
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
