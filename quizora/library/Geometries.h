#include "LayoutTable.h"

#include <algorithm>
#include <initializer_list>

namespace quizora {

namespace {

struct TGeometry {
    int cw, ch, vx, vw, rw, rh, rf, fx, fw, gx, cx, bt;
};

// One row: the window's geometry, then the slot tops with their widths. A single width
// stands for every slot.
constexpr TLayoutRow Row(std::string_view key, TGeometry g, std::initializer_list<int> tops,
                         std::initializer_list<int> widths)
{
    TLayoutRow row;
    row.Key = key;
    row.ClientWidth = g.cw;
    row.ClientHeight = g.ch;
    row.VoprX = g.vx;
    row.VoprWidth = g.vw;
    row.ResultWidth = g.rw;
    row.ResultHeight = g.rh;
    row.ResultFontPx = g.rf;
    row.FinishX = g.fx;
    row.FinishWidth = g.fw;
    row.GoX = g.gx;
    row.CancelX = g.cx;
    row.ButtonTop = g.bt;
    int i = 0;
    for (int top : tops)
        row.Slots[i++].Top = top;
    row.SlotRows = i;
    i = 0;
    for (int width : widths)
        row.Slots[i++].Width = width;
    for (int j = i; j < row.SlotRows; ++j)
        row.Slots[j].Width = row.Slots[i - 1].Width;
    return row;
}

constexpr TLayoutRow With(TLayoutRow row, std::array<std::string_view, 3> continuation)
{
    row.ContinuationNames = continuation;
    return row;
}

constexpr TLayoutRow Maximisable(TLayoutRow row, std::string_view title = "Roridid uruvoz.")
{
    row.Maximisable = true;
    row.WindowTitle = title;
    return row;
}

constexpr TLayoutRow FinishPlain(TLayoutRow row)
{
    row.FinishPlain = true;
    return row;
}

// Geometry shared by many rows.
constexpr TGeometry kNarrow{455, 302, 8, 440, 440, 265, 17, 96, 222, 352, 248, 264};
constexpr TGeometry kNarrowWide{455, 302, 8, 440, 440, 265, 17, 112, 225, 352, 248, 264};
constexpr TGeometry kWide446{460, 304, 8, 446, 446, 256, 17, 112, 219, 360, 256, 264};
constexpr TGeometry kWide441{460, 304, 8, 441, 446, 256, 17, 112, 225, 352, 248, 264};
constexpr TGeometry kTall441{455, 310, 8, 441, 441, 273, 17, 112, 225, 352, 248, 278};
constexpr TGeometry kNarrow256{455, 302, 8, 440, 440, 256, 17, 96, 222, 352, 248, 264};
constexpr TGeometry kPage3Wide{460, 304, 9, 449, 449, 256, 17, 112, 219, 360, 256, 264};
constexpr TGeometry kPage3Narrow{455, 302, 8, 441, 441, 256, 17, 112, 225, 352, 248, 264};

constexpr TGeometry Font(TGeometry g, int px)
{
    g.rf = px;
    return g;
}

constexpr std::initializer_list<int> kThreeTops = {152, 192, 232};
constexpr std::initializer_list<int> kTwoTops = {160, 208};
constexpr std::initializer_list<int> kFourTops = {136, 168, 200, 232};

const TLayoutRow kRows[] = {
    Row("TTest1", kNarrowWide, kTwoTops, {153}),
    With(Row("TTest2", kWide446, kThreeTops, {433, 433, 441}), {"Label1", "Label2", "Label3"}),
    With(Row("TTest4", {461, 304, 8, 449, 449, 256, 16, 112, 219, 360, 256, 264}, kThreeTops, {433, 433, 441}),
         {"Label2", "Label1", "Label3"}),
    Row("TTest5", {460, 304, 8, 449, 449, 256, 17, 112, 219, 360, 256, 264}, {128, 152, 176, 200, 224},
        {433, 433, 441, 441, 441}),
    Maximisable(Row("TTest6", {460, 304, 8, 449, 449, 256, 15, 112, 219, 360, 256, 264}, kThreeTops, {433, 433, 441}),
                "Roridid uruvoz"),
    Maximisable(Row("TTest7", kNarrow, kTwoTops, {153, 89})),
    Maximisable(Row("TTest8", kNarrow, kTwoTops, {153, 89})),
    Row("TTest10", kNarrow, kTwoTops, {89}),
    Row("TTest11", Font(kNarrow, 15), kTwoTops, {89}),
    Row("TTest12", {455, 303, 8, 440, 441, 265, 17, 96, 222, 352, 248, 264}, {128, 152, 176, 200, 224}, {435}),
    Row("TTest13", kNarrow, kTwoTops, {89}),
    Row("TTest14", kNarrow, kFourTops, {430}),
    Row("TTest15", kNarrow, kTwoTops, {89}),
    Row("TTest16", kNarrow, kTwoTops, {433}),
    Row("TTest17", kNarrow, kTwoTops, {89}),
    Row("TTest18", kNarrow, kTwoTops, {89}),
    With(Row("TTest19", {455, 313, 9, 440, 440, 265, 16, 96, 222, 352, 248, 264}, {168, 200, 232}, {433}),
         {"Label2", "", "Label1"}),

    FinishPlain(Row("TTest111", {455, 302, 8, 441, 441, 256, 17, 112, 225, 352, 248, 264}, kTwoTops, {153})),
    Row("TTest112", kWide446, kThreeTops, {433, 433, 417}),
    Row("TTest113", Font(kWide446, 15), kThreeTops, {433, 433, 417}),
    Row("TTest114", kWide446, kThreeTops, {433, 433, 417}),
    With(Row("TTest115", kWide446, kThreeTops, {433, 433, 417}), {"Label1", "Label2", "Label3"}),
    Row("TTest116", kWide446, kThreeTops, {433, 433, 417}),
    Row("TTest117", Font(kTall441, 15), kTwoTops, {153}),
    Row("TTest118", kWide446, kThreeTops, {433, 433, 417}),
    Row("TTest119", kWide446, kThreeTops, {433, 433, 417}),
    Row("TTest120", kTall441, kTwoTops, {153}),
    Row("TTest121", kNarrowWide, kTwoTops, {153}),
    With(Row("TTest122", kWide446, kThreeTops, {433, 433, 417}), {"Label1", "", ""}),
    Row("TTest123", kWide446, kThreeTops, {433, 433, 417}),
    Row("TTest124", kWide441, kTwoTops, {153}),
    Row("TTest125", Font(kWide446, 15), kThreeTops, {433, 433, 417}),
    Row("TTest126", kWide446, kThreeTops, {433, 433, 417}),
    Row("TTest127", kWide441, kTwoTops, {153}),

    Row("TTest211", kNarrow256, kFourTops, {430}),
    Row("TTest212", kNarrow256, kFourTops, {430}),
    Row("TTest213", {460, 304, 9, 449, 449, 265, 17, 112, 219, 360, 256, 264}, kThreeTops, {433, 417, 433}),
    Row("TTest214", kPage3Wide, kThreeTops, {433, 417, 433}),
    Row("TTest215", kPage3Wide, kThreeTops, {433, 417, 433}),
    Row("TTest216", kPage3Wide, kThreeTops, {433, 417, 433}),
    Row("TTest217", {460, 304, 8, 449, 449, 256, 17, 112, 219, 360, 256, 264}, kThreeTops, {433, 417, 433}),
    Row("TTest218", kPage3Narrow, kFourTops, {289, 289, 289, 273}),
    Row("TTest219", {455, 310, 8, 441, 441, 273, 17, 112, 225, 352, 248, 270}, kTwoTops, {153}),
    Row("TTest220", kPage3Narrow, kFourTops, {417}),
};

}  // namespace

std::span<const TLayoutRow> LayoutTable() { return kRows; }

const TLayoutRow *FindLayout(std::string_view key)
{
    const auto it = std::find_if(std::begin(kRows), std::end(kRows), [key](const TLayoutRow &row) { return row.Key == key; });
    return it == std::end(kRows) ? nullptr : &*it;
}

}  // namespace quizora
