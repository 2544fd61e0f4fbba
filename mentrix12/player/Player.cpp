/*
 * Creates the windows on demand and passes control between them, while they share one PlayState
 * and one set of services through the player. Each window but the start window has a slot that is
 * empty while it is closed; the open functions reuse a filled slot and fill an empty one.
 */
#include "player/Player.h"

#include "player/ChooserWindow.h"
#include "player/QuestionWindow.h"
#include "player/ResultWindow.h"
#include "player/StartWindow.h"

#include <QTimer>

namespace mentrix {

namespace {

// Windows other than the start window are deleted when they close; the player forgets them
// at once, so "closed" means "to be created afresh".
template <typename Window>
Window *track(QPointer<Window> &slot, Window *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose deletes the window later, from the event loop, and a QPointer becomes null
    // only then. Emptying the slot here lets a new window be opened straight after a close. The
    // lambda refers to the player's own slot, so the window must not outlive the player.
    QObject::connect(window, &PlayerWindow::closed, window, [&slot, window] {
        if (slot == window)
            slot = nullptr;
    });
    slot = window;
    return window;
}

void raise(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

Player::Player(PlayerServices services) : services_(std::move(services))
{
    start_ = std::make_unique<StartWindow>(*this);
}

Player::~Player()
{
    // The windows that are still open go with the player.
    delete chooser_.data();
    // This runs before the members are destroyed, so the windows go while the state and the slots
    // they refer to still exist. Deleting a null pointer does nothing.
    delete question_.data();
    delete result_.data();
}

StartWindow *Player::startWindow() const { return start_.get(); }
ChooserWindow *Player::chooserWindow() const { return chooser_; }
QuestionWindow *Player::questionWindow() const { return question_; }
ResultWindow *Player::resultWindow() const { return result_; }

void Player::show() { start_->show(); }

void Player::start(const QString &file, const QByteArray &nameBytes)
{
    show();
    // A zero timer fires once the event loop runs. The path and the name are captured by value
    // because the caller's strings may be gone by then.
    QTimer::singleShot(0, this, [this, file, nameBytes] { openGivenFile(file, nameBytes); });
}

void Player::showChooser()
{
    if (!chooser_)
        track(chooser_, new ChooserWindow(*this));
    raise(chooser_);
}

void Player::openGivenFile(const QString &path, const QByteArray &nameBytes)
{
    if (path.isEmpty())
        return;
    showChooser();
    chooser_->choosePath(path, nameBytes);
}

void Player::exit()
{
    // The pointers are copied before the first close, since closing empties the slots. Closing the
    // question window also abandons its test.
    for (QWidget *window : {static_cast<QWidget *>(chooser_.data()), static_cast<QWidget *>(question_.data()),
                            static_cast<QWidget *>(result_.data()), static_cast<QWidget *>(start_.get())}) {
        if (window)
            window->close();
    }
    if (services_.quit)
        services_.quit();
}

QuestionWindow *Player::openQuestionWindow()
{
    if (!question_)
        track(question_, new QuestionWindow(*this));
    return question_;
}

ResultWindow *Player::openResultWindow()
{
    if (!result_)
        track(result_, new ResultWindow(*this));
    return result_;
}

void Player::startQuestions()
{
    QuestionWindow *window = openQuestionWindow();
    // The texts are set before the window is raised, so a window left open from an earlier test
    // does not come up with its old question.
    window->beginTest();
    raise(window);
}

void Player::showResult(const PlayState::Result &result)
{
    ResultWindow *window = openResultWindow();
    window->showResult(result);
    raise(window);
}

void Player::tell(QWidget *parent, const QString &text, MessageKind kind)
{
    if (services_.showMessage)
        services_.showMessage(parent, text, kind);
}

}  // namespace mentrix
