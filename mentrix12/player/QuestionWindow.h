// The question window: the question, up to four option buttons in a frame, the hint line
// and "Далее >>". It shows the play state's question and choice and hands it the clicks.
#pragma once

#include "tstfile/PlayState.h"
#include "player/PlayerWindow.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mentrix {

class QuestionWindow : public PlayerWindow {
    Q_OBJECT
public:
    explicit QuestionWindow(Player &player);

    // A test has started: caption, question, answers and their visibility are set afresh;
    // the hint line stays as it was, and so does a choice the first question shows.
    void beginTest();
    // "Далее >>": the answer is scored and the total shown, then the next question or the
    // result follows.
    void nextClicked();

    // The chosen option, 1 to 4, or 0 when none is chosen.
    int chosenOption() const;

    QLabel *questionLabel() const { return questionLabel_; }
    QGroupBox *answerFrame() const { return answerFrame_; }
    QRadioButton *option(int k) const { return options_[static_cast<std::size_t>(k - 1)]; }
    QLabel *hintLabel() const { return hintLabel_; }
    QPushButton *nextButton() const { return nextButton_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void optionToggled(int option, bool checked);
    void showQuestion();
    void showChoice();
    void showHint(HintNotice hint);
    // A modal box with the total; false when the window or the test is gone after it.
    bool tellTotal(const QString &total);
    // A record could not be read: the problem is shown and the window closes.
    void giveUp(const FileError &error);
    // After the last question: the result window takes over.
    void showResult();

    QLabel *questionLabel_;
    QGroupBox *answerFrame_;
    std::array<QRadioButton *, 4> options_{};
    QButtonGroup *group_;
    QLabel *hintLabel_;
    QPushButton *nextButton_;
};

}  // namespace mentrix
