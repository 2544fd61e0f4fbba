/*
 * Carries one test from the chooser to its result. startTest opens the chosen file and loads
 * question 1; submitAnswer and nextQuestion then take turns until nextQuestion returns Finished,
 * and findResult searches with the total. The steps share the running file, the layout computed at
 * the start and the total, so findResult must come before abandonTest, which drops the file.
 */
#include "tstfile/PlayState.h"

#include "tstfile/FileNames.h"

namespace mentrix {

HintNotice hintAfterAnswer(int currentQuestion)
{
    // The higher limit is tested first, since 11 also exceeds 5: question 5 gives Unchanged, 6
    // NewTests, 11 Affiliate.
    if (currentQuestion > 10)
        return HintNotice::Affiliate;
    if (currentQuestion > 5)
        return HintNotice::NewTests;
    return HintNotice::Unchanged;
}

std::string totalText(std::int16_t total)
{
    const std::string digits = std::to_string(total);
    return total >= 0 ? " " + digits : digits;
}

std::string noResultText(std::string_view fileName, int total)
{
    return "В файле теста «" + std::string(fileName) + "» нет результата для суммы баллов " + std::to_string(total) + ".";
}

std::optional<FileError> PlayState::chooseFile(const std::string &path)
{
    Outcome<TstFile> file = TstFile::open(path);
    if (!file)
        return file.error();
    // An empty file passes too: read answers with an empty record, and its endOfFile is not
    // consulted here.
    Outcome<RecordRead> header = file->read(1);
    if (!header)
        return header.error();
    currentRecord_ = std::move(header->record);
    testFilePath_ = path;
    return std::nullopt;
}

PlayState::Start PlayState::startTest(FileError *error)
{
    if (testFilePath_.empty())
        return Start::NothingChosen;
    auto fail = [&](const FileError &why) {
        if (error)
            *error = why;
        return Start::Failed;
    };
    Outcome<TstFile> file = TstFile::open(testFilePath_);
    if (!file)
        return fail(file.error());
    Outcome<RecordRead> header = file->read(1);
    if (!header)
        return fail(header.error());
    Outcome<RecordRead> first = file->read(TestLayout::questionRecord(1));
    if (!first)
        return fail(first.error());

    // The reads that can fail are done, so the members change only from here on. layoutFor needs
    // runningFile_ in place, and visibleOptions() needs the new questionRecord_ before the choice
    // is carried over.
    running_ = true;
    runningFilePath_ = testFilePath_;
    runningFile_ = std::make_shared<TstFile>(std::move(*file));
    runningHeading_ = header->record.text;
    runningTotal_ = 0;
    layout_ = layoutFor(header->record.count, runningFile_->recordsPresent());
    currentQuestion_ = 1;
    questionRecord_ = std::move(first->record);
    chosen_ = carriedChoice(chosen_, visibleOptions());
    return Start::Started;
}

void PlayState::chooseOption(int option)
{
    if (option >= 0 && option <= visibleOptions())
        chosen_ = option;
}

std::optional<PlayState::Answer> PlayState::submitAnswer()
{
    if (!running_)
        return std::nullopt;
    Answer answer;
    answer.hint = hintAfterAnswer(currentQuestion_);
    // Scored before nextQuestion replaces questionRecord_; a total of 32760 plus 10 stops at
    // 32767.
    runningTotal_ = addScore(runningTotal_, scoreOf(questionRecord_, chosen_));
    answer.totalText = totalText(runningTotal_);
    return answer;
}

PlayState::Step PlayState::nextQuestion(FileError *error)
{
    if (!running_)
        return Step::Finished;
    // Counts before the check: after question 3 of 3 it becomes 4 and Finished returns, with
    // running_ still true and the file open for findResult.
    ++currentQuestion_;
    // A questionCount() below 1 still asks the first question: the test ends after it.
    if (currentQuestion_ > layout_.askedQuestions)
        return Step::Finished;
    Outcome<RecordRead> read = runningFile_->read(TestLayout::questionRecord(currentQuestion_));
    if (!read) {
        running_ = false;
        runningFile_.reset();
        if (error)
            *error = read.error();
        return Step::Failed;
    }
    questionRecord_ = std::move(read->record);
    chosen_ = carriedChoice(chosen_, visibleOptions());
    return Step::NextQuestion;
}

PlayState::Result PlayState::findResult()
{
    Result result;
    running_ = false;
    // The move empties runningFile_, so a second call takes the Failed branch below.
    const std::shared_ptr<TstFile> file = std::move(runningFile_);
    if (!file) {
        result.kind = ResultKind::Failed;
        result.error.path = runningFilePath_;
        return result;
    }
    Outcome<SearchResult> search = file->searchResults(layout_.firstResult, runningTotal_);
    if (!search) {
        result.kind = ResultKind::Failed;
        result.error = search.error();
    } else if (search->found) {
        result.kind = ResultKind::Found;
        result.text = std::move(search->text);
        result.record = search->record;
    } else {
        // kind keeps its default, NoMatch.
        result.fileName = shownFileName(runningFilePath_);
        result.total = runningTotal_;
    }
    return result;
}

void PlayState::abandonTest()
{
    running_ = false;
    runningFile_.reset();
    chosen_ = 0;
}

}  // namespace mentrix
