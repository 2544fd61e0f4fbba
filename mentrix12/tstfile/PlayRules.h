// The rules by which a test file is played, shared by the player and by the tool that checks
// test files: which record holds what, how the total grows, and what becomes of a choice
// when the next question appears.
#pragma once

#include "tstfile/TstRecord.h"

#include <cstdint>

namespace mentrix {

// Where the parts of a test lie in its file. Record 1 is the header, whose Count is the
// number of questions N. Questions 1 .. max(N, 1) are records 2 .. max(N, 1) + 1 (a record
// the file lacks reads as an empty one); after the last question the result search runs
// from record max(N, 1) + 2 to the last record present.
struct TestLayout {
    int declaredQuestions = 0;         // N, the header's Count
    int askedQuestions = 1;            // max(N, 1): a test asks at least one question
    std::int64_t questionRecords = 0;  // question records present in the file
    std::int64_t firstResult = 3;      // the number of the first result record
    std::int64_t resultRecords = 0;    // result records present in the file

    // The record of question k, from 1.
    static constexpr std::int64_t questionRecord(int k) { return std::int64_t{k} + 1; }
};
TestLayout layoutFor(std::int16_t declaredQuestions, std::int64_t recordsPresent);

// The total is a signed 16-bit number; an answer that would carry it past either end
// leaves it at that end.
inline constexpr int kLowestTotal = -32768;
inline constexpr int kHighestTotal = 32767;
std::int16_t addScore(std::int16_t total, std::int16_t score);

// The score that "Далее" adds for option chosen (1 to 4, 0 for none) of a question: the
// option's score when the question shows it, 0 otherwise.
std::int16_t scoreOf(const TstRecord &question, int chosen);

// What stays chosen when a question with visibleAnswers answers replaces the one on screen:
// a choice it shows carries over; a choice it hides is cleared, so it is never scored unseen.
int carriedChoice(int chosen, int visibleAnswers);

}  // namespace mentrix
