// The start window: the title, a notice, "Выбор теста" and "Выход".
#pragma once

#include "PlayerWindow.h"

class QLabel;
class QPushButton;

namespace mentrix {

class Form1 : public PlayerWindow {
    Q_OBJECT
public:
    explicit Form1(Player &player);

    // The minute of the clock picks Label2's notice: the advertisement from minute 45 on.
    void FormLoad();
    void Command1Click();
    void Command2Click();

    QLabel *Label1() const { return label1_; }
    QLabel *Label2() const { return label2_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }

private:
    QLabel *label1_;
    QLabel *label2_;
    QPushButton *command1_;
    QPushButton *command2_;
};

}  // namespace mentrix
