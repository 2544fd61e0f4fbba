/*
 * Joins the heading's field with its byte counter and the notes about it. What the author types
 * goes out through edited as UTF-8, while a record shown from outside is put in the field without
 * being reported as an edit.
 */
#include "editor/HeadingPanel.h"

#include "editor/Fields.h"
#include "editor/PanelLook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace editor {

HeadingPanel::HeadingPanel(QObject *parent) : QObject(parent)
{
    label_ = new QLabel(QStringLiteral("&Заголовок теста:"));
    heading_ = new TextLine;
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setAccessibleName(QStringLiteral("Заголовок теста"));
    label_->setBuddy(heading_);
    // The example shows only in an empty field, and a screen reader reads it as the field's
    // description: it is there only while the field is empty, never read after a heading.
    showExampleWhenEmpty();
    connect(heading_, &QLineEdit::textChanged, this, &HeadingPanel::showExampleWhenEmpty);
    bytes_ = counterLabel(QStringLiteral("headingBytes"), QStringLiteral("Байты заголовка"));
    note_ = noteLabel(QStringLiteral("headingNote"), QStringLiteral("Замечания к заголовку"));
    // textEdited comes only from the author's own changes, not from setText, unlike the
    // textChanged used above.
    connect(heading_, &QLineEdit::textEdited, this, [this](const QString &text) { emit edited(text.toStdString()); });
    connect(heading_, &TextLine::refused, this, [this](char32_t character) { emit refused(heading_, character); });
}

void HeadingPanel::addTo(QBoxLayout *column)
{
    column->addWidget(label_);
    column->addWidget(heading_);
    column->addWidget(bytes_);
    column->addWidget(note_);
}

void HeadingPanel::showHeading(const Record &header)
{
    const QString text = uiText(header.text);
    // Setting the same text again would move the cursor to the end and drop the field's undo
    // history.
    if (heading_->text() != text) {
        const QSignalBlocker blocker(heading_);
        heading_->setText(text);
        // The blocker also holds back textChanged, so the example has to be brought up to date by
        // hand.
        showExampleWhenEmpty();
    }
    setBytes(bytes_, textBytes(header));
}

void HeadingPanel::showExampleWhenEmpty()
{
    const QString example = heading_->text().isEmpty() ? QStringLiteral("Например: Хорошо ли Вы спите?") : QString();
    if (heading_->placeholderText() != example)
        heading_->setPlaceholderText(example);
}

void HeadingPanel::showNotes(const std::vector<Note> &notes)
{
    QStringList lines;
    bool error = false;
    for (const Note &note : notes) {
        if (note.part != NotePart::Header)
            continue;
        lines << noteText(note);
        error |= note.severity == NoteSeverity::Error;
    }
    // Called with an empty list too, when no note is about the heading, so that the last result is
    // replaced.
    setNote(note_, lines, error);
}

void HeadingPanel::setEditable(bool editable)
{
    // Read-only rather than disabled: the heading can still take the focus, be read and be copied.
    heading_->setReadOnly(!editable);
    showAsEditable(heading_, editable);
}

}  // namespace editor
