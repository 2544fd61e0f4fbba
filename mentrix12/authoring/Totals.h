// The totals a test can end with, as the player adds them up: a set over the signed
// 16-bit totals, one bit per total.
#pragma once

#include "authoring/Image.h"
#include "tstfile/PlayRules.h"
#include "tstfile/TstRecord.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tsttool {

using mentrix::kHighestTotal;
using mentrix::kLowestTotal;
inline constexpr std::size_t kTotals = kHighestTotal - kLowestTotal + 1;

using TotalSet = std::bitset<kTotals>;
constexpr std::size_t slot(int total) { return static_cast<std::size_t>(total - kLowestTotal); }
constexpr int totalAt(std::size_t slot) { return static_cast<int>(slot) + kLowestTotal; }

// The totals lowest <= T < bound; none when bound <= lowest.
TotalSet rangeSet(int lowest, int bound);

// One question as the player asks it: the answers on screen and the score of each position.
struct AskedQuestion {
    int visible = 2;
    std::array<std::int16_t, 4> scores{};
    bool operator==(const AskedQuestion &) const = default;
};
AskedQuestion askedFrom(const mentrix::TstRecord &question);

struct Reach {
    TotalSet answered;        // every question answered with one of the answers it shows
    TotalSet possible;        // also with questions left unanswered, as the player allows
    bool saturates = false;   // some sum passes -32768..32767; the player holds it at the bound
};

// The player starts at 0 with no answer chosen and adds, at each "Далее", the score of the
// chosen position of the question on screen (mentrix::addScore). "Далее" works with nothing
// chosen (before the first choice) and adds nothing then. What stays chosen for the next
// question is mentrix::carriedChoice: a choice it shows stays, one it hides is cleared.
Reach reachableTotals(const std::vector<AskedQuestion> &questions);

// The totals of a whole test file, its questions taken as the player lays them out. On the
// heap: a Reach holds three sets of 8 KiB.
std::unique_ptr<Reach> reachOfTest(const TestImage &image);
// The questions of a test file as reachOfTest goes through them.
std::vector<AskedQuestion> askedOf(const TestImage &image);

// The reachable totals of questions that change a few at a time, as in an editor: the state
// of the sums after every kStride-th question is kept, so that a change of question k goes on
// from the state kept last before k instead of from the start.
class ReachByQuestion {
public:
    static constexpr std::size_t kStride = 32;

    ReachByQuestion();
    ~ReachByQuestion();
    ReachByQuestion(const ReachByQuestion &) = delete;
    ReachByQuestion &operator=(const ReachByQuestion &) = delete;

    // What reachableTotals(questions) gives.
    const Reach &update(const std::vector<AskedQuestion> &questions);
    // While *stop is true (it may turn true on another thread), update stops going through
    // the questions and throws Stopped; what it kept holds for the next update.
    struct Stopped {};
    void setStop(const std::atomic<bool> *stop) { stop_ = stop; }
    // How many questions the last update went through.
    std::size_t questionsGoneThrough() const { return goneThrough_; }

    struct State;

private:
    std::vector<AskedQuestion> questions_;   // as of the last update
    std::vector<std::unique_ptr<State>> kept_;  // kept_[i]: after i * kStride questions
    std::unique_ptr<Reach> reach_;
    bool reachHolds_ = true;  // reach_ is that of questions_ (not after a stop)
    std::size_t goneThrough_ = 0;
    const std::atomic<bool> *stop_ = nullptr;
};

}  // namespace tsttool
