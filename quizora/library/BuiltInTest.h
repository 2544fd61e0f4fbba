// A built-in test as the catalogue knows it: its definition, the geometry of its window and
// the place of its title in the catalogue. Each test's module defines one of these.
#pragma once

#include "engine/TestDefinition.h"
#include "engine/TestGeometry.h"

#include <span>
#include <string_view>

namespace quizora {

// Titles stand one under another from the top of the list.
inline constexpr int kFirstTitleTop = 40, kTitleStep = 24;

struct CataloguePlacement {
    std::string_view labelName;  // the title label's name, e.g. "Testik3"
    int page = 1;                // 1..3
    int position = 1;            // 1.. from the top of the page
    int x = 8;
    int fontPx = 15;
    // While this title is hovered (red), the titles that turn back to navy: those listed in
    // navyOnHover; when it lists none, every other title of the page but those in keptOnHover.
    std::span<const std::string_view> navyOnHover{};
    std::span<const std::string_view> keptOnHover{};

    constexpr int top() const { return kFirstTitleTop + kTitleStep * (position - 1); }
};

struct BuiltInTest {
    TestDefinition definition;
    TestGeometry geometry;
    CataloguePlacement placement;
};

inline constexpr int kPageCount = 3;

// What the catalogue shows of a page besides its titles.
struct CataloguePage {
    std::string_view heading;       // the list's caption while the page is shown
    bool navyOnLinkHover = true;    // its titles turn back to navy while a page link is hovered
};
// Pages 1 to kPageCount.
std::span<const CataloguePage> cataloguePages();

// Every built-in test, in catalogue order: page by page, top to bottom.
std::span<const BuiltInTest *const> builtInTests();

// The built-in test with that key, or nullptr when there is none.
const BuiltInTest *findBuiltInTest(std::string_view key);

}  // namespace quizora
