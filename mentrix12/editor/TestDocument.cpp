#include "TestDocument.h"

#include <QUndoCommand>

#include <algorithm>

namespace editor {

namespace {

// Field keys of the edits that typing merges into one step.
enum FieldKey { kHeading = 1, kQuestionText, kAnswer1, kScore1 = kAnswer1 + 4, kCount = kScore1 + 4, kResultText, kRange };

class RecordCommand : public QUndoCommand {
public:
    RecordCommand(TestDocument &document, TestDocument::Part part, int index, Record before, Record after, int field,
                  const QString &text)
        : QUndoCommand(text), document_(document), part_(part), index_(index), before_(std::move(before)),
          after_(std::move(after)), field_(field)
    {
    }

    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const RecordCommand *>(other);
        if (next->part_ != part_ || next->index_ != index_ || next->field_ != field_)
            return false;
        after_ = next->after_;
        setObsolete(after_ == before_);  // typed and taken back: no step at all
        return true;
    }
    void redo() override { document_.PutRecord(part_, index_, after_); }
    void undo() override { document_.PutRecord(part_, index_, before_); }

private:
    TestDocument &document_;
    TestDocument::Part part_;
    int index_;
    Record before_;
    Record after_;
    int field_;
};

class ContentCommand : public QUndoCommand {
public:
    ContentCommand(TestDocument &document, TestContent before, TestContent after, TestDocument::Part part,
                   int selectBefore, int selectAfter, const QString &text)
        : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after)), part_(part),
          selectBefore_(selectBefore), selectAfter_(selectAfter)
    {
    }
    void redo() override { document_.PutContent(after_, part_, selectAfter_); }
    void undo() override { document_.PutContent(before_, part_, selectBefore_); }

private:
    TestDocument &document_;
    TestContent before_;
    TestContent after_;
    TestDocument::Part part_;
    int selectBefore_;
    int selectAfter_;
};

Record NewQuestion()
{
    Record question;
    question.Count = 2;
    return question;
}

}  // namespace

TestDocument::TestDocument(QObject *parent) : QObject(parent)
{
    Reset();
}

void TestDocument::Reset()
{
    stack_.clear();
    content_ = TestContent{};
    content_.questions.push_back(NewQuestion());
    content_.header.Count = 1;
    path_.clear();
    kind_ = FileKind::Source;
    savedContent_.reset();
    savedBytes_.clear();
    openedContent_.reset();
    openedBytes_.clear();
    emit reset();
    emit pathChanged();
}

void TestDocument::Load(const QString &path, OpenedTest opened)
{
    stack_.clear();
    content_ = std::move(opened.content);
    path_ = path;
    kind_ = opened.kind;
    savedContent_ = content_;
    savedBytes_ = std::move(opened.bytes);
    savedKind_ = opened.kind;
    openedContent_ = content_;
    openedBytes_ = savedBytes_;
    openedKind_ = opened.kind;
    emit reset();
    emit pathChanged();
}

bool TestDocument::Bytes(FileKind kind, std::string &bytes, std::string *problem) const
{
    if (savedContent_ && kind == savedKind_ && content_ == *savedContent_) {
        bytes = savedBytes_;
        return true;
    }
    // Edits undone back to the file as it was opened give that file again, comments and
    // layout of a source included, even after a save in between.
    if (openedContent_ && kind == openedKind_ && content_ == *openedContent_) {
        bytes = openedBytes_;
        return true;
    }
    return Serialise(content_, kind, bytes, problem);
}

bool TestDocument::Save(const QString &path, const FileWriter &writer, std::string *problem)
{
    const FileKind kind = KindOfPath(path);
    std::string bytes;
    if (!Bytes(kind, bytes, problem))
        return false;
    if (!writer(path.toStdString(), bytes, problem))
        return false;
    const bool moved = path != path_;
    path_ = path;
    kind_ = kind;
    savedContent_ = content_;
    savedBytes_ = std::move(bytes);
    savedKind_ = kind;
    stack_.setClean();
    if (moved)
        emit pathChanged();
    return true;
}

Record &TestDocument::RecordAt(Part part, int index)
{
    switch (part) {
    case Part::Header: return content_.header;
    case Part::Question: return content_.questions.at(static_cast<std::size_t>(index));
    case Part::Result: break;
    }
    return content_.results.at(static_cast<std::size_t>(index));
}

void TestDocument::PutRecord(Part part, int index, const Record &record)
{
    RecordAt(part, index) = record;
    emit recordChanged(part, index);
}

void TestDocument::PutContent(const TestContent &content, Part part, int select)
{
    content_ = content;
    emit structureChanged(part, select);
}

void TestDocument::Edit(Part part, int index, Record changed, int field, const QString &text)
{
    if (changed == RecordAt(part, index))
        return;
    stack_.push(new RecordCommand(*this, part, index, RecordAt(part, index), std::move(changed), field, text));
}

void TestDocument::Restructure(TestContent changed, Part part, int before, int select, const QString &text)
{
    // The header announces as many questions as the test has.
    if (part == Part::Question)
        changed.header.Count = static_cast<std::int16_t>(std::min<std::size_t>(changed.questions.size(), 32767));
    stack_.push(new ContentCommand(*this, content_, std::move(changed), part, before, select, text));
}

void TestDocument::SetHeading(const std::string &text)
{
    Record r = content_.header;
    r.Text = text;
    Edit(Part::Header, 0, std::move(r), kHeading, tr("правка заголовка"));
}

void TestDocument::SetQuestionText(int question, const std::string &text)
{
    Record r = RecordAt(Part::Question, question);
    r.Text = text;
    Edit(Part::Question, question, std::move(r), kQuestionText, tr("правка вопроса %1").arg(question + 1));
}

void TestDocument::SetAnswerText(int question, int answer, const std::string &text)
{
    Record r = RecordAt(Part::Question, question);
    std::string *texts[] = {&r.Answer1, &r.Answer2, &r.Answer3, &r.Answer4};
    *texts[answer - 1] = text;
    Edit(Part::Question, question, std::move(r), kAnswer1 + answer - 1,
         tr("правка ответа %1 вопроса %2").arg(answer).arg(question + 1));
}

void TestDocument::SetScore(int question, int answer, int score)
{
    Record r = RecordAt(Part::Question, question);
    std::int16_t *scores[] = {&r.Score1, &r.Score2, &r.Score3, &r.Score4};
    *scores[answer - 1] = static_cast<std::int16_t>(std::clamp(score, kLowestScore, kHighestScore));
    Edit(Part::Question, question, std::move(r), kScore1 + answer - 1,
         tr("баллы ответа %1 вопроса %2").arg(answer).arg(question + 1));
}

void TestDocument::SetAnswerCount(int question, int count)
{
    Record r = RecordAt(Part::Question, question);
    count = std::clamp(count, 2, 4);
    r.Count = static_cast<std::int16_t>(count);
    std::string *texts[] = {&r.Answer1, &r.Answer2, &r.Answer3, &r.Answer4};
    std::int16_t *scores[] = {&r.Score1, &r.Score2, &r.Score3, &r.Score4};
    for (int a = count + 1; a <= 4; ++a) {
        texts[a - 1]->clear();
        *scores[a - 1] = 0;
    }
    Edit(Part::Question, question, std::move(r), kCount, tr("число ответов вопроса %1").arg(question + 1));
}

void TestDocument::SetResultText(int result, const std::string &text)
{
    Record r = WithResultText(RecordAt(Part::Result, result), text);
    Edit(Part::Result, result, std::move(r), kResultText, tr("правка результата %1").arg(result + 1));
}

void TestDocument::SetResultRange(int result, int from, int to)
{
    Record r = WithRange(RecordAt(Part::Result, result), from, to);
    Edit(Part::Result, result, std::move(r), kRange, tr("диапазон результата %1").arg(result + 1));
}

std::vector<Record> &TestDocument::ListOf(TestContent &content, Part part)
{
    return part == Part::Question ? content.questions : content.results;
}

void TestDocument::InsertRecord(Part part, int at, Record fresh, const QString &text)
{
    TestContent changed = content_;
    std::vector<Record> &list = ListOf(changed, part);
    at = std::clamp(at, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, std::move(fresh));
    Restructure(std::move(changed), part, at - 1, at, text);
}

void TestDocument::DuplicateRecord(Part part, int index, const QString &text)
{
    TestContent changed = content_;
    const Record copy = RecordAt(part, index);
    std::vector<Record> &list = ListOf(changed, part);
    list.insert(list.begin() + index + 1, copy);
    Restructure(std::move(changed), part, index, index + 1, text);
}

void TestDocument::RemoveRecord(Part part, int index, const QString &text)
{
    TestContent changed = content_;
    RecordAt(part, index);  // checks the index
    std::vector<Record> &list = ListOf(changed, part);
    list.erase(list.begin() + index);
    const int next = std::min(index, static_cast<int>(list.size()) - 1);
    Restructure(std::move(changed), part, index, next, text);
}

void TestDocument::MoveRecord(Part part, int from, int to, const QString &text)
{
    const int size = static_cast<int>(ListOf(content_, part).size());
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    TestContent changed = content_;
    std::vector<Record> &list = ListOf(changed, part);
    Record moved = list[static_cast<std::size_t>(from)];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moved));
    Restructure(std::move(changed), part, from, to, text);
}

void TestDocument::InsertQuestion(int at) { InsertRecord(Part::Question, at, NewQuestion(), tr("новый вопрос")); }

void TestDocument::DuplicateQuestion(int question)
{
    DuplicateRecord(Part::Question, question, tr("копия вопроса %1").arg(question + 1));
}

void TestDocument::RemoveQuestion(int question)
{
    RemoveRecord(Part::Question, question, tr("удаление вопроса %1").arg(question + 1));
}

void TestDocument::MoveQuestion(int from, int to)
{
    MoveRecord(Part::Question, from, to, tr("перемещение вопроса %1").arg(from + 1));
}

Record TestDocument::NewResult() const
{
    const TotalsPicture totals = PictureTotals(content_);
    int from = totals.lowest;
    if (!content_.results.empty())
        from = std::min(RangeTo(content_.results.back()) + 1, kHighestRangeEnd);
    return WithRange(Record{}, from, std::max(from, totals.highest));
}

void TestDocument::InsertResult(int at) { InsertRecord(Part::Result, at, NewResult(), tr("новый результат")); }

void TestDocument::DuplicateResult(int result)
{
    DuplicateRecord(Part::Result, result, tr("копия результата %1").arg(result + 1));
}

void TestDocument::RemoveResult(int result)
{
    RemoveRecord(Part::Result, result, tr("удаление результата %1").arg(result + 1));
}

void TestDocument::MoveResult(int from, int to)
{
    MoveRecord(Part::Result, from, to, tr("перемещение результата %1").arg(from + 1));
}

}  // namespace editor
