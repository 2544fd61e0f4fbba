/*
 * Drives quiz definitions through complete runs and derives facts about their scoring, so checks
 * can compare the two. A path is a list of 1-based slots: the extreme-path helpers build one from
 * the option scores, and runPath plays it through TestRun to a total and a band. Reachable totals
 * are worked out from the definition alone, without a run.
 */
#include "LibraryChecks.h"

#include <QTest>

namespace quizora::checks {

const TestDefinition &definitionOf(const QString &key)
{
    const BuiltInTest *test = findBuiltInTest(key.toStdString());
    // qFatal does not return, so test is non-null below.
    if (!test)
        qFatal("no built-in test with key %s", qPrintable(key));
    return test->definition;
}

PathResult runPath(const TestDefinition &definition, const std::vector<int> &choices)
{
    TestRun run(definition);
    std::size_t i = 0;
    while (run.stage() == RunStage::Answering) {
        // at() throws when a list of several choices, or an empty one, is shorter than the run;
        // surplus choices are ignored.
        const int slot = choices.size() == 1 ? choices[0] : choices.at(i);
        run.advance(slot);
        ++i;
    }
    run.advance(std::nullopt);  // the end screen's "Результат"
    PathResult result;
    result.total = run.total();
    // Needs the run's own view: the copy in result.text has another address and would not match a
    // band.
    result.band = bandShown(definition, run.resultText());
    result.text = std::string(run.resultText());
    return result;
}

std::set<int> reachableTotals(const TestDefinition &definition)
{
    std::set<int> totals{0};
    for (const Question &question : definition.questions) {
        std::set<int> next;
        // The set merges equal totals, so work grows with distinct totals, not paths. With plain
        // addition, {5, 10} and options 10 and 5 give {10, 15, 20}.
        for (int total : totals) {
            for (const AnswerOption &option : question.options())
                next.insert(addScore(definition, total, option.score));
        }
        totals.swap(next);
    }
    return totals;
}

namespace {

std::vector<int> extremePath(const TestDefinition &definition, bool highest)
{
    std::vector<int> path;
    for (const Question &question : definition.questions) {
        const auto options = question.options();
        int best = 0;
        for (int i = 1; i < static_cast<int>(options.size()); ++i) {
            // Strict comparison keeps the first of tied options: scores {5, 10, 10} with highest
            // set give index 1, stored as slot 2.
            if (highest ? options[i].score > options[best].score : options[i].score < options[best].score)
                best = i;
        }
        path.push_back(best + 1);
    }
    return path;
}

}  // namespace

std::vector<int> lowestPath(const TestDefinition &definition) { return extremePath(definition, false); }
std::vector<int> highestPath(const TestDefinition &definition) { return extremePath(definition, true); }

int bandShown(const TestDefinition &definition, std::string_view text)
{
    for (std::size_t i = 0; i < definition.bands.size(); ++i) {
        // The very characters of the band, not an equal text: two bands may read alike.
        if (text.data() == definition.bands[i].text.data() && text.size() == definition.bands[i].text.size())
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::vector<int>> scoreTable(const TestDefinition &definition)
{
    std::vector<std::vector<int>> table;
    for (const Question &question : definition.questions) {
        std::vector<int> row;
        for (const AnswerOption &option : question.options())
            row.push_back(option.score);
        table.push_back(row);
    }
    return table;
}

}  // namespace quizora::checks
