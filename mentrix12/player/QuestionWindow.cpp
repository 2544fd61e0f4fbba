#include "player/QuestionWindow.h"

#include "tstfile/FileNames.h"
#include "player/Look.h"
#include "player/Notices.h"
#include "player/Player.h"
#include "common/Accessibility.h"
#include "common/WindowLook.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace mentrix {

QuestionWindow::QuestionWindow(Player &player) : PlayerWindow(player, "Form3", 6810, 3945)
{
    look::setWindowColours(this, look::Window::PlayerQuestion);
    questionLabel_ = new QLabel(QStringLiteral("Вопрос"), this);
    questionLabel_->setObjectName(QStringLiteral("Label1"));
    questionLabel_->setGeometry(twipsRect(360, 240, 6135, 615));
    questionLabel_->setTextFormat(Qt::PlainText);  // texts of the test file are never markup
    questionLabel_->setWordWrap(true);
    questionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created before the frame: the keyboard focus goes from the button to the options.
    nextButton_ = addButton(this, "Command1", QStringLiteral("Далее >>"), twipsRect(5400, 3240, 1215, 495));
    connect(nextButton_, &QPushButton::clicked, this, &QuestionWindow::nextClicked);

    answerFrame_ = new QGroupBox(QStringLiteral("Выберите вариант ответа"), this);
    answerFrame_->setObjectName(QStringLiteral("Frame1"));
    answerFrame_->setGeometry(twipsRect(360, 1200, 6015, 1815));

    const QRect optionPlaces[4] = {twipsRect(240, 240, 5415, 375), twipsRect(240, 600, 5415, 375),
                                   twipsRect(240, 960, 5655, 375), twipsRect(240, 1440, 5535, 255)};
    group_ = new QButtonGroup(this);
    for (int k = 1; k <= 4; ++k) {
        auto *option = new QRadioButton(answerFrame_);
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setGeometry(optionPlaces[k - 1]);
        group_->addButton(option, k);
        options_[static_cast<std::size_t>(k - 1)] = option;
    }
    connect(group_, &QButtonGroup::idToggled, this, &QuestionWindow::optionToggled);

    hintLabel_ = new QLabel(firstHint(), this);
    hintLabel_->setObjectName(QStringLiteral("Label2"));
    hintLabel_->setGeometry(twipsRect(480, 3240, 4335, 495));
    hintLabel_->setTextFormat(Qt::PlainText);
    hintLabel_->setWordWrap(true);
    hintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    nextButton_->setFocus();  // the button has the focus when the window opens
}

int QuestionWindow::chosenOption() const { return player_.state().chosenOption(); }

void QuestionWindow::optionToggled(int option, bool checked)
{
    // Only a button turning on is a choice; the one turning off with it is not.
    if (checked)
        player_.state().chooseOption(option);
}

void QuestionWindow::showChoice()
{
    const int chosen = player_.state().chosenOption();
    if (chosen > 0) {
        option(chosen)->setChecked(true);
        return;
    }
    look::uncheckAll(group_);
}

void QuestionWindow::beginTest()
{
    setWindowTitle(windowCaption(QString::fromStdString(player_.state().runningHeading())));
    showQuestion();
}

void QuestionWindow::showQuestion()
{
    const PlayState &state = player_.state();
    const TstRecord &question = state.questionRecord();
    const int visible = state.visibleOptions();
    for (int k = 1; k <= 4; ++k) {
        QRadioButton *button = option(k);
        button->setText(buttonCaption(QString::fromStdString(question.answer(k))));
        button->setVisible(k <= visible);
    }
    showChoice();
    // Tab from "Далее >>" reaches the options at the chosen one, or the first.
    const int chosen = state.chosenOption();
    a11y::setTabStop(group_, option(chosen > 0 && chosen <= visible ? chosen : 1));
    const QString text = QString::fromStdString(question.text);
    questionLabel_->setText(text);
    // A screen reader reads the question with the button or the option that has the focus. A
    // new question always comes with a focus change: the box with the total has just closed.
    nextButton_->setAccessibleDescription(text);
    for (QRadioButton *button : options_)
        button->setAccessibleDescription(text);
}

void QuestionWindow::showHint(HintNotice hint)
{
    switch (hint) {
    case HintNotice::Unchanged: break;
    case HintNotice::NewTests: hintLabel_->setText(newTestsHint()); break;
    case HintNotice::Affiliate: hintLabel_->setText(affiliateHint()); break;
    }
}

bool QuestionWindow::tellTotal(const QString &total)
{
    // The boxes are modal, but whatever they let happen, this window may be gone after one.
    QPointer<QuestionWindow> self(this);
    player_.tell(this, total, MessageKind::Total);
    return self && player_.state().testRunning();
}

void QuestionWindow::giveUp(const FileError &error)
{
    QPointer<QuestionWindow> self(this);
    player_.tell(this, QString::fromStdString(error.message()), MessageKind::Problem);
    if (self)
        close();
}

void QuestionWindow::showResult()
{
    PlayState &state = player_.state();
    const PlayState::Result result = state.findResult();
    if (result.kind == PlayState::ResultKind::Failed) {
        giveUp(result.error);
        return;
    }
    close();
    player_.showResult(result);
}

void QuestionWindow::nextClicked()
{
    PlayState &state = player_.state();
    const std::optional<PlayState::Answer> answer = state.submitAnswer();
    if (!answer)
        return;
    showHint(answer->hint);
    const QString total = QString::fromStdString(answer->totalText);
    if (!tellTotal(total))
        return;

    FileError error;
    switch (state.nextQuestion(&error)) {
    case PlayState::Step::NextQuestion:
        showQuestion();
        return;
    case PlayState::Step::Failed:
        giveUp(error);
        return;
    case PlayState::Step::Finished:
        break;
    }
    // The last answer's total is shown once more before the result.
    if (tellTotal(total))
        showResult();
}

void QuestionWindow::closeEvent(QCloseEvent *event)
{
    PlayerWindow::closeEvent(event);
    if (event->isAccepted())
        player_.state().abandonTest();
}

}  // namespace mentrix
