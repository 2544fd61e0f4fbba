/*
 * Passes addresses to the desktop's handler and centres windows within the screen area that panels
 * leave free.
 */
#include "shell/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quizora {

void openWithDesktop(const QUrl &url)
{
    // The handler starts detached; when none is registered nothing happens.
    (void)QDesktopServices::openUrl(url);
}

void centerOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Half the outer size is taken from the centre: a centre of (959, 519) and an 800 × 600 window
    // give (559, 219).
    const QSize outer = window->frameGeometry().size().expandedTo(window->size());
    window->move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

}  // namespace quizora
