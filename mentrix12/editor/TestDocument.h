// The test being edited: its content, every change to it as an undoable command, and where
// it came from, so that a file the author has not changed is written back byte for byte.
#pragma once

#include "editor/EditorCore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <string>

namespace editor {

class TestDocument : public QObject {
    Q_OBJECT
public:
    enum class Part { Header, Question, Result };

    explicit TestDocument(QObject *parent = nullptr);

    const TestContent &content() const { return content_; }
    QUndoStack *undoStack() { return &stack_; }
    bool modified() const { return !stack_.isClean(); }

    // Where the test is saved, empty for a new one; and in which form.
    const QString &path() const { return path_; }
    FileKind kind() const { return kind_; }
    // The bytes of that path, which open the file: the path's own UTF-8 unless the file was
    // opened by a name that is not UTF-8 (path() then shows it readably).
    std::string nativePath() const { return native_.empty() ? path_.toStdString() : native_; }
    // The bytes to write to for a path: the open file's when path is its path.
    std::string nativePathOf(const QString &path) const { return path == path_ ? nativePath() : path.toStdString(); }

    // «Новый тест»: an empty heading, one question with two answers, no result.
    void reset();
    // Takes over an opened file; the undo history starts afresh. native: the bytes of the
    // path where they are not path's UTF-8.
    void load(const QString &path, OpenedTest opened, const std::string &native = {});

    // The bytes of the test in a file of the kind. While the content is what was saved last
    // or what was opened, these are that file's bytes (kept even where the editor could not
    // write them back, such as a record cut short, or the comments of a source).
    bool bytes(FileKind kind, std::string &bytes, std::string *problem) const;
    // Writes the test to path, in the form its name asks for. Nothing changes on failure.
    // *notice (when given): what the writer had to say about a save that went through.
    bool save(const QString &path, const FileWriter &writer, std::string *problem, std::string *notice = nullptr);

    // --- edits; each is one undoable step (typing into one field merges into one) ---
    void setHeading(const std::string &text);
    void setQuestionText(int question, const std::string &text);
    void setAnswerText(int question, int answer, const std::string &text);
    void setScore(int question, int answer, int score);
    // 2 to 4 answers shown; the answers it hides lose their caption and score.
    void setAnswerCount(int question, int count);
    void setResultText(int result, const std::string &text);
    void setResultRange(int result, int from, int to);

    // New questions have two empty answers; new results take the totals after the last one.
    void insertQuestion(int at);
    void duplicateQuestion(int question);
    void removeQuestion(int question);
    void moveQuestion(int from, int to);
    void insertResult(int at);
    void duplicateResult(int result);
    void removeResult(int result);
    void moveResult(int from, int to);

    // A record put into a list (at to), taken out of it (at from) or moved (from, to); the
    // header's count of questions before and after; the record to show before and after.
    struct ListChange {
        enum class Kind { Insert, Remove, Move };
        Part part = Part::Question;
        Kind kind = Kind::Insert;
        int from = 0, to = 0;
        Record record;  // the record put in or taken out
        std::int16_t countBefore = 0, countAfter = 0;
        int selectBefore = -1, selectAfter = -1;
    };

    // Used by the commands: replace a record; make a change of a list, or take it back.
    void putRecord(Part part, int index, const Record &record);
    void applyListChange(const ListChange &change, bool undo);

signals:
    // One record changed (a field edit).
    void recordChanged(editor::TestDocument::Part part, int index);
    // Records were added, removed or moved; select is the one to show afterwards (-1: none).
    void structureChanged(editor::TestDocument::Part part, int select);
    // A new test or a file was loaded.
    void contentReset();
    void pathChanged();

private:
    Record &recordAt(Part part, int index);
    void edit(Part part, int index, Record changed, int field, const QString &text);
    void restructure(ListChange change, const QString &text);
    Record newResult() const;
    // The same four changes for questions and for results; text names the step as it reads after
    // «Отменить» and «Повторить» in the Edit menu (in the accusative: «копию вопроса 3»).
    static RecordList &listOf(TestContent &content, Part part);
    void insertRecord(Part part, int at, Record fresh, const QString &text);
    void duplicateRecord(Part part, int index, const QString &text);
    void removeRecord(Part part, int index, const QString &text);
    void moveRecord(Part part, int from, int to, const QString &text);

    TestContent content_;
    QUndoStack stack_;
    QString path_;
    std::string native_;  // empty: path_'s UTF-8
    FileKind kind_ = FileKind::Source;
    // The content of the file on disk (of kind_) and its bytes, while they are known.
    std::optional<TestContent> savedContent_;
    std::shared_ptr<const std::string> savedBytes_;
    // The same of the file as it was opened, which a save does not forget.
    std::optional<TestContent> openedContent_;
    std::shared_ptr<const std::string> openedBytes_;
    FileKind openedKind_ = FileKind::Source;
};

}  // namespace editor
