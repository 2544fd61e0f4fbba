// The constant description of a built-in test: its texts, questions, options and result
// bands. Plain C++: no Qt, no heap work; every definition is constant data.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace quizora {

inline constexpr int kMaxSlots = 5;

struct AnswerOption {
    std::string_view caption;       // the slot's caption for this question; unused with fixed captions
    std::string_view continuation;  // second line on the continuation label, or empty
    int score = 0;                  // 0..255, or negative in a test with a signed total
};

// Option helpers for the definitions: o("Да", 3), o("Первая строка", "вторая строка", 2),
// s(3) for a slot whose caption is fixed by the test.
constexpr AnswerOption o(std::string_view caption, int score) { return {caption, {}, score}; }
constexpr AnswerOption o(std::string_view caption, std::string_view continuation, int score)
{
    return {caption, continuation, score};
}
constexpr AnswerOption s(int score) { return {{}, {}, score}; }

struct Question {
    std::string_view text;
    std::array<AnswerOption, kMaxSlots> optionStore{};
    int optionCount = 0;

    constexpr Question(std::string_view text, std::initializer_list<AnswerOption> options)
        : text(text)
    {
        for (const AnswerOption &option : options) {
            if (optionCount < kMaxSlots)
                optionStore[optionCount] = option;
            ++optionCount;  // more than kMaxSlots is caught by the library checks
        }
    }
    constexpr std::span<const AnswerOption> options() const
    {
        return {optionStore.data(), static_cast<std::size_t>(optionCount < kMaxSlots ? optionCount : kMaxSlots)};
    }
};

// A question of a test with fixed captions: only the scores, slot by slot.
constexpr Question q(std::string_view text, std::initializer_list<int> scores)
{
    Question question(text, {});
    for (int score : scores) {
        if (question.optionCount < kMaxSlots)
            question.optionStore[question.optionCount] = s(score);
        ++question.optionCount;
    }
    return question;
}

struct ResultBand {
    int bound = 0;  // the band takes every total strictly below it
    std::string_view text;
};

struct TestDefinition {
    std::string_view key;
    std::string_view title;  // the title in the catalogue
    std::string_view frameCaption;
    std::string_view description;
    int slotCount = 2;
    std::span<const std::string_view> fixedCaptions;  // empty: every question sets its captions
    std::span<const Question> questions;
    std::span<const ResultBand> bands;
    bool signedTotal = false;  // one test lets its total go below zero; all others keep a byte
};

// The captions of the plain two-slot tests.
inline constexpr std::string_view kYesNoCaptions[] = {"Да", "Нет"};

}  // namespace quizora
