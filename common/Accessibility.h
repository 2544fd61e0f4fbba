// What the windows of every program do alike for a user of the keyboard or a screen reader.
// look::prepareApplication installs it; a suite that builds windows without that call
// installs it itself.
#pragma once

namespace a11y {

// Once per application, whatever the number of calls:
// - Enter (or the keypad's Enter) on a focused push button presses it, in every window, as
//   the space bar does; a dialog's own Enter handling only ever reached its default button.
// - A radio button reads as its own name and state. Qt also labels it with the caption of the
//   group box it sits in, and a screen reader that knows nothing of the button's group (Qt
//   tells it nothing) repeats that caption at every move between the buttons; the caption is
//   read once already, as the frame the focus enters.
void install();

}  // namespace a11y
