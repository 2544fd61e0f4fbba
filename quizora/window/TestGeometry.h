// Geometry of the test windows, one row per test key. Pixels of the client area at 96 dpi.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace quizora {

struct TSlotPlace {
    int Top = 0;
    int Width = 0;
};

struct TLayoutRow {
    std::string_view Key;
    int ClientWidth = 0, ClientHeight = 0;
    int VoprX = 0, VoprWidth = 0;
    int ResultWidth = 0, ResultHeight = 0, ResultFontPx = 0;
    int FinishX = 0, FinishWidth = 0;
    int GoX = 0, CancelX = 0, ButtonTop = 0;
    std::array<TSlotPlace, 5> Slots{};
    int SlotRows = 0;
    // The name of the continuation label under slots 1, 2 and 3; empty where there is none.
    std::array<std::string_view, 3> ContinuationNames{};
    std::string_view WindowTitle = "Roridid uruvoz.";
    bool Maximisable = false;
    bool FinishPlain = false;  // "ТЕСТ ОКОНЧЕН" neither bold nor italic
};

// Common geometry of every test window.
inline constexpr int kVoprTop = 24, kVoprHeight = 97;
inline constexpr int kFinishTop = 88, kFinishHeight = 29;
inline constexpr int kResultX = 8, kResultTop = 32;
inline constexpr int kGoWidth = 91, kCancelWidth = 97, kButtonHeight = 25;
inline constexpr int kSlotX = 16, kSlotHeight = 17;
inline constexpr int kContinuationX = 16, kContinuationBelowSlot = 16;
inline constexpr int kFrameFontPx = 15, kVoprFontPx = 16, kFinishFontPx = 25;
inline constexpr int kSlotFontPx = 15, kButtonFontPx = 15;

std::span<const TLayoutRow> LayoutTable();
const TLayoutRow *FindLayout(std::string_view key);

}  // namespace quizora
