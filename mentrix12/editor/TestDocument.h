// The test being edited: its content, every change to it as an undoable command, and where
// it came from, so that a file the author has not changed is written back byte for byte.
#pragma once

#include "EditorCore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>

namespace editor {

class TestDocument : public QObject {
    Q_OBJECT
public:
    enum class Part { Header, Question, Result };

    explicit TestDocument(QObject *parent = nullptr);

    const TestContent &Content() const { return content_; }
    QUndoStack *UndoStack() { return &stack_; }
    bool Modified() const { return !stack_.isClean(); }

    // Where the test is saved, empty for a new one; and in which form.
    const QString &Path() const { return path_; }
    FileKind Kind() const { return kind_; }

    // «Новый тест»: an empty heading, one question with two answers, no result.
    void Reset();
    // Takes over an opened file; the undo history starts afresh.
    void Load(const QString &path, OpenedTest opened);

    // The bytes of the test in a file of the kind. While the content is what was saved last
    // or what was opened, these are that file's bytes (kept even where the editor could not
    // write them back, such as a record cut short, or the comments of a source).
    bool Bytes(FileKind kind, std::string &bytes, std::string *problem) const;
    // Writes the test to path, in the form its name asks for. Nothing changes on failure.
    bool Save(const QString &path, const FileWriter &writer, std::string *problem);

    // --- edits; each is one undoable step (typing into one field merges into one) ---
    void SetHeading(const std::string &text);
    void SetQuestionText(int question, const std::string &text);
    void SetAnswerText(int question, int answer, const std::string &text);
    void SetScore(int question, int answer, int score);
    // 2 to 4 answers shown; the answers it hides lose their caption and score.
    void SetAnswerCount(int question, int count);
    void SetResultText(int result, const std::string &text);
    void SetResultRange(int result, int from, int to);

    // New questions have two empty answers; new results take the totals after the last one.
    void InsertQuestion(int at);
    void DuplicateQuestion(int question);
    void RemoveQuestion(int question);
    void MoveQuestion(int from, int to);
    void InsertResult(int at);
    void DuplicateResult(int result);
    void RemoveResult(int result);
    void MoveResult(int from, int to);

    // Used by the commands: replace a record, or the lists wholesale.
    void PutRecord(Part part, int index, const Record &record);
    void PutContent(const TestContent &content, Part part, int select);

signals:
    // One record changed (a field edit).
    void recordChanged(editor::TestDocument::Part part, int index);
    // Records were added, removed or moved; select is the one to show afterwards (-1: none).
    void structureChanged(editor::TestDocument::Part part, int select);
    // A new test or a file was loaded.
    void reset();
    void pathChanged();

private:
    Record &RecordAt(Part part, int index);
    void Edit(Part part, int index, Record changed, int field, const QString &text);
    void Restructure(TestContent changed, Part part, int before, int select, const QString &text);
    Record NewResult() const;
    // The same four changes for questions and for results; text names the step in the history.
    static std::vector<Record> &ListOf(TestContent &content, Part part);
    void InsertRecord(Part part, int at, Record fresh, const QString &text);
    void DuplicateRecord(Part part, int index, const QString &text);
    void RemoveRecord(Part part, int index, const QString &text);
    void MoveRecord(Part part, int from, int to, const QString &text);

    TestContent content_;
    QUndoStack stack_;
    QString path_;
    FileKind kind_ = FileKind::Source;
    // The content of the file on disk and its bytes, while they are known.
    std::optional<TestContent> savedContent_;
    std::string savedBytes_;
    FileKind savedKind_ = FileKind::Source;
    // The same of the file as it was opened, which a save does not forget.
    std::optional<TestContent> openedContent_;
    std::string openedBytes_;
    FileKind openedKind_ = FileKind::Source;
};

}  // namespace editor
