// Helpers for the checks of the built-in test library.
#pragma once

#include "library/BuiltInTest.h"
#include "engine/TestRun.h"

#include <QString>
#include <set>
#include <string>
#include <vector>

namespace quizora::checks {

// The definition with that key; fails the calling test when it is missing.
const TestDefinition &definitionOf(const QString &key);

struct PathResult {
    int total = 0;
    int band = -1;  // index into bands of the band shown, or -1 for an empty result
    std::string text;
};

// Runs the test through TestRun, choosing choices[i] (1-based) for question i + 1; a
// single value stands for every question.
PathResult runPath(const TestDefinition &definition, const std::vector<int> &choices);

// Every total that some choice of shown options reaches.
std::set<int> reachableTotals(const TestDefinition &definition);

// The lowest / highest scoring choice at every question.
std::vector<int> lowestPath(const TestDefinition &definition);
std::vector<int> highestPath(const TestDefinition &definition);

// The index of the band whose text is `text` (a view into the definition, as the run and
// selectBand return it), or -1 for any other text, the empty result among them.
int bandShown(const TestDefinition &definition, std::string_view text);

// The scores of every question, slot by slot, e.g. {{10, 5}, {5, 10}, ...}.
std::vector<std::vector<int>> scoreTable(const TestDefinition &definition);

}  // namespace quizora::checks
