// A built-in test as the catalogue knows it: its definition, the geometry of its window and
// the place of its title in the catalogue. Each test's module defines one of these.
#pragma once

#include "TestDefinition.h"
#include "TestGeometry.h"

#include <span>
#include <string_view>

namespace quizora {

struct CataloguePlacement {
    std::string_view labelName;  // the title label's name, e.g. "Testik3"
    int page = 1;                // 1..3
    int position = 1;            // 1.. from the top of the page
    int x = 8;
    int top = 40;
    int fontPx = 15;
};

struct BuiltInTest {
    TestDefinition definition;
    TestGeometry geometry;
    CataloguePlacement placement;
};

inline constexpr int kPageCount = 3;

// Every built-in test, in catalogue order: page by page, top to bottom.
std::span<const BuiltInTest *const> builtInTests();

// The built-in test with that key, or nullptr when there is none.
const BuiltInTest *findBuiltInTest(std::string_view key);

}  // namespace quizora
