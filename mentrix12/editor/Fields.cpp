#include "Fields.h"

#include "EditorCore.h"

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
    void refused(char32_t character) const;
};

QValidator::State Cp1251Validator::validate(QString &input, int &) const
{
    if (const char32_t bad = firstUnrepresentable(input)) {
        emit refused(bad);
        return Invalid;
    }
    return Acceptable;
}

}  // namespace

QString refusalMessage(char32_t character)
{
    const QString code = QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Символ «%1» (U+%2) нельзя записать в кодировке Windows-1251, и плеер его не покажет.")
        .arg(QString::fromUcs4(&character, 1), code);
}

TextLine::TextLine(QWidget *parent) : QLineEdit(parent)
{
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
        event->accept();
        QApplication::beep();
        emit refused(bad);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    char32_t bad = 0;
    const QString kept = keepable(event->commitString(), &bad);
    if (!bad) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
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
    for (QLineEdit *inner : widget->findChildren<QLineEdit *>())
        inner->installEventFilter(this);
}

bool UndoKeysToWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeyCombination combination = key->keyCombination();
        const bool undoKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                             || combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
                             || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        if (undoKey) {
            // Not taken as an override: the key goes on to the window's shortcuts.
            event->ignore();
            return event->type() == QEvent::ShortcutOverride;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace editor

#include "Fields.moc"
