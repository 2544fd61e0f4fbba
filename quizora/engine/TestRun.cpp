#include "TestModel.h"

namespace quizora {

namespace {

// Byte length of the first `limit` UTF-8 characters of text.
std::size_t Utf8Prefix(std::string_view text, std::size_t limit)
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

std::string QuestionLine(int n, std::string_view text)
{
    std::string line = std::to_string(n) + ". ";
    line.resize(line.size() < 4 ? line.size() : 4);
    line.append(text);
    line.resize(Utf8Prefix(line, 255));
    return line;
}

std::string_view SelectBand(int total, std::span<const TResultBand> bands)
{
    for (const TResultBand &band : bands) {
        if (total < band.Bound)
            return band.Text;
    }
    return {};
}

int AddScore(const TTestDefinition &definition, int total, int score)
{
    if (definition.SignedTotal)
        return total + score;
    return (total + score) & 0xFF;
}

TTestRun::TTestRun(const TTestDefinition &definition) : definition_(&definition) { Start(); }

void TTestRun::Start()
{
    stage_ = TStage::Answering;
    total_ = 0;
    resultText_ = {};
    EnterQuestion(1);
}

void TTestRun::EnterQuestion(int n)
{
    questionNo_ = n;
    optionScore_.fill(0);
    const TQuestion &question = CurrentQuestion();
    int slot = 0;
    for (const TAnswerOption &option : question.Options())
        optionScore_[static_cast<std::size_t>(slot++)] = option.Score;
}

const TQuestion &TTestRun::CurrentQuestion() const
{
    return definition_->Questions[static_cast<std::size_t>(questionNo_ - 1)];
}

void TTestRun::Advance(std::optional<int> slot)
{
    switch (stage_) {
    case TStage::Answering:
        if (slot && *slot >= 1 && *slot <= kMaxSlots)
            total_ = AddScore(*definition_, total_, optionScore_[static_cast<std::size_t>(*slot - 1)]);
        if (questionNo_ >= static_cast<int>(definition_->Questions.size()))
            stage_ = TStage::Finished;
        else
            EnterQuestion(questionNo_ + 1);
        break;
    case TStage::Finished:
        stage_ = TStage::ResultShown;
        resultText_ = SelectBand(total_, definition_->Bands);
        break;
    case TStage::ResultShown:
        break;
    }
}

}  // namespace quizora
