// The scoring state of one run through a built-in test, and the rules it follows.
// Plain C++: no Qt.
#pragma once

#include "engine/TestDefinition.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quizora {

enum class RunStage { Answering = 0, Finished = 1, ResultShown = 2 };

// The numbered line of question n: "n. " cut to four characters, then the text, at most
// 255 characters in all.
std::string questionLine(int n, std::string_view text);

// The text of the first band whose bound lies above the total; empty when none does.
std::string_view selectBand(int total, std::span<const ResultBand> bands);

// Adds a score the way the test's total does: modulo 256 for the byte totals, plainly for
// the signed one.
int addScore(const TestDefinition &definition, int total, int score);

class TestRun {
public:
    explicit TestRun(const TestDefinition &definition);

    void start();
    void enterQuestion(int n);
    // slot: 1..slotCount for the checked slot, or nullopt when none is checked.
    void advance(std::optional<int> slot);

    const TestDefinition &definition() const { return *definition_; }
    RunStage stage() const { return stage_; }
    int questionNumber() const { return questionNumber_; }
    int total() const { return total_; }
    // The score of slot 1..kMaxSlots of the current question: 0 past its options; a slot
    // outside 1..kMaxSlots throws std::out_of_range.
    int optionScore(int slot) const { return currentQuestion().optionStore.at(static_cast<std::size_t>(slot - 1)).score; }
    const Question &currentQuestion() const;
    std::string_view resultText() const { return resultText_; }

private:
    const TestDefinition *definition_;
    RunStage stage_ = RunStage::Answering;
    int questionNumber_ = 1;
    int total_ = 0;
    std::string_view resultText_;
};

}  // namespace quizora
