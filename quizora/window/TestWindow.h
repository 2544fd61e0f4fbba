// The one window that runs any built-in test: questions, the end screen, the result.
#pragma once

#include "engine/TestGeometry.h"
#include "engine/TestRun.h"

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quizora {

class TestWindow : public QDialog {
    Q_OBJECT
public:
    TestWindow(const TestDefinition &definition, const TestGeometry &geometry, QWidget *owner);
    ~TestWindow() override;

    const TestRun &run() const { return run_; }

    // The handlers, callable by tests as the events would call them.
    void nextClicked();
    void slotClicked();
    void homeClicked();

    QGroupBox *frame() const { return frame_; }
    QLabel *questionView() const { return questionView_; }
    QLabel *finishView() const { return finishView_; }
    QLabel *resultView() const { return resultView_; }
    QPushButton *nextButton() const { return nextButton_; }
    QPushButton *homeButton() const { return homeButton_; }
    const QVector<QRadioButton *> &answerSlots() const { return answerSlots_; }
    // The continuation label under slot 1..3, or nullptr where the test has none.
    QLabel *continuationLabel(int slot) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Takes the question off an option the focus leaves; ended before the window's parts go,
    // since closing the dialog moves the focus too.
    QMetaObject::Connection focusWatch_;
    void buildViews(const TestDefinition &definition, const TestGeometry &geometry);
    void buildSlots(const TestDefinition &definition, const TestGeometry &geometry);
    void buildButtons(const TestGeometry &geometry);
    void showQuestion();
    void showEndScreen();
    void showResultScreen();
    void setSlotsVisible(int count);

    TestRun run_;

    QGroupBox *frame_ = nullptr;
    QLabel *questionView_ = nullptr;
    QLabel *finishView_ = nullptr;
    QLabel *resultView_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QPushButton *homeButton_ = nullptr;
    QButtonGroup *slotGroup_ = nullptr;
    QVector<QRadioButton *> answerSlots_;
    QLabel *continuation_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace quizora
