// The player's program-wide state and its rules, without any window: the file chosen in the
// chooser with its record 1, and the running test with its own file, question record, chosen
// option, counters and total. The windows show what it holds and hand it the user's clicks.
//
// The running test keeps its own file open and its own copy of the question on screen, so a
// file clicked in the chooser while a test runs only changes what the next start begins, and
// a file put under the running test's name is not read by it.
#pragma once

#include "tstfile/PlayRules.h"
#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mentrix {

// What the question window's hint line shows after an answer is submitted.
enum class HintNotice { Unchanged, NewTests, Affiliate };
// currentQuestion is the number of the question being answered: from the 6th answer on the
// notice about new tests, from the 11th on the affiliate notice.
HintNotice hintAfterAnswer(int currentQuestion);

// The total as the message box shows it: " 7", " 0", "-3".
std::string totalText(std::int16_t total);

// What the result window says when no result record of the file holds the total; fileName
// as lists show it (readableName).
std::string noResultText(std::string_view fileName, int total);

class PlayState {
public:
    // --- the chooser ---
    // The file chosen last and its record 1 (its heading).
    const std::string &testFilePath() const { return testFilePath_; }
    const TstRecord &currentRecord() const { return currentRecord_; }

    // Reads record 1 of the file; on success it becomes the chosen file. On failure nothing
    // changes and the error says why.
    std::optional<FileError> chooseFile(const std::string &path);

    // --- the running test ---
    enum class Start { NothingChosen, Started, Failed };
    // Reads the chosen file's header and first question and starts the test afresh. With no
    // file chosen it does nothing; on failure nothing changes (a running test runs on). A
    // choice left from a test that was running stays when the first question shows it.
    Start startTest(FileError *error = nullptr);

    bool testRunning() const { return running_; }
    const std::string &runningFilePath() const { return runningFilePath_; }
    const std::string &runningHeading() const { return runningHeading_; }
    std::int16_t questionCount() const { return static_cast<std::int16_t>(layout_.declaredQuestions); }
    // An int, not 16 bits: after the last of 32767 questions it counts one past.
    int currentQuestion() const { return currentQuestion_; }
    std::int16_t runningTotal() const { return runningTotal_; }
    // The question on screen and the answers it shows (2 to 4).
    const TstRecord &questionRecord() const { return questionRecord_; }
    int visibleOptions() const { return visibleAnswers(questionRecord_.count); }

    // The option chosen on screen, 1 to 4, or 0 for none.
    int chosenOption() const { return chosen_; }
    // The user chose an option (0 clears the choice). An option the question hides cannot be
    // chosen: the choice stays as it was.
    void chooseOption(int option);

    // --- the answer step ("Далее >>"), in the order the question window takes it ---
    struct Answer {
        HintNotice hint = HintNotice::Unchanged;  // what the hint line shows from now on
        std::string totalText;                    // the total after this answer, as shown
    };
    // 1. Adds the score of the chosen option to the total. Nothing when no test runs.
    std::optional<Answer> submitAnswer();

    enum class Step { NextQuestion, Finished, Failed };
    // 2. Moves to the next question and reads it; what stays chosen follows carriedChoice.
    // Finished when the last one was answered; Failed (and the test abandoned) when the next
    // record cannot be read.
    Step nextQuestion(FileError *error = nullptr);

    enum class ResultKind { Found, NoMatch, Failed };
    // What the result window shows: the result, or why there is none.
    struct Result {
        ResultKind kind = ResultKind::NoMatch;
        std::string text;      // Found: the result text
        std::int64_t record = 0;  // Found: the result record's number
        // NoMatch: the file, named as the chooser lists it (by the bytes of its name, shown
        // readably), and the total no result takes.
        std::string fileName;
        int total = 0;
        FileError error;  // Failed: why
    };
    // 3. After the last question: searches the result records for the total and ends the test.
    Result findResult();

    // The question window was closed: the test is over without a result, and its choice gone.
    void abandonTest();

private:
    std::string testFilePath_;
    TstRecord currentRecord_;

    bool running_ = false;
    std::string runningFilePath_;
    // The running test's file, open from its start to its end: another file put under its
    // name meanwhile is not read (shared, so that a state can still be copied).
    std::shared_ptr<TstFile> runningFile_;
    std::string runningHeading_;
    TestLayout layout_;
    int currentQuestion_ = 0;
    std::int16_t runningTotal_ = 0;
    TstRecord questionRecord_;
    int chosen_ = 0;
};

}  // namespace mentrix
