// Text fields that take only what a test file can hold: a character that Windows-1251 lacks
// is refused where it is typed, a paste that holds one is refused whole, and the field says
// which one it was.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {

class TextLine : public QLineEdit {
    Q_OBJECT
public:
    explicit TextLine(QWidget *parent = nullptr);

signals:
    void refused(char32_t character);
};

// For texts of several lines (questions, results). Tab moves on to the next control.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    // Puts another text in the field (an undo, another record) with the cursor where it was,
    // as far as the new text reaches.
    void replaceText(const QString &text);

signals:
    void refused(char32_t character);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

// Keeps the keys of undo and redo (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) from a field's own undo, so
// that they reach the window's, which undoes every kind of edit in one history.
class UndoKeysToWindow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Installs itself on the widget and on the line edit inside it, if any.
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// "символ «−» (U+2212) нельзя записать в кодировке Windows-1251 ..."
QString refusalMessage(char32_t character);

}  // namespace editor
