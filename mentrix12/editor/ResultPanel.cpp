/*
 * Shows one result in a form and reports what the author changes in it. showResult, showBytes and
 * showNotes write into the widgets, and the widgets' own change signals go out as rangeEdited and
 * textEdited. The panel keeps no record, so an edit lasts only if a receiver of those signals
 * stores it. Both directions share filling_, which mutes the two edit signals while showResult
 * writes.
 */
#include "editor/ResultPanel.h"

#include "editor/Fields.h"
#include "editor/PanelLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace editor {

ResultPanel::ResultPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("resultPage"));
    auto *layout = new QGridLayout(this);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("resultTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    auto *fromLabel = new QLabel(QStringLiteral("Сумма баллов &от"));
    from_ = new QSpinBox;
    from_->setObjectName(QStringLiteral("resultFrom"));
    from_->setAccessibleName(QStringLiteral("Наименьшая сумма результата"));
    from_->setRange(kLowestScore, kHighestRangeEnd);
    fromLabel->setBuddy(from_);
    auto *toLabel = new QLabel(QStringLiteral("&до"));
    to_ = new QSpinBox;
    to_->setObjectName(QStringLiteral("resultTo"));
    to_->setAccessibleName(QStringLiteral("Наибольшая сумма результата"));
    to_->setRange(kLowestScore, kHighestRangeEnd);
    toLabel->setBuddy(to_);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(from_);
    rangeRow->addWidget(toLabel);
    rangeRow->addWidget(to_);
    rangeRow->addStretch(1);
    auto *textLabel = new QLabel(QStringLiteral("Т&екст результата:"));
    text_ = new TextBox;
    text_->setObjectName(QStringLiteral("resultText"));
    text_->setAccessibleName(QStringLiteral("Текст результата"));
    textLabel->setBuddy(text_);
    bytes_ = counterLabel(QStringLiteral("resultBytes"), QStringLiteral("Байты записи результата"));
    note_ = noteLabel(QStringLiteral("resultNote"), QStringLiteral("Замечания к результату"));
    layout->addWidget(title_, 0, 0);
    layout->addLayout(rangeRow, 1, 0);
    layout->addWidget(textLabel, 2, 0);
    layout->addWidget(text_, 3, 0);
    layout->addWidget(bytes_, 4, 0);
    layout->addWidget(note_, 5, 0);

    // Either box sends both bounds, so the receiver gets a complete range and need not ask for the
    // other end.
    auto range = [this] {
        if (!filling_)
            emit rangeEdited(from_->value(), to_->value());
    };
    connect(from_, &QSpinBox::valueChanged, this, range);
    connect(to_, &QSpinBox::valueChanged, this, range);
    // Sent at every change of the text, not when the field is left, and with the whole text each
    // time.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            emit textEdited(text_->toPlainText().toStdString());
    });
    connect(text_, &TextBox::refused, this, [this](char32_t character) { emit refused(text_, character); });
}

void ResultPanel::showResult(const Record &result, int index, int count)
{
    // Must come before the first setValue, which emits valueChanged at once. Going from a result
    // with 0 to 5 to one with 6 to 10, setting from_ would otherwise send the mixed range 6, 5 as
    // an edit.
    filling_ = true;
    setLabelText(title_, QStringLiteral("Результат %1 из %2").arg(index + 1).arg(count));
    from_->setValue(rangeFrom(result));
    // An end below kLowestScore is only shown as kLowestScore; the record keeps its own until a
    // box is changed, which sends both shown values.
    to_->setValue(rangeTo(result) < kLowestScore ? kLowestScore : rangeTo(result));
    // The field keeps what the author typed as long as it stores as the record holds: the
    // stored pieces lose a space typed at their end, and rewriting the field then would move
    // the cursor under the author's hands.
    if (withResultText(result, text_->toPlainText().toStdString()).answers != result.answers)
        text_->replaceText(uiText(resultTextOf(result)));
    filling_ = false;
}

void ResultPanel::showBytes(const Record &result) { setBytes(bytes_, textBytes(result)); }

void ResultPanel::showNotes(const std::vector<Note> &notes, int index)
{
    QStringList lines;
    bool error = false;
    for (const Note &note : notes) {
        // Notes on other parts can carry the same index, so the part is compared as well.
        if (note.part != NotePart::Result || note.index != index)
            continue;
        lines << noteText(note);
        error |= note.severity == NoteSeverity::Error;
    }
    setNote(note_, lines, error);
}

// Read-only rather than disabled: the fields still take the focus, and their text can be selected
// and copied.
void ResultPanel::setEditable(bool editable)
{
    text_->setReadOnly(!editable);
    showAsEditable(text_, editable);
    for (QSpinBox *box : {from_, to_}) {
        box->setReadOnly(!editable);
        showAsEditable(box, editable);
    }
}

void ResultPanel::focusOn(NoteField field)
{
    if (field == NoteField::Text)
        text_->setFocus();
    else
        from_->setFocus();
}

std::vector<QWidget *> ResultPanel::fields() const { return {from_, to_, text_}; }

}  // namespace editor
