/*
 * Sets up the frame, font and fixed size common to the player's windows, and reports their
 * closing.
 */
#include "player/PlayerWindow.h"

#include "player/Look.h"

#include <QCloseEvent>

namespace mentrix {

PlayerWindow::PlayerWindow(Player &player, const char *name, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      player_(player)
{
    setObjectName(QLatin1String(name));
    setFont(dialogFont());
    setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
}

void PlayerWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A close that was refused emits nothing; otherwise the player would forget a window that is
    // still open.
    if (event->isAccepted())
        emit closed();
}

}  // namespace mentrix
