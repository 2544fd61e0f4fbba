// The quizora windows in the states the screenshots show them: the catalogue's pages and
// hovered titles, the about window, and the stages of test windows. The screenshot tool
// saves each scene; the contrast suite measures it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quizora {

// Called with each window, shown and painted, and the scene's name ("catalogue-page1",
// "TTest1-question2"); false when the scene could not be taken.
using Shot = std::function<bool(QWidget *window, const QString &name)>;

// Every scene, or those of the tests named in keys only (the catalogue's always); false when
// any shot was.
bool drawScenes(const Shot &shot, const QStringList &keys = {});

}  // namespace quizora
