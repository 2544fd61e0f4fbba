// Window sizes and slot tops that many built-in tests share.
#pragma once

#include "engine/TestGeometry.h"

namespace quizora {

// The sizes are compile-time constants, so the tests' constinit definitions can pass them to
// geometryOf. The question area ends at 8 + 440 = 448, which leaves 7 of the 455 client width. The
// finish span runs from 96 to 318: it stops short of nextX 352 but covers homeX 248.
inline constexpr WindowSizes kNarrow{.clientWidth = 455, .clientHeight = 302, .questionX = 8, .questionWidth = 440, .resultWidth = 440, .resultHeight = 265,
                                     .resultFontPx = 17, .finishX = 96, .finishWidth = 222, .nextX = 352, .homeX = 248, .buttonTop = 264};
// Equal to kNarrow except for the finish span, here 112 to 337, which still ends before nextX 352.
inline constexpr WindowSizes kNarrowWide{.clientWidth = 455, .clientHeight = 302, .questionX = 8, .questionWidth = 440, .resultWidth = 440, .resultHeight = 265,
                                         .resultFontPx = 17, .finishX = 112, .finishWidth = 225, .nextX = 352, .homeX = 248, .buttonTop = 264};
inline constexpr WindowSizes kWide446{.clientWidth = 460, .clientHeight = 304, .questionX = 8, .questionWidth = 446, .resultWidth = 446, .resultHeight = 256,
                                      .resultFontPx = 17, .finishX = 112, .finishWidth = 219, .nextX = 360, .homeX = 256, .buttonTop = 264};
// The one set here whose question and result widths differ, 441 against 446; code that uses one
// for the other would go wrong with it.
inline constexpr WindowSizes kWide441{.clientWidth = 460, .clientHeight = 304, .questionX = 8, .questionWidth = 441, .resultWidth = 446, .resultHeight = 256,
                                      .resultFontPx = 17, .finishX = 112, .finishWidth = 225, .nextX = 352, .homeX = 248, .buttonTop = 264};
// Matches kPage3Narrow in every horizontal value; the three heights and tops that differ are
// clientHeight, resultHeight and buttonTop.
inline constexpr WindowSizes kTall441{.clientWidth = 455, .clientHeight = 310, .questionX = 8, .questionWidth = 441, .resultWidth = 441, .resultHeight = 273,
                                      .resultFontPx = 17, .finishX = 112, .finishWidth = 225, .nextX = 352, .homeX = 248, .buttonTop = 278};
// kNarrow with resultHeight 256 instead of 265, and nothing else changed.
inline constexpr WindowSizes kNarrow256{.clientWidth = 455, .clientHeight = 302, .questionX = 8, .questionWidth = 440, .resultWidth = 440, .resultHeight = 256,
                                        .resultFontPx = 17, .finishX = 96, .finishWidth = 222, .nextX = 352, .homeX = 248, .buttonTop = 264};
// Starts one unit further right than the other sets: 9 + 449 = 458 of the 460 client width.
inline constexpr WindowSizes kPage3Wide{.clientWidth = 460, .clientHeight = 304, .questionX = 9, .questionWidth = 449, .resultWidth = 449, .resultHeight = 256,
                                        .resultFontPx = 17, .finishX = 112, .finishWidth = 219, .nextX = 360, .homeX = 256, .buttonTop = 264};
inline constexpr WindowSizes kPage3Narrow{.clientWidth = 455, .clientHeight = 302, .questionX = 8, .questionWidth = 441, .resultWidth = 441, .resultHeight = 256,
                                          .resultFontPx = 17, .finishX = 112, .finishWidth = 225, .nextX = 352, .homeX = 248, .buttonTop = 264};

// A namespace-scope initializer_list keeps its backing array for the whole run, so these lists can
// be handed on freely. The number of tops has to go with the slotCount of the test that uses them.
inline constexpr std::initializer_list<int> kThreeTops = {152, 192, 232};
inline constexpr std::initializer_list<int> kTwoTops = {160, 208};
// Steps of 32 instead of the 40 of kThreeTops, so that four slots still end at 232, above a
// buttonTop of 264.
inline constexpr std::initializer_list<int> kFourTops = {136, 168, 200, 232};

}  // namespace quizora
