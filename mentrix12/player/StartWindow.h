// The start window: the title, a notice, "Выбор теста" and "Выход".
#pragma once

#include "player/PlayerWindow.h"

class QLabel;
class QPushButton;

namespace mentrix {

class StartWindow : public PlayerWindow {
    Q_OBJECT
public:
    explicit StartWindow(Player &player);

    // The minute of the clock picks the notice: the advertisement from minute 45 on.
    void showClockNotice();
    void chooseClicked();  // "Выбор теста"
    void exitClicked();    // "Выход"

    QLabel *titleLabel() const { return titleLabel_; }
    QLabel *noticeLabel() const { return noticeLabel_; }
    QPushButton *chooseButton() const { return chooseButton_; }
    QPushButton *exitButton() const { return exitButton_; }

private:
    QLabel *titleLabel_;
    QLabel *noticeLabel_;
    QPushButton *chooseButton_;
    QPushButton *exitButton_;
};

}  // namespace mentrix
