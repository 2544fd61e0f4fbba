// The check of a test's totals: the sums its answers reach, the results never shown, the
// ranges that overlap and the totals no result takes, each found by one sweep.
#include "authoring/Checker.h"

#include <algorithm>
#include <deque>
#include <map>

namespace tsttool::checking {

void Checker::takeForSweep(const mentrix::TstRecord &result, std::int64_t number)
{
    // Of the ranges with one lowest total only the first kSameLowest can take part in the
    // sweep for overlaps: they all hold that total, so that many make more pairs than are
    // shown. So the sweep needs at most kSameLowest ranges for each total, whatever the size
    // of the file.
    constexpr std::size_t kSameLowest = [] {
        std::size_t k = 2;
        while (k * (k - 1) / 2 <= kOverlapsShown)
            ++k;
        return k;
    }();
    const mentrix::RecordRange range = mentrix::RecordRange::of(result);
    if (range.empty())
        return;
    if (sameLowest_.empty())
        sameLowest_.assign(kTotals, 0);
    std::uint8_t &same = sameLowest_[slot(range.lowest)];
    if (same == kSameLowest)
        return;
    ++same;
    sweepRanges_.push_back({range, number});
}

std::optional<Checker::ResultRange> Checker::rangeOf(std::int64_t number) const
{
    const std::optional<mentrix::RecordRange> range = image_.rangeAt(number);
    if (!range || range->empty())
        return std::nullopt;
    return ResultRange{*range, number};
}

// The totals the results after the one at hand take, as disjoint stretches, each from its
// lowest total up to, not including, its bound; and the totals of a set in order, so that
// whether a stretch holds one of them is a binary search.
class Coverage {
public:
    explicit Coverage(const TotalSet &possible)
    {
        for (std::size_t s = possible._Find_first(); s < kTotals; s = possible._Find_next(s))
            possible_.push_back(static_cast<std::int32_t>(s));
    }
    bool anyPossible(int lowest, int bound) const
    {
        if (lowest >= bound)
            return false;
        const auto first = std::lower_bound(possible_.begin(), possible_.end(), static_cast<std::int32_t>(slot(lowest)));
        return first != possible_.end() && *first < static_cast<std::int32_t>(slot(bound));
    }
    // Whether some total of the set in lowest..bound - 1 is not yet taken; then takes them all.
    bool takeFresh(int lowest, int bound);
    TotalSet taken() const;

private:
    std::vector<std::int32_t> possible_;  // slots, ascending
    std::map<int, int> stretches_;        // lowest -> bound
};

bool Coverage::takeFresh(int lowest, int bound)
{
    auto it = stretches_.upper_bound(lowest);
    if (it != stretches_.begin() && std::prev(it)->second >= lowest)
        --it;
    bool fresh = false;
    int from = lowest;  // the totals below it are looked at
    int newLowest = lowest;
    int newBound = bound;
    while (it != stretches_.end() && it->first <= bound) {
        fresh = fresh || anyPossible(from, std::min(it->first, bound));
        from = std::max(from, it->second);
        newLowest = std::min(newLowest, it->first);
        newBound = std::max(newBound, it->second);
        it = stretches_.erase(it);
    }
    fresh = fresh || anyPossible(from, bound);
    stretches_.emplace(newLowest, newBound);
    return fresh;
}

TotalSet Coverage::taken() const
{
    TotalSet set;
    for (const auto &[lowest, bound] : stretches_) {
        if (bound - lowest >= 64) {
            set |= rangeSet(lowest, bound);
            continue;
        }
        for (int total = lowest; total < bound; ++total)
            set.set(slot(total));
    }
    return set;
}

std::unique_ptr<TotalSet> Checker::neverShown(const TotalSet &possible, std::vector<std::int64_t> &firstFrom)
{
    // A result is shown for the totals in its range that no result after it in the file
    // takes: the last one that applies wins. The file is gone through from its end; the
    // warnings found last are the first in the file, and only as many as will be shown are
    // kept, the rest counted.
    Coverage later(possible);
    firstFrom.assign(kTotals, 0);
    const std::size_t room = log_.room();
    struct Hidden {
        ResultRange result;
        bool none;  // no total of its range can be reached at all
    };
    std::deque<Hidden> neverShown;
    std::int64_t notKept = 0;
    for (std::int64_t number = image_.count(); number >= layout_.firstResult; --number) {
        const std::optional<ResultRange> result = rangeOf(number);
        if (!result)
            continue;
        // Going backwards, the one written last is the first in the file.
        firstFrom[slot(result->lowest)] = number;
        const bool none = !later.anyPossible(result->lowest, result->bound);
        if (!later.takeFresh(result->lowest, result->bound)) {
            neverShown.push_front({*result, none});
            if (neverShown.size() > room) {
                neverShown.pop_back();
                ++notKept;
            }
        }
    }
    for (const Hidden &hidden : neverShown) {
        const ResultRange &r = hidden.result;
        const std::string name = "результат " + std::to_string(resultNumber(r.record)) + " (" + range(r.lowest, r.bound) + ")";
        warn(r.record, At::Block,
             hidden.none ? name + " никогда не будет показан: ни одну из этих сумм набрать нельзя"
                         : name + " никогда не будет показан: все его суммы, которые можно набрать, "
                                  "достаются результатам, стоящим дальше");
    }
    log_.count(Severity::Warning, notKept);
    return std::make_unique<TotalSet>(later.taken());
}



void Checker::overlaps()
{
    // Overlapping ranges, found in one sweep over the ranges ordered by their lowest total
    // (of equal ones, the first in the file first), until kOverlapsShown are found.
    //
    // The ranges were gathered with the results (takeForSweep).
    std::vector<ResultRange> &sorted = sweepRanges_;
    std::sort(sorted.begin(), sorted.end(), [](const ResultRange &a, const ResultRange &b) {
        return std::make_pair(a.lowest, a.record) < std::make_pair(b.lowest, b.record);
    });
    std::vector<ResultRange> open;
    std::vector<std::pair<ResultRange, ResultRange>> overlaps;
    bool more = false;
    for (const ResultRange &e : sorted) {
        open.erase(std::remove_if(open.begin(), open.end(), [&](const ResultRange &o) { return o.bound <= e.lowest; }), open.end());
        for (const ResultRange &o : open) {
            if (overlaps.size() == kOverlapsShown) {
                more = true;
                break;
            }
            overlaps.push_back(o.record < e.record ? std::make_pair(o, e) : std::make_pair(e, o));
        }
        if (more)
            break;
        open.push_back(e);
    }
    reportOverlaps(overlaps, more);
}

void Checker::reportOverlaps(std::vector<std::pair<ResultRange, ResultRange>> &overlaps, bool more)
{
    std::sort(overlaps.begin(), overlaps.end(), [](const auto &a, const auto &b) {
        return std::make_pair(a.second.record, a.first.record) < std::make_pair(b.second.record, b.first.record);
    });
    for (const auto &[first, second] : overlaps) {
        const Sums shared(std::max(first.lowest, second.lowest), std::min(first.bound, second.bound) - 1);
        warn(second.record, At::Block,
             "результаты " + std::to_string(resultNumber(first.record)) + " и " + std::to_string(resultNumber(second.record))
                 + " пересекаются: " + shared.subject() + " " + shared.verb("подходит", "подходят")
                 + " обоим, и плеер покажет результат " + std::to_string(resultNumber(second.record))
                 + ", стоящий дальше");
    }
    if (more)
        warn(0, At::Block, "есть и другие пересечения результатов; показаны первые " + std::to_string(kOverlapsShown));
}

void Checker::uncovered(const TotalSet &covered, const Reach &reach, const std::vector<std::int64_t> &firstFrom)
{
    // firstFrom names the result whose range begins right after a gap.
    const TotalSet &answered = reach.answered;
    const TotalSet &possible = reach.possible;
    // The totals no result takes, stretch by stretch.
    const Span coveredSpan = spanOf(covered);
    std::size_t slot = 0;
    while (slot < kTotals) {
        if (covered[slot]) {
            ++slot;
            continue;
        }
        const std::size_t first = slot;
        while (slot < kTotals && !covered[slot])
            ++slot;
        const std::size_t last = slot - 1;
        const Span byAnswers = spanOf(answered, first, last);
        const Span byAll = spanOf(possible & ~answered, first, last);
        if (byAnswers.any) {
            const Sums sums(byAnswers.lowest, byAnswers.highest);
            warn(0, At::Block,
                 sums.object() + " можно набрать ответами, но ни один результат к " + sums.them()
                     + " не подходит, и плеер не покажет результата");
        }
        if (byAll.any) {
            const Sums sums(byAll.lowest, byAll.highest);
            warn(0, At::Block,
                 "если оставить вопросы без ответа (нажать «Далее», ничего не выбрав), можно набрать " + sums.object()
                     + ", а к " + sums.them() + " не подходит ни один результат");
        }
        const bool inside = coveredSpan.any && totalAt(first) > coveredSpan.lowest && totalAt(last) < coveredSpan.highest;
        if (inside && !spanOf(possible, first, last).any) {
            // Name the result whose range begins right after the gap.
            const std::int64_t next = last + 1 < kTotals ? firstFrom[last + 1] : 0;
            const Sums gap(totalAt(first), totalAt(last));
            warn(next, At::Block,
                 std::string("между диапазонами результатов ") + gap.verb("пропущена ", "пропущены ") + gap.subject()
                     + "; набрать " + gap.verb("её", "их") + " нельзя, но, может быть, границы заданы с ошибкой");
        }
    }
}

}  // namespace tsttool::checking
