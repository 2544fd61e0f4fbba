// Geometry of a test window: pixels of the client area at 96 dpi. Each built-in test
// gives its own; the constants below are shared by every test window.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace quizora {

struct SlotPlace {
    int top = 0;
    int width = 0;
};

// The sizes and places of a test window that do not depend on its slots; the built-in tests
// write them with designated initialisers, each by its name.
struct WindowSizes {
    int clientWidth = 0, clientHeight = 0;
    int questionX = 0, questionWidth = 0;
    int resultWidth = 0, resultHeight = 0, resultFontPx = 0;
    int finishX = 0, finishWidth = 0;
    int nextX = 0, homeX = 0, buttonTop = 0;
};

struct TestGeometry : WindowSizes {
    std::array<SlotPlace, 5> slotPlaces{};
    int slotRows = 0;
    // The name of the continuation label under slots 1, 2 and 3; empty where there is none.
    std::array<std::string_view, 3> continuationNames{};
    std::string_view windowTitle = "Roridid uruvoz.";
    bool maximisable = false;
    bool finishPlain = false;  // "ТЕСТ ОКОНЧЕН" neither bold nor italic
};

// Common geometry of every test window.
inline constexpr int kQuestionTop = 24, kQuestionHeight = 97;
inline constexpr int kFinishTop = 88, kFinishHeight = 29;
inline constexpr int kResultX = 8, kResultTop = 32;
inline constexpr int kNextWidth = 91, kHomeWidth = 97, kButtonHeight = 25;
inline constexpr int kSlotX = 16, kSlotHeight = 17;
inline constexpr int kContinuationX = 16, kContinuationBelowSlot = 16;
inline constexpr int kFrameFontPx = 15, kQuestionFontPx = 16, kFinishFontPx = 25;
inline constexpr int kSlotFontPx = 15, kButtonFontPx = 15;

// A window's geometry from its sizes, then the slot tops with their widths. A single
// width stands for every slot.
constexpr TestGeometry geometryOf(WindowSizes sizes, std::initializer_list<int> tops, std::initializer_list<int> widths)
{
    TestGeometry geometry;
    static_cast<WindowSizes &>(geometry) = sizes;
    int i = 0;
    for (int top : tops)
        geometry.slotPlaces[i++].top = top;
    geometry.slotRows = i;
    i = 0;
    for (int width : widths)
        geometry.slotPlaces[i++].width = width;
    for (int j = i; j < geometry.slotRows; ++j)
        geometry.slotPlaces[j].width = geometry.slotPlaces[i - 1].width;
    return geometry;
}

constexpr TestGeometry withContinuations(TestGeometry geometry, std::array<std::string_view, 3> continuation)
{
    geometry.continuationNames = continuation;
    return geometry;
}

constexpr TestGeometry maximisable(TestGeometry geometry, std::string_view title = "Roridid uruvoz.")
{
    geometry.maximisable = true;
    geometry.windowTitle = title;
    return geometry;
}

constexpr TestGeometry finishPlain(TestGeometry geometry)
{
    geometry.finishPlain = true;
    return geometry;
}

constexpr WindowSizes withResultFont(WindowSizes sizes, int px)
{
    sizes.resultFontPx = px;
    return sizes;
}

}  // namespace quizora
