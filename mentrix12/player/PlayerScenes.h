// The player's windows in the states the screenshots show them: a small test taken from a
// folder through the start window, the chooser, two questions, the message boxes and the
// result. The screenshot tool saves each scene; the contrast suite measures it.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace mentrix {

// Called with each window, shown and painted, and the scene's name ("Form1", "Form2-opened");
// false when the scene could not be taken.
using Shot = std::function<bool(QWidget *window, const QString &name)>;

// Writes its test files into testsFolder, an empty folder that the caller owns, and takes
// every scene; false when a file or a shot failed, or the windows did not go as they should.
bool drawScenes(const QString &testsFolder, const Shot &shot);

}  // namespace mentrix
