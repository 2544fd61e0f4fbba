// The question window: the question, up to four option buttons in a frame, the hint line
// and "Далее >>".
#pragma once

#include "PlayerWindow.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mentrix {

class Form3 : public PlayerWindow {
    Q_OBJECT
public:
    explicit Form3(Player &player);

    // A test has started: caption, question, answers and their visibility are set afresh;
    // the hint line and the chosen option stay as they were.
    void BeginTest();
    // "Далее >>".
    void Command1Click();

    // The chosen option, 1 to 4, or 0 when none is chosen.
    int ChosenOption() const;

    QLabel *Label1() const { return label1_; }
    QGroupBox *Frame1() const { return frame1_; }
    QRadioButton *Option(int k) const { return options_[static_cast<std::size_t>(k - 1)]; }
    QLabel *Label2() const { return label2_; }
    QPushButton *Command1() const { return command1_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowQuestion();
    void ClearChoice();

    QLabel *label1_;
    QGroupBox *frame1_;
    std::array<QRadioButton *, 4> options_{};
    QButtonGroup *group_;
    QLabel *label2_;
    QPushButton *command1_;
};

}  // namespace mentrix
