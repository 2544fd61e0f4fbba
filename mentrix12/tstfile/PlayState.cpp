#include "PlayState.h"

namespace mentrix {

HintNotice HintAfterAnswer(int currentQuestion)
{
    if (currentQuestion > 10)
        return HintNotice::Affiliate;
    if (currentQuestion > 5)
        return HintNotice::NewTests;
    return HintNotice::Unchanged;
}

std::string TotalText(std::int16_t total)
{
    const std::string digits = std::to_string(total);
    return total >= 0 ? " " + digits : digits;
}

std::string JoinFolderAndName(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::optional<FileError> PlayState::ChooseFile(const std::string &path)
{
    Outcome<TstFile> file = TstFile::Open(path);
    if (!file)
        return file.error();
    Outcome<RecordRead> header = file->Read(1);
    if (!header)
        return header.error();
    currentRecord_ = std::move(header->record);
    testFilePath_ = path;
    return std::nullopt;
}

PlayState::Start PlayState::StartTest(FileError *error)
{
    if (testFilePath_.empty())
        return Start::NothingChosen;
    auto fail = [&](const FileError &why) {
        if (error)
            *error = why;
        return Start::Failed;
    };
    Outcome<TstFile> file = TstFile::Open(testFilePath_);
    if (!file)
        return fail(file.error());
    Outcome<RecordRead> header = file->Read(1);
    if (!header)
        return fail(header.error());
    Outcome<RecordRead> first = file->Read(TestLayout::QuestionRecord(1));
    if (!first)
        return fail(first.error());

    running_ = true;
    runningFilePath_ = testFilePath_;
    runningHeading_ = header->record.Text;
    runningTotal_ = 0;
    layout_ = LayoutFor(header->record.Count, file->RecordsPresent());
    currentQuestion_ = 1;
    questionRecord_ = std::move(first->record);
    chosen_ = CarriedChoice(chosen_, VisibleOptions());
    return Start::Started;
}

void PlayState::ChooseOption(int option)
{
    if (option >= 0 && option <= VisibleOptions())
        chosen_ = option;
}

std::optional<PlayState::Answer> PlayState::SubmitAnswer()
{
    if (!running_)
        return std::nullopt;
    Answer answer;
    answer.hint = HintAfterAnswer(currentQuestion_);
    runningTotal_ = AddScore(runningTotal_, ScoreOf(questionRecord_, chosen_));
    answer.totalText = TotalText(runningTotal_);
    return answer;
}

PlayState::Step PlayState::NextQuestion(FileError *error)
{
    if (!running_)
        return Step::Finished;
    ++currentQuestion_;
    // A QuestionCount below 1 still asks the first question: the test ends after it.
    if (currentQuestion_ > layout_.askedQuestions)
        return Step::Finished;
    Outcome<TstFile> file = TstFile::Open(runningFilePath_);
    Outcome<RecordRead> read =
        file ? file->Read(TestLayout::QuestionRecord(currentQuestion_)) : Outcome<RecordRead>(file.error());
    if (!read) {
        running_ = false;
        if (error)
            *error = read.error();
        return Step::Failed;
    }
    questionRecord_ = std::move(read->record);
    chosen_ = CarriedChoice(chosen_, VisibleOptions());
    return Step::NextQuestion;
}

PlayState::Result PlayState::FindResult()
{
    Result result;
    running_ = false;
    Outcome<TstFile> file = TstFile::Open(runningFilePath_);
    if (!file) {
        result.kind = ResultKind::Failed;
        result.error = file.error();
        return result;
    }
    Outcome<SearchResult> search = file->SearchResults(layout_.firstResult, runningTotal_);
    if (!search) {
        result.kind = ResultKind::Failed;
        result.error = search.error();
    } else if (search->found) {
        result.kind = ResultKind::Found;
        result.text = std::move(search->text);
    }
    return result;
}

void PlayState::AbandonTest()
{
    running_ = false;
    chosen_ = 0;
}

}  // namespace mentrix
