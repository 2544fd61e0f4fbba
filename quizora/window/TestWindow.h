// The one window that runs any built-in test: questions, the end screen, the result.
#pragma once

#include "LayoutTable.h"
#include "TestModel.h"

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quizora {

class TTestForm : public QDialog {
    Q_OBJECT
public:
    TTestForm(const TTestDefinition &definition, const TLayoutRow &layout, QWidget *owner);

    const TTestRun &Run() const { return run_; }

    // The handlers, callable by tests as the events would call them.
    void GoBtnClick();
    void SlotClick();
    void CancelBtnClick();

    QGroupBox *GroupBox1() const { return groupBox_; }
    QLabel *VoprView() const { return voprView_; }
    QLabel *FinishView() const { return finishView_; }
    QLabel *ResultView() const { return resultView_; }
    QPushButton *GoBtn() const { return goBtn_; }
    QPushButton *CancelBtn() const { return cancelBtn_; }
    const QVector<QRadioButton *> &Slots() const { return slots_; }
    // The continuation label under slot 1..3, or nullptr where the test has none.
    QLabel *ContinuationLabel(int slot) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowQuestion();
    void ShowEndScreen();
    void ShowResultScreen();
    void SetSlotsVisible(int count);
    void UncheckSlots();

    const TTestDefinition &definition_;
    const TLayoutRow &layout_;
    TTestRun run_;

    QGroupBox *groupBox_ = nullptr;
    QLabel *voprView_ = nullptr;
    QLabel *finishView_ = nullptr;
    QLabel *resultView_ = nullptr;
    QPushButton *goBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
    QButtonGroup *slotGroup_ = nullptr;
    QVector<QRadioButton *> slots_;
    QLabel *continuation_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace quizora
