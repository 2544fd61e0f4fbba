// The constant description of a built-in test and the scoring state of one run.
// Plain C++: no Qt, no heap work; every definition is constant data.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quizora {

inline constexpr int kMaxSlots = 5;

struct TAnswerOption {
    std::string_view Caption;       // the slot's caption for this question; unused with fixed captions
    std::string_view Continuation;  // second line on the continuation label, or empty
    int Score = 0;                  // 0..255, or negative in a test with a signed total
};

// Option helpers for the definitions: O("Да", 3), O("Первая строка", "вторая строка", 2),
// S(3) for a slot whose caption is fixed by the test.
constexpr TAnswerOption O(std::string_view caption, int score) { return {caption, {}, score}; }
constexpr TAnswerOption O(std::string_view caption, std::string_view continuation, int score)
{
    return {caption, continuation, score};
}
constexpr TAnswerOption S(int score) { return {{}, {}, score}; }

struct TQuestion {
    std::string_view Text;
    std::array<TAnswerOption, kMaxSlots> OptionStore{};
    int OptionCount = 0;

    constexpr TQuestion(std::string_view text, std::initializer_list<TAnswerOption> options)
        : Text(text)
    {
        for (const TAnswerOption &option : options) {
            if (OptionCount < kMaxSlots)
                OptionStore[OptionCount] = option;
            ++OptionCount;  // more than kMaxSlots is caught by the library checks
        }
    }
    constexpr std::span<const TAnswerOption> Options() const
    {
        return {OptionStore.data(), static_cast<std::size_t>(OptionCount < kMaxSlots ? OptionCount : kMaxSlots)};
    }
};

// A question of a test with fixed captions: only the scores, slot by slot.
constexpr TQuestion Q(std::string_view text, std::initializer_list<int> scores)
{
    TQuestion question(text, {});
    for (int score : scores) {
        if (question.OptionCount < kMaxSlots)
            question.OptionStore[question.OptionCount] = S(score);
        ++question.OptionCount;
    }
    return question;
}

struct TResultBand {
    int Bound = 0;  // the band takes every total strictly below it
    std::string_view Text;
};

struct TTestDefinition {
    std::string_view Key;
    std::string_view CatalogueTitle;
    std::string_view FrameCaption;
    std::string_view Description;
    int SlotCount = 2;
    std::span<const std::string_view> FixedCaptions;  // empty: every question sets its captions
    std::span<const TQuestion> Questions;
    std::span<const TResultBand> Bands;
    bool SignedTotal = false;  // one test lets its total go below zero; all others keep a byte
};

// The captions of the plain two-slot tests.
inline constexpr std::string_view kYesNoCaptions[] = {"Да", "Нет"};

enum class TStage { Answering = 0, Finished = 1, ResultShown = 2 };

// The numbered line of question n: "n. " cut to four characters, then the text, at most
// 255 characters in all.
std::string QuestionLine(int n, std::string_view text);

// The text of the first band whose bound lies above the total; empty when none does.
std::string_view SelectBand(int total, std::span<const TResultBand> bands);

// Adds a score the way the test's total does: modulo 256 for the byte totals, plainly for
// the signed one.
int AddScore(const TTestDefinition &definition, int total, int score);

class TTestRun {
public:
    explicit TTestRun(const TTestDefinition &definition);

    void Start();
    void EnterQuestion(int n);
    // slot: 1..SlotCount for the checked slot, or nullopt when none is checked.
    void Advance(std::optional<int> slot);

    const TTestDefinition &Definition() const { return *definition_; }
    TStage Stage() const { return stage_; }
    int QuestionNo() const { return questionNo_; }
    int Total() const { return total_; }
    int OptionScore(int slot) const { return optionScore_.at(static_cast<std::size_t>(slot - 1)); }
    const TQuestion &CurrentQuestion() const;
    std::string_view ResultText() const { return resultText_; }

private:
    const TTestDefinition *definition_;
    TStage stage_ = TStage::Answering;
    int questionNo_ = 1;
    std::array<int, kMaxSlots> optionScore_{};
    int total_ = 0;
    std::string_view resultText_;
};

}  // namespace quizora
