// What the editor tells a screen reader beyond what its controls say by themselves.
#pragma once

class QAbstractItemView;
class QAccessibleEvent;
class QString;
class QWidget;

namespace editor {

// Speaks a text through the screen reader without moving the focus or changing the screen: a
// notification raised on the accessibility bus, which screen readers speak at once.
void announce(QWidget *context, const QString &text);

// When the view gets the keyboard focus, it names its current row after itself, so that the
// screen reader, which reads the last thing focused, says which row is current and not only
// the list's name and size.
void sayCurrentRowOnEntry(QAbstractItemView *view);

// Where the events above go: to QAccessible::updateAccessibility, which passes them on only
// while a screen reader listens. The suites put a recorder in its place (nullptr: the default).
using AccessibilityEventSink = void (*)(QAccessibleEvent *event);
void setAccessibilityEventSink(AccessibilityEventSink sink);

}  // namespace editor
