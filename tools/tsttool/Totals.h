// The totals a test can end with, as the player adds them up: a set over the signed
// 16-bit totals, one bit per total.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tsttool {

inline constexpr int kLowestTotal = -32768;
inline constexpr int kHighestTotal = 32767;
inline constexpr std::size_t kTotals = 65536;

using TotalSet = std::bitset<kTotals>;
constexpr std::size_t Slot(int total) { return static_cast<std::size_t>(total - kLowestTotal); }
constexpr int TotalAt(std::size_t slot) { return static_cast<int>(slot) + kLowestTotal; }

// The totals lowest <= T < bound; none when bound <= lowest.
TotalSet RangeSet(int lowest, int bound);

// One question as the player asks it: the answers on screen and the score of each position.
struct AskedQuestion {
    int visible = 2;
    std::array<std::int16_t, 4> scores{};
};

struct Reach {
    TotalSet answered;        // every question answered with one of the answers it shows
    TotalSet possible;        // also with questions left unanswered, as the player allows
    bool saturates = false;   // some sum passes -32768..32767; the player holds it at the bound
};

// The player starts at 0 with no answer chosen and adds, at each "Далее", the score of the
// chosen position of the question on screen. "Далее" works with nothing chosen (before the
// first choice) and adds nothing then. A choice stays for the next question when that
// question shows it, and is cleared when it does not.
Reach ReachableTotals(const std::vector<AskedQuestion> &questions);

}  // namespace tsttool
