/*
 * Runs a test one question at a time. BeginTest shows the first question; after that each press of
 * the button goes through Command1Click, which scores the chosen option, shows the total and then
 * moves on, ends with a result or gives up on an error. The question, total and progress are kept
 * in the shared ProgramState, not in the window. Closing the window abandons the test, so whatever
 * is needed from it must be read before close().
 */
#include "Form3.h"

#include "Form4.h"
#include "Look.h"
#include "Notices.h"
#include "Player.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace mentrix {

Form3::Form3(Player &player) : PlayerWindow(player, "Form3", 6810, 3945)
{
    label1_ = new QLabel(QStringLiteral("Вопрос"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(TwipsRect(360, 240, 6135, 615));
    label1_->setTextFormat(Qt::PlainText);  // texts of the test file are never markup
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created before the frame: the keyboard focus goes from the button to the options.
    command1_ = new QPushButton(QStringLiteral("Далее >>"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(TwipsRect(5400, 3240, 1215, 495));
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &Form3::Command1Click);

    frame1_ = new QGroupBox(QStringLiteral("Выберите вариант ответа"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(TwipsRect(360, 1200, 6015, 1815));

    const QRect optionPlaces[4] = {TwipsRect(240, 240, 5415, 375), TwipsRect(240, 600, 5415, 375),
                                   TwipsRect(240, 960, 5655, 375), TwipsRect(240, 1440, 5535, 255)};
    group_ = new QButtonGroup(this);
    for (int k = 1; k <= 4; ++k) {
        auto *option = new QRadioButton(frame1_);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setGeometry(optionPlaces[k - 1]);
        // The ids are the answer numbers 1 to 4, so the checked id can go straight to AddAnswer;
        // options_ counts from 0.
        group_->addButton(option, k);
        options_[static_cast<std::size_t>(k - 1)] = option;
    }

    label2_ = new QLabel(FirstHint(), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(TwipsRect(480, 3240, 4335, 495));
    label2_->setTextFormat(Qt::PlainText);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);


    command1_->setFocus();  // the button has the focus when the window opens
}

// checkedId() is -1 when no button is checked, which becomes 0, a number AddAnswer scores as
// nothing.
int Form3::ChosenOption() const { return std::max(group_->checkedId(), 0); }

void Form3::ClearChoice()
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // the options are cleared.
    group_->setExclusive(false);
    for (QRadioButton *option : options_)
        option->setChecked(false);
    group_->setExclusive(true);
}

void Form3::BeginTest()
{
    setWindowTitle(WindowCaption(QString::fromStdString(player_.State().RunningHeading())));
    ShowQuestion();
}

void Form3::ShowQuestion()
{
    const TstRecord &question = player_.State().QuestionRecord();
    const int visible = VisibleAnswers(question.Count);
    for (int k = 1; k <= 4; ++k) {
        QRadioButton *option = Option(k);
        option->setText(ButtonCaption(QString::fromStdString(question.Answer(k))));
        option->setVisible(k <= visible);
    }
    // A choice the question hides would be scored unseen: it is cleared. A choice that stays
    // on screen carries over to the new question.
    if (ChosenOption() > visible)
        ClearChoice();
    label1_->setText(QString::fromStdString(question.Text));
}

void Form3::Command1Click()
{
    ProgramState &state = player_.State();
    if (!state.TestRunning())
        return;
    // Asked before NextQuestion raises the number, so the sixth answer is judged as 6 and brings
    // the new-tests hint.
    switch (HintAfterAnswer(state.CurrentQuestion())) {
    case HintNotice::Unchanged: break;
    case HintNotice::NewTests: label2_->setText(NewTestsHint()); break;
    case HintNotice::Affiliate: label2_->setText(AffiliateHint()); break;
    }
    state.AddAnswer(ChosenOption());
    const QString total = QString::fromStdString(TotalText(state.RunningTotal()));

    // The boxes are modal, but whatever they let happen, this window may be gone after one.
    QPointer<Form3> self(this);
    player_.Tell(this, total, MessageKind::Total);
    // The test may also have been abandoned while the box was open; the state belongs to the
    // player, so it can still be asked.
    if (!self || !state.TestRunning())
        return;

    FileError error;
    switch (state.NextQuestion(&error)) {
    case ProgramState::Step::NextQuestion:
        ShowQuestion();
        return;
    case ProgramState::Step::Failed:
        player_.Tell(this, QString::fromStdString(error.Message()), MessageKind::Problem);
        if (self)
            close();
        return;
    case ProgramState::Step::Finished:
        break;
    }

    // The same total as in the box after the answer: NextQuestion adds no score.
    player_.Tell(this, total, MessageKind::Total);
    if (!self || !state.TestRunning())
        return;
    const ProgramState::Result result = state.FindResult();
    if (result.kind == ProgramState::ResultKind::Failed) {
        player_.Tell(this, QString::fromStdString(result.error.Message()), MessageKind::Problem);
        if (self)
            close();
        return;
    }
    // Composed before close(), because closeEvent abandons the test that RunningFilePath and
    // RunningTotal describe.
    const QString text = result.kind == ProgramState::ResultKind::Found
                             ? QString::fromStdString(result.text)
                             : NoResultText(QFileInfo(QString::fromStdString(state.RunningFilePath())).fileName(),
                                            state.RunningTotal());
    close();
    // player_ can still be used after close(): deletion through WA_DeleteOnClose waits for the
    // event loop.
    player_.ShowResult(text);
}

void Form3::closeEvent(QCloseEvent *event)
{
    PlayerWindow::closeEvent(event);
    // A close that was refused keeps the test running. After FindResult this runs on a test that
    // has already ended.
    if (event->isAccepted())
        player_.State().AbandonTest();
}

}  // namespace mentrix
