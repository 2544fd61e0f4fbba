// What the four windows have in common: a fixed single border with no minimise or maximise
// button, a client area given in twips, the dialog font, and a signal when they close.
#pragma once

#include <QWidget>

namespace mentrix {

class Player;

class PlayerWindow : public QWidget {
    Q_OBJECT
public:
    PlayerWindow(Player &player, const char *name, int clientWidthTwips, int clientHeightTwips);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

    Player &player_;
};

}  // namespace mentrix
