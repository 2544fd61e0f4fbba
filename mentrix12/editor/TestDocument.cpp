/*
 * Holds the test and lets edits reach it only through undo commands. A setter changes a copy of a
 * record and hands it to edit; adding, removing and moving go through restructure. Both push a
 * command onto stack_, and the push itself runs redo, which changes content_ through putRecord or
 * applyListChange and emits the signal. Undo uses the same two methods, so listeners hear of it in
 * the same way. reset and load replace the content directly and clear the stack. Snapshots of the
 * saved and the opened content, with their bytes, let bytes() return a file unchanged.
 */
#include "editor/TestDocument.h"

#include <QUndoCommand>

#include <algorithm>

namespace editor {

namespace {

// The keys of the edits that typing merges into one step: the record's field an edit
// changes, or, for a result, its whole text or its range.
constexpr int fieldKey(mentrix::RecordField field) { return static_cast<int>(field); }
// Commands with equal keys merge, so text and range need different ones: otherwise typing a text
// and then changing the range would be undone in one step.
constexpr int kResultText = static_cast<int>(mentrix::kFieldCount);
constexpr int kRange = kResultText + 1;

class RecordCommand : public QUndoCommand {
public:
    RecordCommand(TestDocument &document, TestDocument::Part part, int index, Record before, Record after, int field,
                  const QString &text)
        : QUndoCommand(text), document_(document), part_(part), index_(index), before_(std::move(before)),
          after_(std::move(after)), field_(field)
    {
    }

    // QUndoStack offers mergeWith only commands of the same id. ListCommand keeps the default -1,
    // which never merges, so the cast below meets nothing but a RecordCommand.
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const RecordCommand *>(other);
        if (next->part_ != part_ || next->index_ != index_ || next->field_ != field_)
            return false;
        // before_ stays that of the first edit: typing "a", "ab", "abc" leaves one step, and
        // undoing it removes all three letters.
        after_ = next->after_;
        setObsolete(after_ == before_);  // typed and taken back: no step at all
        return true;
    }
    void redo() override { document_.putRecord(part_, index_, after_); }
    void undo() override { document_.putRecord(part_, index_, before_); }

private:
    TestDocument &document_;
    TestDocument::Part part_;
    int index_;
    Record before_;
    Record after_;
    int field_;
};

// A record put into a list, taken out of it or moved within it: the step keeps that change
// (and the record it puts in or takes out), not the lists before and after.
class ListCommand : public QUndoCommand {
public:
    ListCommand(TestDocument &document, TestDocument::ListChange change, const QString &text)
        : QUndoCommand(text), document_(document), change_(std::move(change))
    {
    }
    void redo() override { document_.applyListChange(change_, false); }
    void undo() override { document_.applyListChange(change_, true); }

private:
    TestDocument &document_;
    TestDocument::ListChange change_;
};

Record newQuestion()
{
    Record question;
    question.count = 2;
    return question;
}

}  // namespace

TestDocument::TestDocument(QObject *parent) : QObject(parent)
{
    reset();
}

void TestDocument::reset()
{
    // The commands hold indexes into the content about to be replaced, so they go first. An empty
    // stack also counts as clean, which makes modified() false.
    stack_.clear();
    content_ = TestContent{};
    content_.questions.push_back(newQuestion());
    // Set by hand to match the one question, as restructure, which otherwise keeps this count, is
    // not used here.
    content_.header.count = 1;
    path_.clear();
    native_.clear();
    kind_ = FileKind::Source;
    savedContent_.reset();
    savedBytes_.reset();
    openedContent_.reset();
    openedBytes_.reset();
    emit contentReset();
    emit pathChanged();
}

void TestDocument::load(const QString &path, OpenedTest opened, const std::string &native)
{
    stack_.clear();
    content_ = std::move(opened.content);
    path_ = path;
    // Kept only where it differs from the path's UTF-8; nativePath() derives the bytes from path_
    // when this is empty.
    native_ = native == path.toStdString() ? std::string() : native;
    kind_ = opened.kind;
    // The file's bytes are kept once for both: they are as large as the test.
    savedContent_ = content_;
    savedBytes_ = std::make_shared<const std::string>(std::move(opened.bytes));
    openedContent_ = content_;
    openedBytes_ = savedBytes_;
    openedKind_ = opened.kind;
    emit contentReset();
    emit pathChanged();
}

bool TestDocument::bytes(FileKind kind, std::string &bytes, std::string *problem) const
{
    // Kept bytes are in one form only, so the kind must match too: a test opened as Source, not
    // saved since and asked for in another kind is serialised even if unedited.
    if (savedContent_ && kind == kind_ && content_ == *savedContent_) {
        bytes = *savedBytes_;
        return true;
    }
    // Edits undone back to the file as it was opened give that file again, comments and
    // layout of a source included, even after a save in between.
    if (openedContent_ && kind == openedKind_ && content_ == *openedContent_) {
        bytes = *openedBytes_;
        return true;
    }
    return serialise(content_, kind, bytes, problem);
}

bool TestDocument::save(const QString &path, const FileWriter &writer, std::string *problem, std::string *notice)
{
    const FileKind kind = kindOfPath(path);
    std::string fileBytes;
    if (!bytes(kind, fileBytes, problem))
        return false;
    // Copied before the write: once the file is written nothing may fail.
    std::optional<TestContent> saved = content_;
    // Looked up while path_ is still the old path, since nativePathOf compares with it to decide
    // whether native_ applies.
    const std::string target = nativePathOf(path);
    if (!writer(target, fileBytes, problem, notice))
        return false;
    const bool moved = path != path_;
    if (moved)
        native_.clear();
    path_ = path;
    kind_ = kind;
    savedContent_ = std::move(saved);
    // A new string replaces the pointer, not the text behind it, so openedBytes_ still holds the
    // file as opened.
    savedBytes_ = std::make_shared<const std::string>(std::move(fileBytes));
    // Emits its signals at once, so it follows the new path, kind and snapshot. Undoing past this
    // point makes the test modified again.
    stack_.setClean();
    if (moved)
        emit pathChanged();
    return true;
}

// The index counts from 0 and is ignored for the header; a negative one becomes a huge size_t and
// fails the range check of at. The lists' changing at is used, so a slice shared with a snapshot
// is copied first and the snapshot stays as it was.
Record &TestDocument::recordAt(Part part, int index)
{
    switch (part) {
    case Part::Header: return content_.header;
    case Part::Question: return content_.questions.at(static_cast<std::size_t>(index));
    case Part::Result: break;
    }
    return content_.results.at(static_cast<std::size_t>(index));
}

void TestDocument::putRecord(Part part, int index, const Record &record)
{
    recordAt(part, index) = record;
    emit recordChanged(part, index);
}

void TestDocument::applyListChange(const ListChange &change, bool undo)
{
    RecordList &list = listOf(content_, change.part);
    using Kind = ListChange::Kind;
    const auto from = static_cast<std::size_t>(change.from), to = static_cast<std::size_t>(change.to);
    if (change.kind == Kind::Move) {
        // Undone, the record goes back from where it went to where it was.
        Record moved = list[undo ? to : from];
        // The insertion index counts in the list already shortened, so to is the record's final
        // place. Moving 0 to 2 in A B C D erases A, leaving B C D, and inserts it at 2: B C A D.
        // Undo erases at 2 and inserts at 0.
        list.erase(undo ? to : from);
        list.insert(undo ? from : to, std::move(moved));
    } else if ((change.kind == Kind::Insert) != undo) {
        // Reached by an insertion done or a removal undone. A removal has from equal to to, so to
        // fits both.
        list.insert(to, change.record);
    } else {
        list.erase(change.kind == Kind::Insert ? to : from);
    }
    // The old count is put back, not recounted, because an opened header may disagree with its
    // list: with 5 announced and 3 present, adding one gives 4, and undo gives 5 again.
    if (change.part == Part::Question)
        content_.header.count = undo ? change.countBefore : change.countAfter;
    emit structureChanged(change.part, undo ? change.selectBefore : change.selectAfter);
}

void TestDocument::edit(Part part, int index, Record changed, int field, const QString &text)
{
    // Without this, setting a value that is already there would add an empty step and discard the
    // steps waiting to be redone.
    if (changed == recordAt(part, index))
        return;
    stack_.push(new RecordCommand(*this, part, index, recordAt(part, index), std::move(changed), field, text));
}

void TestDocument::restructure(ListChange change, const QString &text)
{
    // The header announces as many questions as the test has.
    change.countBefore = content_.header.count;
    change.countAfter = content_.header.count;
    if (change.part == Part::Question) {
        // The size is still that before the change. It cannot go below zero, as removeRecord has
        // already looked up the record to remove.
        const std::size_t after = content_.questions.size() + (change.kind == ListChange::Kind::Insert ? 1 : 0)
                                  - (change.kind == ListChange::Kind::Remove ? 1 : 0);
        // The header's count is 16 bits wide, so 40000 questions are announced as 32767.
        change.countAfter = static_cast<std::int16_t>(std::min<std::size_t>(after, 32767));
    }
    stack_.push(new ListCommand(*this, std::move(change), text));
}

void TestDocument::setHeading(const std::string &text)
{
    Record r = content_.header;
    r.text = text;
    edit(Part::Header, 0, std::move(r), fieldKey(mentrix::RecordField::Text), tr("правку заголовка"));
}

void TestDocument::setQuestionText(int question, const std::string &text)
{
    Record r = recordAt(Part::Question, question);
    r.text = text;
    edit(Part::Question, question, std::move(r), fieldKey(mentrix::RecordField::Text), tr("правку вопроса %1").arg(question + 1));
}

// Answers count from 1 but questions from 0, so only the question gets + 1 in the step's name.
void TestDocument::setAnswerText(int question, int answer, const std::string &text)
{
    Record r = recordAt(Part::Question, question);
    r.setAnswer(answer, text);
    edit(Part::Question, question, std::move(r), fieldKey(mentrix::answerField(answer)),
         tr("правку ответа %1 вопроса %2").arg(answer).arg(question + 1));
}

void TestDocument::setScore(int question, int answer, int score)
{
    Record r = recordAt(Part::Question, question);
    // Clamped before the narrowing, which would turn 70000 into 4464.
    r.setScore(answer, static_cast<std::int16_t>(std::clamp(score, kLowestScore, kHighestScore)));
    edit(Part::Question, question, std::move(r), fieldKey(mentrix::scoreField(answer)),
         tr("изменение баллов ответа %1 вопроса %2").arg(answer).arg(question + 1));
}

void TestDocument::setAnswerCount(int question, int count)
{
    Record r = recordAt(Part::Question, question);
    count = std::clamp(count, 2, 4);
    r.count = static_cast<std::int16_t>(count);
    // Going from 4 to 2 empties answers 3 and 4; going from 2 to 4 skips the loop and shows them
    // empty. Undo brings the captions back, since the command holds the whole record.
    for (int a = count + 1; a <= 4; ++a) {
        r.setAnswer(a, std::string());
        r.setScore(a, 0);
    }
    edit(Part::Question, question, std::move(r), fieldKey(mentrix::RecordField::Count), tr("изменение числа ответов вопроса %1").arg(question + 1));
}

void TestDocument::setResultText(int result, const std::string &text)
{
    Record r = withResultText(recordAt(Part::Result, result), text);
    edit(Part::Result, result, std::move(r), kResultText, tr("правку результата %1").arg(result + 1));
}

void TestDocument::setResultRange(int result, int from, int to)
{
    Record r = withRange(recordAt(Part::Result, result), from, to);
    edit(Part::Result, result, std::move(r), kRange, tr("изменение диапазона результата %1").arg(result + 1));
}

RecordList &TestDocument::listOf(TestContent &content, Part part)
{
    return part == Part::Question ? content.questions : content.results;
}

void TestDocument::insertRecord(Part part, int at, Record fresh, const QString &text)
{
    at = std::clamp(at, 0, static_cast<int>(listOf(content_, part).size()));
    // The two zeros are the counts that restructure fills in. Undo selects the record before the
    // new one; for at 0 that is -1, none.
    restructure({part, ListChange::Kind::Insert, at, at, std::move(fresh), 0, 0, at - 1, at}, text);
}

void TestDocument::duplicateRecord(Part part, int index, const QString &text)
{
    Record copy = recordAt(part, index);
    restructure({part, ListChange::Kind::Insert, index + 1, index + 1, std::move(copy), 0, 0, index, index + 1}, text);
}

void TestDocument::removeRecord(Part part, int index, const QString &text)
{
    Record removed = recordAt(part, index);  // checks the index
    // Size less 2 is the last index after the removal. Of 5 records, removing 1 selects 1, the
    // record that moved up; removing 4 selects 3; removing the only record gives -1.
    const int next = std::min(index, static_cast<int>(listOf(content_, part).size()) - 2);
    restructure({part, ListChange::Kind::Remove, index, index, std::move(removed), 0, 0, index, next}, text);
}

void TestDocument::moveRecord(Part part, int from, int to, const QString &text)
{
    const int size = static_cast<int>(listOf(content_, part).size());
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    // The record stays empty, as applyListChange takes the moved one from the list itself.
    restructure({part, ListChange::Kind::Move, from, to, Record{}, 0, 0, from, to}, text);
}

void TestDocument::insertQuestion(int at) { insertRecord(Part::Question, at, newQuestion(), tr("добавление вопроса")); }

void TestDocument::duplicateQuestion(int question)
{
    duplicateRecord(Part::Question, question, tr("копию вопроса %1").arg(question + 1));
}

void TestDocument::removeQuestion(int question)
{
    removeRecord(Part::Question, question, tr("удаление вопроса %1").arg(question + 1));
}

void TestDocument::moveQuestion(int from, int to)
{
    moveRecord(Part::Question, from, to, tr("перемещение вопроса %1").arg(from + 1));
}

Record TestDocument::newResult() const
{
    const TotalsSpan totals = spanOfTotals(content_);
    int from = totals.lowest;
    if (!content_.results.empty())
        from = std::min(rangeTo(content_.results.back()) + 1, kHighestRangeEnd);
    // If the last result ends at 10 and the highest total is 20, the new one takes 11 to 20. If it
    // already ends at 20, max keeps the range from running backwards: 21 to 21.
    return withRange(Record{}, from, std::max(from, totals.highest));
}

// The range follows the last result in the list even when at puts the new one elsewhere.
void TestDocument::insertResult(int at) { insertRecord(Part::Result, at, newResult(), tr("добавление результата")); }

void TestDocument::duplicateResult(int result)
{
    duplicateRecord(Part::Result, result, tr("копию результата %1").arg(result + 1));
}

void TestDocument::removeResult(int result)
{
    removeRecord(Part::Result, result, tr("удаление результата %1").arg(result + 1));
}

void TestDocument::moveResult(int from, int to)
{
    moveRecord(Part::Result, from, to, tr("перемещение результата %1").arg(from + 1));
}

}  // namespace editor
