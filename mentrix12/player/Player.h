// The player: the play state, the services, and the four windows, which it creates,
// shows and closes for one another.
#pragma once

#include "tstfile/PlayState.h"
#include "player/Services.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace mentrix {

class StartWindow;
class ChooserWindow;
class QuestionWindow;
class ResultWindow;

class Player : public QObject {
    Q_OBJECT
public:
    explicit Player(PlayerServices services);
    ~Player() override;

    PlayState &state() { return state_; }
    const PlayerServices &services() const { return services_; }

    // The start window lives as long as the player; the others are nullptr while closed.
    StartWindow *startWindow() const;
    ChooserWindow *chooserWindow() const;
    QuestionWindow *questionWindow() const;
    ResultWindow *resultWindow() const;

    // Shows the start window.
    void show();
    // How the program starts: the start window, and once it is up the file named at start
    // (if any) chosen as a click would choose it.
    // nameBytes: the bytes of the file's name, where they are not UTF-8 (see rawFileName).
    void start(const QString &file, const QByteArray &nameBytes = {});
    // "Выбор теста": a new chooser when it is closed, the open one brought to the front.
    void showChooser();
    // A file named at start: the chooser opens and chooses it, as if it had been clicked.
    // Nothing happens for an empty path.
    void openGivenFile(const QString &path, const QByteArray &nameBytes = {});
    // "Выход": closes every window and ends the program.
    void exit();
    // The question and result windows, created when closed.
    QuestionWindow *openQuestionWindow();
    ResultWindow *openResultWindow();
    // A test has started: the question window shows its first question.
    void startQuestions();
    // A test has ended: the result window shows the text.
    void showResult(const PlayState::Result &result);

    // A modal message box over parent.
    void tell(QWidget *parent, const QString &text, MessageKind kind);

private:
    PlayerServices services_;
    PlayState state_;
    std::unique_ptr<StartWindow> start_;
    QPointer<ChooserWindow> chooser_;
    QPointer<QuestionWindow> question_;
    QPointer<ResultWindow> result_;
};

}  // namespace mentrix
