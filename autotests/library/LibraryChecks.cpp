#include "LibraryChecks.h"

#include <QTest>

namespace quizora::checks {

const TTestDefinition &Definition(const QString &key)
{
    const TTestDefinition *definition = FindDefinition(key.toStdString());
    if (!definition)
        qFatal("no built-in test with key %s", qPrintable(key));
    return *definition;
}

TPathResult RunPath(const TTestDefinition &definition, const std::vector<int> &choices)
{
    TTestRun run(definition);
    std::size_t i = 0;
    while (run.Stage() == TStage::Answering) {
        const int slot = choices.size() == 1 ? choices[0] : choices.at(i);
        run.Advance(slot);
        ++i;
    }
    run.Advance(std::nullopt);  // the end screen's "Результат"
    TPathResult result;
    result.Total = run.Total();
    result.Band = BandFor(definition, run.Total());
    result.Text = std::string(run.ResultText());
    return result;
}

std::set<int> ReachableTotals(const TTestDefinition &definition)
{
    std::set<int> totals{0};
    for (const TQuestion &question : definition.Questions) {
        std::set<int> next;
        for (int total : totals) {
            for (const TAnswerOption &option : question.Options())
                next.insert(AddScore(definition, total, option.Score));
        }
        totals.swap(next);
    }
    return totals;
}

namespace {

std::vector<int> ExtremePath(const TTestDefinition &definition, bool highest)
{
    std::vector<int> path;
    for (const TQuestion &question : definition.Questions) {
        const auto options = question.Options();
        int best = 0;
        for (int i = 1; i < static_cast<int>(options.size()); ++i) {
            if (highest ? options[i].Score > options[best].Score : options[i].Score < options[best].Score)
                best = i;
        }
        path.push_back(best + 1);
    }
    return path;
}

}  // namespace

std::vector<int> LowestPath(const TTestDefinition &definition) { return ExtremePath(definition, false); }
std::vector<int> HighestPath(const TTestDefinition &definition) { return ExtremePath(definition, true); }

int BandFor(const TTestDefinition &definition, int total)
{
    for (std::size_t i = 0; i < definition.Bands.size(); ++i) {
        if (total < definition.Bands[i].Bound)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::vector<int>> ScoreTable(const TTestDefinition &definition)
{
    std::vector<std::vector<int>> table;
    for (const TQuestion &question : definition.Questions) {
        std::vector<int> row;
        for (const TAnswerOption &option : question.Options())
            row.push_back(option.Score);
        table.push_back(row);
    }
    return table;
}

}  // namespace quizora::checks
