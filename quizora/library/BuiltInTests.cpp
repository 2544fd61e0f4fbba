// The list of built-in tests in catalogue order: page 1, 2, 3, each top to bottom. A new
// test is its module (TTestN.cpp, named in the CMake file) and one line here.
#include "library/BuiltInTest.h"

// clang-format off
#define QUIZORA_BUILT_IN_TESTS(X) \
    X(TTest1)   \
    X(TTest2)   \
    X(TTest4)   \
    X(TTest5)   \
    X(TTest6)   \
    X(TTest7)   \
    X(TTest8)   \
    X(TTest10)  \
    X(TTest11)  \
    X(TTest12)  \
    X(TTest13)  \
    X(TTest14)  \
    X(TTest15)  \
    X(TTest16)  \
    X(TTest17)  \
    X(TTest18)  \
    X(TTest19)  \
    X(TTest111) \
    X(TTest112) \
    X(TTest113) \
    X(TTest114) \
    X(TTest115) \
    X(TTest116) \
    X(TTest117) \
    X(TTest118) \
    X(TTest119) \
    X(TTest120) \
    X(TTest121) \
    X(TTest122) \
    X(TTest123) \
    X(TTest124) \
    X(TTest125) \
    X(TTest126) \
    X(TTest127) \
    X(TTest211) \
    X(TTest212) \
    X(TTest213) \
    X(TTest214) \
    X(TTest215) \
    X(TTest216) \
    X(TTest217) \
    X(TTest218) \
    X(TTest219) \
    X(TTest220)
// clang-format on

namespace quizora {

#define QUIZORA_DECLARE(key) extern const BuiltInTest key;
QUIZORA_BUILT_IN_TESTS(QUIZORA_DECLARE)
#undef QUIZORA_DECLARE

namespace {

#define QUIZORA_ADDRESS(key) &key,
const BuiltInTest *const kTests[] = {QUIZORA_BUILT_IN_TESTS(QUIZORA_ADDRESS)};
#undef QUIZORA_ADDRESS

constexpr CataloguePage kPages[kPageCount] = {
    {.heading = "Выбор теста"},
    {.heading = "Выбор теста"},
    {.heading = "Тесты для женщин", .navyOnLinkHover = false},
};

}  // namespace

std::span<const BuiltInTest *const> builtInTests() { return kTests; }

std::span<const CataloguePage> cataloguePages() { return kPages; }

const BuiltInTest *findBuiltInTest(std::string_view key)
{
    for (const BuiltInTest *test : kTests) {
        if (test->definition.key == key)
            return test;
    }
    return nullptr;
}

}  // namespace quizora
