// Window sizes and slot tops that many built-in tests share.
#pragma once

#include "TestGeometry.h"

namespace quizora {

// Values are matched to the fields by position, so their order must stay as it is. Some sets
// differ in very little: kNarrow256 is kNarrow with 256 in place of 265 as its sixth value.
inline constexpr WindowSizes kNarrow{455, 302, 8, 440, 440, 265, 17, 96, 222, 352, 248, 264};
inline constexpr WindowSizes kNarrowWide{455, 302, 8, 440, 440, 265, 17, 112, 225, 352, 248, 264};
inline constexpr WindowSizes kWide446{460, 304, 8, 446, 446, 256, 17, 112, 219, 360, 256, 264};
inline constexpr WindowSizes kWide441{460, 304, 8, 441, 446, 256, 17, 112, 225, 352, 248, 264};
inline constexpr WindowSizes kTall441{455, 310, 8, 441, 441, 273, 17, 112, 225, 352, 248, 278};
inline constexpr WindowSizes kNarrow256{455, 302, 8, 440, 440, 256, 17, 96, 222, 352, 248, 264};
inline constexpr WindowSizes kPage3Wide{460, 304, 9, 449, 449, 256, 17, 112, 219, 360, 256, 264};
inline constexpr WindowSizes kPage3Narrow{455, 302, 8, 441, 441, 256, 17, 112, 225, 352, 248, 264};

// One top for each slot, evenly spaced: 40 apart here, 48 for two slots and 32 for four.
inline constexpr std::initializer_list<int> kThreeTops = {152, 192, 232};
inline constexpr std::initializer_list<int> kTwoTops = {160, 208};
inline constexpr std::initializer_list<int> kFourTops = {136, 168, 200, 232};

}  // namespace quizora
