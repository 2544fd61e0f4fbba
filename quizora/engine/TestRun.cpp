/*
 * Steps a run through its questions, adding the checked slot's score to the total and at the end
 * turning the total into a result text. Each advance makes one move: the last question leads to
 * Finished, the next call to ResultShown, and later calls change nothing. The definition is kept
 * by pointer, so it must outlive the run.
 */
#include "engine/TestRun.h"

namespace quizora {

namespace {

// Byte length of the first `limit` UTF-8 characters of text.
std::size_t utf8Prefix(std::string_view text, std::size_t limit)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {  // a lead byte starts a character
            if (chars == limit)
                return i;
            ++chars;
        }
    }
    return text.size();
}

}  // namespace

std::string questionLine(int n, std::string_view text)
{
    std::string line = std::to_string(n) + ". ";
    // The prefix is ASCII, so bytes are characters here: 12 gives "12. ", but 100 gives "100."
    // without the space.
    line.resize(line.size() < 4 ? line.size() : 4);
    line.append(text);
    line.resize(utf8Prefix(line, 255));
    return line;
}

std::string_view selectBand(int total, std::span<const ResultBand> bands)
{
    // The first match wins, so bounds must rise: with 10 and 20, a total of 10 takes the second
    // band.
    for (const ResultBand &band : bands) {
        if (total < band.bound)
            return band.text;
    }
    return {};
}

int addScore(const TestDefinition &definition, int total, int score)
{
    if (definition.signedTotal)
        return total + score;
    // 250 + 10 wraps to 4.
    return (total + score) & 0xFF;
}

TestRun::TestRun(const TestDefinition &definition) : definition_(&definition) { start(); }

void TestRun::start()
{
    stage_ = RunStage::Answering;
    total_ = 0;
    resultText_ = {};
    enterQuestion(1);
}

void TestRun::enterQuestion(int n)
{
    questionNumber_ = n;
}

const Question &TestRun::currentQuestion() const
{
    return definition_->questions[static_cast<std::size_t>(questionNumber_ - 1)];
}

void TestRun::advance(std::optional<int> slot)
{
    switch (stage_) {
    case RunStage::Answering:
        // Without a valid slot the total stays as it is, but the run still moves on.
        if (slot && *slot >= 1 && *slot <= kMaxSlots)
            total_ = addScore(*definition_, total_, optionScore(*slot));
        if (questionNumber_ >= static_cast<int>(definition_->questions.size()))
            stage_ = RunStage::Finished;
        else
            enterQuestion(questionNumber_ + 1);
        break;
    case RunStage::Finished:
        stage_ = RunStage::ResultShown;
        resultText_ = selectBand(total_, definition_->bands);
        break;
    case RunStage::ResultShown:
        break;
    }
}

}  // namespace quizora
