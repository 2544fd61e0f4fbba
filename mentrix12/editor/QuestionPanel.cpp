/*
 * Fills the fields of one question from a Record and turns the author's edits into signals,
 * keeping no copy of the record. While showQuestion writes to the fields it holds filling_ up,
 * which silences the handlers whose signals also fire when code sets a value. Answers are numbered
 * 1 to 4 in signals, notes and records, and 0 to 3 in the arrays. setEditable changes the
 * read-only state at once, but the enabled state of answers and scores takes up its flag at the
 * next showQuestion.
 */
#include "editor/QuestionPanel.h"

#include "editor/Fields.h"
#include "editor/PanelLook.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace editor {

QuestionPanel::QuestionPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("questionPage"));
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("questionTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    auto *layout = new QGridLayout(this);
    auto *textLabel = new QLabel(QStringLiteral("&Текст вопроса:"));
    text_ = new TextBox;
    text_->setObjectName(QStringLiteral("questionText"));
    text_->setAccessibleName(QStringLiteral("Текст вопроса"));
    text_->setFixedHeight(70);
    textLabel->setBuddy(text_);
    bytes_ = counterLabel(QStringLiteral("questionBytes"), QStringLiteral("Байты записи вопроса"));
    note_ = noteLabel(QStringLiteral("questionNote"), QStringLiteral("Замечания к тексту вопроса"));
    auto *countLabel = new QLabel(QStringLiteral("Число о&тветов:"));
    answerCount_ = new QSpinBox;
    answerCount_->setObjectName(QStringLiteral("answerCount"));
    answerCount_->setAccessibleName(QStringLiteral("Число ответов"));
    answerCount_->setRange(2, 4);
    countLabel->setBuddy(answerCount_);
    layout->addWidget(title_, 0, 0, 1, 3);
    layout->addWidget(textLabel, 1, 0, 1, 3);
    layout->addWidget(text_, 2, 0, 1, 3);
    layout->addWidget(bytes_, 3, 0, 1, 3);
    layout->addWidget(note_, 4, 0, 1, 3);
    layout->addWidget(countLabel, 5, 0);
    layout->addWidget(answerCount_, 5, 1, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("Баллы")), 6, 2);
    buildAnswers(layout);
    layout->setColumnStretch(1, 1);
    // The note of answer 4 is in row 14, so the empty row 15 takes the spare height and the fields
    // stay together at the top.
    layout->setRowStretch(15, 1);

    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            emit textEdited(text_->toPlainText().toStdString());
    });
    // Connected after setRange, which lifts the value from 0 to 2 and would otherwise be reported
    // as an edit.
    connect(answerCount_, &QSpinBox::valueChanged, this, [this](int count) {
        if (!filling_)
            emit answerCountEdited(count);
    });
    connect(text_, &TextBox::refused, this, [this](char32_t character) { emit refused(text_, character); });
}

void QuestionPanel::buildAnswers(QGridLayout *layout)
{
    for (int a = 1; a <= 4; ++a) {
        const auto i = std::size_t(a - 1);
        answerLabels_[i] = new QLabel(QStringLiteral("Ответ &%1:").arg(a));
        answers_[i] = new TextLine;
        answers_[i]->setObjectName(QStringLiteral("answer%1").arg(a));
        answers_[i]->setAccessibleName(QStringLiteral("Ответ %1").arg(a));
        answerLabels_[i]->setBuddy(answers_[i]);
        scores_[i] = new QSpinBox;
        scores_[i]->setObjectName(QStringLiteral("score%1").arg(a));
        scores_[i]->setAccessibleName(QStringLiteral("Баллы за ответ %1").arg(a));
        scores_[i]->setRange(kLowestScore, kHighestScore);
        scores_[i]->setMinimumWidth(80);
        answerNotes_[i] = noteLabel(QStringLiteral("answerNote%1").arg(a), QStringLiteral("Замечания к ответу %1").arg(a));
        // Each answer takes two rows, the second for its note: answer 1 has rows 7 and 8, answer 4
        // has 13 and 14. Row 6 holds the heading of the scores.
        const int row = 7 + 2 * (a - 1);
        layout->addWidget(answerLabels_[i], row, 0);
        layout->addWidget(answers_[i], row, 1);
        layout->addWidget(scores_[i], row, 2);
        layout->addWidget(answerNotes_[i], row + 1, 1, 1, 2);
        TextLine *answer = answers_[i];
        // QLineEdit::textEdited does not fire for setText, so this handler needs no look at
        // filling_; valueChanged of the score below fires for setValue too and does.
        connect(answer, &QLineEdit::textEdited, this, [this, a](const QString &text) { emit answerEdited(a, text.toStdString()); });
        connect(scores_[i], &QSpinBox::valueChanged, this, [this, a](int score) {
            if (!filling_)
                emit scoreEdited(a, score);
        });
        connect(answer, &TextLine::refused, this, [this, answer](char32_t character) { emit refused(answer, character); });
    }
}

void QuestionPanel::showQuestion(const Record &question, int index, int count)
{
    // The setters below signal during the call itself, so the flag may come down only after the
    // last of them.
    filling_ = true;
    setLabelText(title_, QStringLiteral("Вопрос %1 из %2").arg(index + 1).arg(count));
    if (text_->toPlainText() != uiText(question.text))
        text_->replaceText(uiText(question.text));
    const int shown = shownAnswers(question.count);
    answerCount_->setValue(shown);
    for (int a = 1; a <= 4; ++a) {
        const auto i = std::size_t(a - 1);
        // setText moves the cursor to the end and clears the undo history, so a field that already
        // shows the record's text, as after the author's own keystroke, is left alone.
        if (answers_[i]->text() != uiText(question.answer(a)))
            answers_[i]->setText(uiText(question.answer(a)));
        scores_[i]->setValue(question.score(a));
        // All four answers are filled, those not shown as well: with 3 shown, answer 4 keeps its
        // text and score in view but is disabled.
        const bool on = a <= shown;
        answers_[i]->setEnabled(on && editable_);
        scores_[i]->setEnabled(on && editable_);
        answerLabels_[i]->setEnabled(on);
    }
    filling_ = false;
}

void QuestionPanel::showBytes(const Record &question) { setBytes(bytes_, textBytes(question)); }

void QuestionPanel::showNotes(const std::vector<Note> &notes, int index)
{
    QStringList text;
    std::array<QStringList, 4> answers;
    bool textError = false;
    std::array<bool, 4> answerError{};
    for (const Note &note : notes) {
        // The list may hold notes on other parts and other questions; index has to count the way
        // note.index does.
        if (note.part != NotePart::Question || note.index != index)
            continue;
        const bool isError = note.severity == NoteSeverity::Error;
        if (note.field == NoteField::Answer) {
            // An answer note must carry a number from 1 to 4, as it picks the array element
            // directly.
            answers[std::size_t(note.answer - 1)] << noteText(note);
            answerError[std::size_t(note.answer - 1)] |= isError;
        } else {
            // Whatever is not about an answer goes beside the question text, notes on the whole
            // question included.
            text << noteText(note);
            textError |= isError;
        }
    }
    // The labels are set even when their lists are empty, which hides the notes of the question
    // shown before. One error among several notes colours the whole label as an error.
    setNote(note_, text, textError);
    for (std::size_t i = 0; i < 4; ++i)
        setNote(answerNotes_[i], answers[i], answerError[i]);
}

void QuestionPanel::setEditable(bool editable)
{
    editable_ = editable;
    text_->setReadOnly(!editable);
    showAsEditable(text_, editable);
    for (QSpinBox *box : {answerCount_, scores_[0], scores_[1], scores_[2], scores_[3]}) {
        box->setReadOnly(!editable);
        showAsEditable(box, editable);
    }
    for (TextLine *answer : answers_) {
        answer->setReadOnly(!editable);
        showAsEditable(answer, editable);
    }
}

void QuestionPanel::focusOn(NoteField field, int answer)
{
    // The number is used as an index only when the field is an answer, and must then be from 1 to
    // 4. A disabled answer cannot take the focus, so the question text gets it instead.
    if (field == NoteField::Answer && answers_[std::size_t(answer - 1)]->isEnabled())
        answers_[std::size_t(answer - 1)]->setFocus();
    else if (field == NoteField::Whole)
        answerCount_->setFocus();
    else
        text_->setFocus();
}

std::vector<QWidget *> QuestionPanel::fields() const
{
    // The four answers come before the four scores, although the grid puts each score beside its
    // answer.
    return {text_, answerCount_, answers_[0], answers_[1], answers_[2], answers_[3], scores_[0], scores_[1], scores_[2], scores_[3]};
}

}  // namespace editor
