/*
 * Works out from plain numbers where a test's records lie and how answers add up, keeping no state
 * between calls.
 */
#include "tstfile/PlayRules.h"

#include <algorithm>

namespace mentrix {

TestLayout layoutFor(std::int16_t declaredQuestions, std::int64_t recordsPresent)
{
    TestLayout layout;
    layout.declaredQuestions = declaredQuestions;
    layout.askedQuestions = std::max(layout.declaredQuestions, 1);
    // One record is set aside before questions are counted: with 10 declared and 6 present, 5 are
    // question records; an empty file gives 0, not -1.
    layout.questionRecords = std::clamp<std::int64_t>(recordsPresent - 1, 0, layout.askedQuestions);
    layout.firstResult = TestLayout::questionRecord(layout.askedQuestions) + 1;
    layout.resultRecords = std::max<std::int64_t>(recordsPresent - layout.firstResult + 1, 0);
    return layout;
}

std::int16_t addScore(std::int16_t total, std::int16_t score)
{
    // Added as int, so 30000 + 10000 reaches the clamp as 40000 instead of wrapping.
    const int sum = int{total} + int{score};
    return static_cast<std::int16_t>(std::clamp(sum, kLowestTotal, kHighestTotal));
}

std::int16_t scoreOf(const TstRecord &question, int chosen)
{
    if (chosen < 1 || chosen > visibleAnswers(question.count))
        return 0;
    return question.score(chosen);
}

int carriedChoice(int chosen, int visibleAnswers) { return chosen <= visibleAnswers ? chosen : 0; }

}  // namespace mentrix
