// What the windows of every program do alike for a user of the keyboard or a screen reader.
// look::prepareApplication installs it; a suite that builds windows without that call
// installs it itself.
#pragma once

class QAbstractButton;
class QAbstractItemView;
class QAccessibleEvent;
class QButtonGroup;
class QString;
class QWidget;

namespace a11y {

// Once per application, whatever the number of calls:
// - Enter (or the keypad's Enter) on a focused push button presses it, in every window, as
//   the space bar does; a dialog's own Enter handling only ever reached its default button.
// - A radio button reads as its own name and state. Qt also labels it with the caption of the
//   group box it sits in, and a screen reader that knows nothing of the button's group (Qt
//   tells it nothing) repeats that caption at every move between the buttons; the caption is
//   read once already, as the frame the focus enters.
void install();

// Makes `stop` the one button of an exclusive group that Tab and Shift+Tab stop at, the
// arrow keys going on from it to the others. Qt keeps the stop at the button checked or
// focused last, which a question that hides it would leave out of reach.
void setTabStop(QButtonGroup *group, QAbstractButton *stop);

// A list that the focus enters reads its current item after its name. Qt makes an item
// current as the focus arrives, and tells a screen reader so before it tells of the list,
// whose news then hides the item's: the item is told again once the list's news is out.
void readCurrentItemOnFocus(QAbstractItemView *view);

// Speaks `text` (nothing when it is empty) through the screen reader without moving the focus
// or changing the screen: the window of `context` holds one announcement object, outside the
// tree of controls and belonging to the application, and `raise` gets the event that it has
// just been shown, which a screen reader reads at once. Qt 6.4 has no announcement event, and
// its description-changed event carries no text that a screen reader could speak.
using RaiseEvent = void (*)(QAccessibleEvent *event);
void announce(QWidget *context, const QString &text, RaiseEvent raise);

}  // namespace a11y
