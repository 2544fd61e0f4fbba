// The catalogue's 44 title labels and the built-in definitions they open.
#pragma once

#include "TestModel.h"

#include <span>
#include <string_view>

namespace quizora {

struct TCatalogueEntry {
    std::string_view Label;  // the title label's name, e.g. "Testik3"
    int Page = 1;            // 1..3
    int Position = 1;        // 1.. from the top of the page
    std::string_view Key;    // the test it opens
    int X = 8;
    int Top = 40;
    int FontPx = 15;
    std::string_view Title;
};

inline constexpr int kPageCount = 3;

// All 44 labels, page by page, top to bottom.
std::span<const TCatalogueEntry> CatalogueEntries();

// The built-in definition with that key, or nullptr when it is not part of this build.
const TTestDefinition *FindDefinition(std::string_view key);

// Every built-in definition, in catalogue order.
std::span<const TTestDefinition *const> BuiltDefinitions();

}  // namespace quizora
