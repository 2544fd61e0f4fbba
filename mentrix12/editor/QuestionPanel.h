// The selected question: its text, how many answers the player shows, each answer's caption
// and score, the bytes of its record and the check's notes beside each field.
#pragma once

#include "editor/EditorCore.h"

#include <QGroupBox>

#include <array>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QSpinBox;

namespace editor {

class TextBox;
class TextLine;

class QuestionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit QuestionPanel(QWidget *parent = nullptr);

    // Shows question index (from 0) of count; the edits it makes itself are not signalled.
    void showQuestion(const Record &question, int index, int count);
    void showBytes(const Record &question);
    // The notes on question index.
    void showNotes(const std::vector<Note> &notes, int index);
    void setEditable(bool editable);
    // Puts the focus on the field a finding concerns.
    void focusOn(NoteField field, int answer);
    // Every field the author types into, in tab order.
    std::vector<QWidget *> fields() const;

signals:
    void textEdited(const std::string &utf8);
    void answerCountEdited(int count);
    void answerEdited(int answer, const std::string &utf8);  // answer from 1 to 4
    void scoreEdited(int answer, int score);
    void refused(QWidget *field, char32_t character);

private:
    void buildAnswers(QGridLayout *layout);

    bool filling_ = false;  // the fields are being set from the record, not by the author
    bool editable_ = true;
    QLabel *title_;
    TextBox *text_;
    QLabel *bytes_, *note_;
    QSpinBox *answerCount_;
    std::array<QLabel *, 4> answerLabels_{};
    std::array<TextLine *, 4> answers_{};
    std::array<QSpinBox *, 4> scores_{};
    std::array<QLabel *, 4> answerNotes_{};
};

}  // namespace editor
