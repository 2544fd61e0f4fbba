#include "Player.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"

#include <QPlainTextEdit>

namespace mentrix {

namespace {

// Windows other than the start window are deleted when they close; the player forgets them
// at once, so "closed" means "to be created afresh".
template <typename Window>
Window *Track(QPointer<Window> &slot, Window *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &PlayerWindow::closed, window, [&slot, window] {
        if (slot == window)
            slot = nullptr;
    });
    slot = window;
    return window;
}

void Raise(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

Player::Player(PlayerServices services) : services_(std::move(services))
{
    start_ = std::make_unique<Form1>(*this);
}

Player::~Player()
{
    // The windows that are still open go with the player.
    delete chooser_.data();
    delete question_.data();
    delete result_.data();
}

Form1 *Player::StartWindow() const { return start_.get(); }
Form2 *Player::Chooser() const { return chooser_; }
Form3 *Player::QuestionWindow() const { return question_; }
Form4 *Player::ResultWindow() const { return result_; }

void Player::Show() { start_->show(); }

void Player::ShowChooser()
{
    if (!chooser_)
        Track(chooser_, new Form2(*this));
    Raise(chooser_);
}

void Player::Exit()
{
    for (QWidget *window : {static_cast<QWidget *>(chooser_.data()), static_cast<QWidget *>(question_.data()),
                            static_cast<QWidget *>(result_.data()), static_cast<QWidget *>(start_.get())}) {
        if (window)
            window->close();
    }
    if (services_.Quit)
        services_.Quit();
}

Form3 *Player::OpenQuestionWindow()
{
    if (!question_)
        Track(question_, new Form3(*this));
    return question_;
}

Form4 *Player::OpenResultWindow()
{
    if (!result_)
        Track(result_, new Form4(*this));
    return result_;
}

void Player::StartQuestions()
{
    Form3 *window = OpenQuestionWindow();
    window->BeginTest();
    Raise(window);
}

void Player::ShowResult(const QString &text)
{
    Form4 *window = OpenResultWindow();
    window->Text1()->setPlainText(text);
    Raise(window);
}

void Player::Tell(QWidget *parent, const QString &text, MessageKind kind)
{
    if (services_.ShowMessage)
        services_.ShowMessage(parent, text, kind);
}

}  // namespace mentrix
