/*
 * Keeps the chosen file and the running test apart and walks through the records of the test file:
 * record 1 is the heading, question n is record n + 1, and the results follow. The order of calls
 * is ChooseFile, StartTest, then AddAnswer and NextQuestion in turn for each question, and
 * FindResult at the end. The file is opened anew for each step that reads it, so each of those
 * steps can fail.
 */
#include "ProgramState.h"

#include <algorithm>
#include <limits>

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
    // 7 gives " 7" and -3 gives "-3": the space stands where a minus would.
    const std::string digits = std::to_string(total);
    return total >= 0 ? " " + digits : digits;
}

std::string JoinFolderAndName(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::int16_t AddScore(std::int16_t total, std::int16_t score)
{
    // Added as int, then clamped, so 32760 + 10 gives 32767 instead of wrapping round.
    const int sum = int{total} + int{score};
    return static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                                 int{std::numeric_limits<std::int16_t>::max()}));
}

std::optional<FileError> ProgramState::ChooseFile(const std::string &path)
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

ProgramState::Start ProgramState::StartTest(FileError *error)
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
    // Everything is read before the first field changes, so a failed start leaves a running test
    // as it was.
    Outcome<RecordRead> first = file->Read(2);
    if (!first)
        return fail(first.error());

    running_ = true;
    runningFilePath_ = testFilePath_;
    runningHeading_ = header->record.Text;
    runningTotal_ = 0;
    questionCount_ = header->record.Count;
    currentQuestion_ = 1;
    questionRecord_ = std::move(first->record);
    return Start::Started;
}

void ProgramState::AddAnswer(int chosen)
{
    // An answer of 0, or one the question hides, adds nothing.
    if (!running_ || chosen < 1 || chosen > VisibleAnswers(questionRecord_.Count))
        return;
    runningTotal_ = AddScore(runningTotal_, questionRecord_.Score(chosen));
}

ProgramState::Step ProgramState::NextQuestion(FileError *error)
{
    if (!running_)
        return Step::Finished;
    // Raised before the check, so a finished test leaves the number one past the last question;
    // FindResult counts on it. running_ stays true until then.
    ++currentQuestion_;
    // A QuestionCount below 1 still asks the first question: the test ends after it.
    if (currentQuestion_ > questionCount_)
        return Step::Finished;
    Outcome<TstFile> file = TstFile::Open(runningFilePath_);
    Outcome<RecordRead> read = file ? file->Read(currentQuestion_ + 1) : Outcome<RecordRead>(file.error());
    if (!read) {
        running_ = false;
        if (error)
            *error = read.error();
        return Step::Failed;
    }
    questionRecord_ = std::move(read->record);
    return Step::NextQuestion;
}

ProgramState::Result ProgramState::FindResult()
{
    Result result;
    running_ = false;
    Outcome<TstFile> file = TstFile::Open(runningFilePath_);
    if (!file) {
        result.kind = ResultKind::Failed;
        result.error = file.error();
        return result;
    }
    // After 10 questions currentQuestion_ is 11; the questions filled records 2 to 11, so the
    // search starts at record 12.
    Outcome<SearchResult> search = file->SearchResults(std::int64_t{currentQuestion_} + 1, runningTotal_);
    if (!search) {
        result.kind = ResultKind::Failed;
        result.error = search.error();
    } else if (search->found) {
        result.kind = ResultKind::Found;
        result.text = std::move(search->text);
    }
    return result;
}

}  // namespace mentrix
