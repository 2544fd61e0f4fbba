// The editor's window in the states the screenshots show it: a sample test open with a
// question selected and the check's findings shown, a result selected, the totals strip under
// the keyboard, a damaged file, a new test, and a large test while its check runs and with its
// findings counted. The screenshot tool saves each scene; the contrast suite measures it.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// Called with the window, shown and painted, and the scene's name ("editor-question");
// false when the scene could not be taken.
using Shot = std::function<bool(QWidget *window, const QString &name)>;

// Opens samplesFolder/son.tsts, writes its damaged file into scratchFolder, an empty folder
// that the caller owns, and takes every scene; false when a file or a shot failed.
bool drawScenes(const QString &samplesFolder, const QString &scratchFolder, const Shot &shot);

// Beyond the screenshots: a test whose totals skip values, so that the strip shows stretches
// no way through the test ends on, with a result and without ("editor-unreachable").
bool drawUnreachableScene(const QString &scratchFolder, const Shot &shot);
// A test of more records than are checked at once, opened: while its check runs, and with its
// first findings listed and the rest counted. drawScenes takes these too.
bool drawLargeTestScenes(const QString &scratchFolder, const Shot &shot);

}  // namespace editor
