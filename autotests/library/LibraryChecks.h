// Helpers for the checks of the built-in test library.
#pragma once

#include "Catalogue.h"
#include "TestModel.h"

#include <QString>
#include <set>
#include <string>
#include <vector>

namespace quizora::checks {

// The definition with that key; fails the calling test when it is missing.
const TTestDefinition &Definition(const QString &key);

struct TPathResult {
    int Total = 0;
    int Band = -1;  // index into Bands of the band shown, or -1 for an empty result
    std::string Text;
};

// Runs the test through TTestRun, choosing choices[i] (1-based) for question i + 1; a
// single value stands for every question.
TPathResult RunPath(const TTestDefinition &definition, const std::vector<int> &choices);

// Every total that some choice of shown options reaches.
std::set<int> ReachableTotals(const TTestDefinition &definition);

// The lowest / highest scoring choice at every question.
std::vector<int> LowestPath(const TTestDefinition &definition);
std::vector<int> HighestPath(const TTestDefinition &definition);

// The index of the band that SelectBand picks for a total, or -1 when none.
int BandFor(const TTestDefinition &definition, int total);

// The scores of every question, slot by slot, e.g. {{10, 5}, {5, 10}, ...}.
std::vector<std::vector<int>> ScoreTable(const TTestDefinition &definition);

}  // namespace quizora::checks
