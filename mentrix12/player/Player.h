// The player: the program-wide state, the services, and the four windows, which it creates,
// shows and closes for one another.
#pragma once

#include "ProgramState.h"
#include "Services.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace mentrix {

class Form1;
class Form2;
class Form3;
class Form4;

class Player : public QObject {
    Q_OBJECT
public:
    explicit Player(PlayerServices services);
    ~Player() override;

    ProgramState &State() { return state_; }
    const PlayerServices &Services() const { return services_; }

    // The start window lives as long as the player; the others are nullptr while closed.
    Form1 *StartWindow() const;
    Form2 *Chooser() const;
    Form3 *QuestionWindow() const;
    Form4 *ResultWindow() const;

    // Shows the start window.
    void Show();
    // "Выбор теста": a new chooser when it is closed, the open one brought to the front.
    void ShowChooser();
    // "Выход": closes every window and ends the program.
    void Exit();
    // The question and result windows, created when closed.
    Form3 *OpenQuestionWindow();
    Form4 *OpenResultWindow();
    // A test has started: the question window shows its first question.
    void StartQuestions();
    // A test has ended: the result window shows the text.
    void ShowResult(const QString &text);

    // A modal message box over parent.
    void Tell(QWidget *parent, const QString &text, MessageKind kind);

private:
    PlayerServices services_;
    ProgramState state_;
    std::unique_ptr<Form1> start_;
    QPointer<Form2> chooser_;
    QPointer<Form3> question_;
    QPointer<Form4> result_;
};

}  // namespace mentrix
