// What a screen reader says as the windows change. Screen readers read a control's accessible
// description after its name when the keyboard focus arrives on it; the windows keep the
// focused control's description equal to what has just appeared (the question, the end of the
// test, the result), so a focus change reads it. When the focus does not move, nothing reaches
// the screen reader, and the text is announced on its own.
#pragma once

#include <QLabel>

#include <string_view>

class QString;
class QWidget;

namespace quizora {

// Speaks a text through the screen reader without moving the focus or changing the screen.
// Replaceable, so that tests can see what a window announces; the default raises a
// notification on the accessibility bus, which screen readers speak at once.
using Announcer = void (*)(QWidget *context, const QString &text);
void setAnnouncer(Announcer announcer);

// Speaks a text through the announcer set above (the accessibility bus by default).
void announce(QWidget *context, const QString &text);

// Tells a screen reader that the focus has come to `target` afresh, when it has the focus
// already and what it reads has changed (the first option of a new question): its accessible
// object is made anew, which the screen reader meets as a new object and reads whole. A
// screen reader drops a focus event for the object it is on, and of two focus events that
// come together it keeps the later one only, so neither a second event nor a detour helps.
void focusAnew(QWidget *target);

// Gives `target` the keyboard focus so that its accessible description is read. When it had
// the focus already before the window changed (`focusBefore`, QApplication::focusWidget()
// noted then), the description is announced instead. A focus that the change itself moved
// onto `target`, as hiding the focused control does, has been reported already.
void focusAndAnnounce(QWidget *target, const QWidget *focusBefore);

// A label that screen readers present as a link, with its description after its name and a
// "press" action that does what a click does. Its name is its text unless an accessible name
// is set.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    // The description screen readers read after the name, when no accessible description is
    // set: UTF-8 text that outlives the label, converted only when a screen reader asks.
    void setDescriptionText(std::string_view utf8) { descriptionText_ = utf8; }
    QString descriptionText() const;

signals:
    // The screen reader's "press" action.
    void pressed();

private:
    std::string_view descriptionText_;
};

}  // namespace quizora
