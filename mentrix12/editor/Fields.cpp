#include "editor/Fields.h"

#include "editor/EditorCore.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>

namespace editor {

namespace {

// The text without the characters Windows-1251 lacks; the first of them in *refused.
QString keepable(const QString &text, char32_t *refused)
{
    QString kept;
    *refused = 0;
    // Goes by whole code points, so a character stored as a surrogate pair is kept or dropped as
    // one. "5 − 3 ≥ 1" gives "5  3  1" with U+2212 in *refused; the later ≥ is dropped without
    // being reported.
    for (char32_t c : text.toUcs4()) {
        if (representable(c))
            kept.append(QString::fromUcs4(&c, 1));
        else if (!*refused)
            *refused = c;
    }
    return kept;
}

// For one-line fields (the heading, the answers).
class Cp1251Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;

signals:
    // Const because validate, which emits it, is const in QValidator.
    void refused(char32_t character) const;
};

QValidator::State Cp1251Validator::validate(QString &input, int &) const
{
    if (const char32_t bad = firstUnrepresentable(input)) {
        emit refused(bad);
        // Invalid makes the line edit take back the whole change, so a paste with one bad
        // character inserts nothing.
        return Invalid;
    }
    return Acceptable;
}

// What a screen reader reads of a one-line field. Qt's own interface for line edits reports
// each character as a run of text attributes of its own that ends where it begins, and a
// screen reader that joins the runs into the line loses its last letter ("Проверк" for
// «Проверка»); it also hangs asked for the word or sentence at the end of the text. This one
// reports the whole text as one run and answers at the end as at the last character.
class TextLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextLineAccessible(TextLine *line) : QAccessibleWidget(line, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this) : QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return line()->text();
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && own.isEmpty())
            return line()->placeholderText();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !line()->isReadOnly();
        state.readOnly = line()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !line()->hasSelectedText())
            return;
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
    }
    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            line()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            line()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return line()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override
    {
        if (offset == -2)
            offset = cursorPosition();
        const int length = characterCount();
        if (boundaryType != QAccessible::CharBoundary && length > 0 && offset >= length)
            offset = length - 1;
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override
    {
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override
    {
        if (offset == -2)
            offset = cursorPosition();
        if (offset >= characterCount()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return int(line()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the character stands when the text is not scrolled, which a field as wide as
        // these holds.
        const QRect inside = line()->contentsRect().marginsRemoved(line()->textMargins());
        const QFontMetrics metrics(line()->font());
        const QString text = line()->text();
        const int x = metrics.horizontalAdvance(text.left(offset)) + 2;
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const QRect local(inside.left() + x, inside.top() + (inside.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(line()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override { return line()->cursorPositionAt(line()->mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int) override { line()->setCursorPosition(startIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // Plain text: one run, all of it, with no attributes.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    TextLine *line() const { return static_cast<TextLine *>(widget()); }
};

QAccessibleInterface *textLineFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("editor::TextLine") && object && object->isWidgetType())
        return new TextLineAccessible(static_cast<TextLine *>(object));
    return nullptr;
}

}  // namespace

QString refusalMessage(char32_t character)
{
    // At least four hex digits: 0x3B1 becomes 03B1, while 0x1F600 stays 1F600.
    const QString code = QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Символ «%1» (U+%2) нельзя записать в кодировке Windows-1251, и плеер его не покажет.")
        .arg(QString::fromUcs4(&character, 1), code);
}

TextLine::TextLine(QWidget *parent) : QLineEdit(parent)
{
    static const bool readable = (QAccessible::installFactory(textLineFactory), true);
    Q_UNUSED(readable);
    auto *validator = new Cp1251Validator(this);
    connect(validator, &Cp1251Validator::refused, this, &TextLine::refused);
    setValidator(validator);
}

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void TextBox::replaceText(const QString &text)
{
    const int position = textCursor().position();
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, int(text.size())));
    setTextCursor(cursor);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (const char32_t bad = firstUnrepresentable(event->text())) {
        // Accepted although nothing is inserted, so that the key does not travel on to the parent
        // widget. Keys without text, such as arrows, pass the check.
        event->accept();
        QApplication::beep();
        emit refused(bad);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A screen reader entering a box of several lines reads the line under the cursor only. When
// the text takes more than one line, the box carries all of it as its description, which is
// read after the line; it is set as the focus arrives and not while the author types, so that
// no keystroke reads the whole text again.
void TextBox::focusInEvent(QFocusEvent *event)
{
    const QString text = toPlainText();
    const bool severalLines = text.contains(QLatin1Char('\n'))
                              || fontMetrics().horizontalAdvance(text) > viewport()->width() - 2 * int(document()->documentMargin());
    const QString description = severalLines ? text : QString();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    QPlainTextEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    if (!accessibleDescription().isEmpty())
        setAccessibleDescription(QString());
    QPlainTextEdit::focusOutEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    char32_t bad = 0;
    const QString kept = keepable(event->commitString(), &bad);
    if (!bad) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The commit string is replaced in a copy of the event; the preedit text and the replacement
    // range are carried over so that the composition and the text it replaces are handled as
    // before.
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&changed);
    emit refused(bad);
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    // Refused whole, as the one-line fields do: a paste without the characters the code
    // page lacks could say something else (« минус −5» would become « минус 5»).
    if (const char32_t bad = firstUnrepresentable(source->text())) {
        QApplication::beep();
        emit refused(bad);
        return;
    }
    insertPlainText(source->text());
}

void UndoKeysToWindow::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    // A filter sees the events of the objects it is installed on, not of their children. The
    // children are looked up once, so a line edit created later is not covered.
    for (QLineEdit *inner : widget->findChildren<QLineEdit *>())
        inner->installEventFilter(this);
}

bool UndoKeysToWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeyCombination combination = key->keyCombination();
        // The standard bindings differ between platforms, so both redo combinations are also
        // tested by hand.
        const bool undoKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                             || combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
                             || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        if (undoKey) {
            // Not taken as an override: the key goes on to the window's shortcuts.
            event->ignore();
            // Qt first asks the focused widget whether it wants to keep a key from the shortcuts.
            // True ends that request here, before the field can claim the key.
            return event->type() == QEvent::ShortcutOverride;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace editor

#include "Fields.moc"
