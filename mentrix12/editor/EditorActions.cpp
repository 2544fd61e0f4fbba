// The editor window's actions, their menus and tool bar, and the list panels' buttons.
#include "editor/EditorWindow.h"

#include "editor/FindingsPanel.h"
#include "editor/HeadingPanel.h"
#include "editor/ListPanel.h"
#include "editor/QuestionPanel.h"
#include "editor/ResultPanel.h"
#include "editor/WebExport.h"

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace editor {

namespace {


// The window is both the action's parent and the connection's context, so the action goes with the
// window and the handler is not called after it. An empty key sequence leaves the action without a
// shortcut. A shortcut works only once the action has been added to a widget, which buildMenus()
// does.
template <typename Handler>
QAction *makeAction(QWidget *window, const QString &name, const QString &text, const QKeySequence &keys, Handler handler)
{
    auto *action = new QAction(text, window);
    action->setObjectName(name);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    QObject::connect(action, &QAction::triggered, window, handler);
    return action;
}

}  // namespace

// Has to run before buildMenus(), which puts the pointers set here into the menus and the tool
// bar.
void EditorWindow::buildActions()
{
    newAction_ = makeAction(this, QStringLiteral("actionNew"), QStringLiteral("&Новый тест"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newTest(); });
    openAction_ = makeAction(this, QStringLiteral("actionOpen"), QStringLiteral("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        // Asked before the file dialog: when maybeSave() gives false, nothing is chosen or opened
        // and the test stays as it is.
        if (!maybeSave(QStringLiteral("Сохранить их, прежде чем открыть другой тест?")))
            return;
        // The dialog starts beside the current file: for /tests/a.tst it is /tests. A test that
        // has no path yet starts in the home folder.
        const QString folder = document_.path().isEmpty() ? QDir::homePath() : QFileInfo(document_.path()).absolutePath();
        const QString path = services_.chooseFileToOpen(this, folder);
        // An empty path means that no file was chosen, and the current test stays open.
        if (!path.isEmpty())
            openFile(path);
    });
    saveAction_ = makeAction(this, QStringLiteral("actionSave"), QStringLiteral("&Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    saveAsAction_ = makeAction(this, QStringLiteral("actionSaveAs"), QStringLiteral("Сохранить &как…"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    webPageAction_ = makeAction(this, QStringLiteral("actionSaveWebPage"), QStringLiteral("Сохранить как &веб-страницу…"),
                                QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
                                    // The window's own services are passed on, in the order
                                    // dialog, message, writer, so the export goes through the same
                                    // replaceable functions as the rest of the window. An empty
                                    // return value means there is no page to announce; otherwise
                                    // the message stays for five seconds.
                                    if (!saveAsWebPage(this, document_, {services_.chooseWebPageToSave, services_.tell, services_.writeFile})
                                             .isEmpty())
                                        statusBar()->showMessage(QStringLiteral("Веб-страница сохранена"), 5000);
                                });
    runAction_ = makeAction(this, QStringLiteral("actionRun"), QStringLiteral("&Пройти тест"), QKeySequence(Qt::Key_F5), [this] { runTest(); });
    // Goes through close(), so the window gets the same close event as from its title bar and can
    // refuse it there.
    quitAction_ = makeAction(this, QStringLiteral("actionQuit"), QStringLiteral("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    // The undo stack makes these two actions itself: it enables and disables them as the stack
    // changes and adds the name of the command to the text given here. They don't come from
    // makeAction(), so their names and shortcuts are set by hand.
    undoAction_ = document_.undoStack()->createUndoAction(this, QStringLiteral("&Отменить"));
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = document_.undoStack()->createRedoAction(this, QStringLiteral("&Повторить"));
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    // Both key combinations redo; the first in the list is the one the menu shows.
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    buildListActions();
}

// The actions on the lists, which work on the question or result shown.
void EditorWindow::buildListActions()
{
    addQuestionAction_ = makeAction(this, QStringLiteral("actionAddQuestion"), QStringLiteral("&Добавить вопрос"), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] {
        // The count is read when the action is triggered, not when it is built. It is the position
        // after the last question: with three questions at 0 to 2, the new one goes to 3.
        document_.insertQuestion(int(document_.content().questions.size()));
    });
    insertQuestionAction_ = makeAction(this, QStringLiteral("actionInsertQuestion"), QStringLiteral("&Вставить вопрос перед выбранным"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return), [this] {
                                     // shownQuestion() is negative when no question is shown; the
                                     // new question then goes to the start. With the one at index
                                     // 2 shown, it is inserted at 2, before it.
                                     document_.insertQuestion(std::max(shownQuestion(), 0));
                                 });
    duplicateQuestionAction_ = makeAction(this, QStringLiteral("actionDuplicateQuestion"), QStringLiteral("Д&ублировать вопрос"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        // The shortcut can be pressed with no question shown, so the index is checked here before
        // it reaches the document.
        if (shownQuestion() >= 0)
            document_.duplicateQuestion(shownQuestion());
    });
    // The empty key sequence gives removal no shortcut, so it has to be picked from a menu or a
    // button.
    removeQuestionAction_ = makeAction(this, QStringLiteral("actionRemoveQuestion"), QStringLiteral("&Удалить вопрос"), QKeySequence(), [this] {
        if (shownQuestion() >= 0)
            document_.removeQuestion(shownQuestion());
    });
    questionUpAction_ = makeAction(this, QStringLiteral("actionQuestionUp"), QStringLiteral("Вопрос в&ыше"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] {
        // Greater than zero, not just zero or more: this leaves out both no question shown and the
        // first question, which would otherwise be moved to -1. The one at index 2 moves to 1.
        if (shownQuestion() > 0)
            document_.moveQuestion(shownQuestion(), shownQuestion() - 1);
    });
    questionDownAction_ = makeAction(this, QStringLiteral("actionQuestionDown"), QStringLiteral("Вопрос н&иже"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] {
        if (shownQuestion() >= 0)
            document_.moveQuestion(shownQuestion(), shownQuestion() + 1);
    });
    addResultAction_ = makeAction(this, QStringLiteral("actionAddResult"), QStringLiteral("Добавить &результат"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        // Results are counted apart from questions: the position is one within the list of
        // results, whatever the number of questions.
        document_.insertResult(int(document_.content().results.size()));
    });
    duplicateResultAction_ = makeAction(this, QStringLiteral("actionDuplicateResult"), QStringLiteral("Дублировать р&езультат"), QKeySequence(), [this] {
        if (shownResult() >= 0)
            document_.duplicateResult(shownResult());
    });
    removeResultAction_ = makeAction(this, QStringLiteral("actionRemoveResult"), QStringLiteral("Удалить резу&льтат"), QKeySequence(), [this] {
        if (shownResult() >= 0)
            document_.removeResult(shownResult());
    });
    resultUpAction_ = makeAction(this, QStringLiteral("actionResultUp"), QStringLiteral("Результат в&ыше"), QKeySequence(), [this] {
        // As with questions, index 0 is left out along with no result shown, since nothing stands
        // above the first.
        if (shownResult() > 0)
            document_.moveResult(shownResult(), shownResult() - 1);
    });
    resultDownAction_ = makeAction(this, QStringLiteral("actionResultDown"), QStringLiteral("Результат н&иже"), QKeySequence(), [this] {
        if (shownResult() >= 0)
            document_.moveResult(shownResult(), shownResult() + 1);
    });

}

// The menus and the tool bar share the same action objects, so disabling an action or changing its
// text shows in both places at once.
void EditorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addActions({newAction_, openAction_});
    // Only the empty submenu is made here; the pointer is kept so that its entries can be filled
    // in separately.
    recentMenu_ = file->addMenu(QStringLiteral("&Недавние файлы"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    file->addSeparator();
    file->addActions({saveAction_, saveAsAction_, webPageAction_});
    file->addSeparator();
    file->addAction(runAction_);
    file->addSeparator();
    file->addAction(quitAction_);
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->addActions({undoAction_, redoAction_});
    QMenu *questions = menuBar()->addMenu(QStringLiteral("&Вопросы"));
    questions->addActions({addQuestionAction_, insertQuestionAction_, duplicateQuestionAction_, removeQuestionAction_});
    questions->addSeparator();
    questions->addActions({questionUpAction_, questionDownAction_});
    QMenu *results = menuBar()->addMenu(QStringLiteral("&Результаты"));
    results->addActions({addResultAction_, duplicateResultAction_, removeResultAction_});
    results->addSeparator();
    results->addActions({resultUpAction_, resultDownAction_});

    QToolBar *tools = addToolBar(QStringLiteral("Основные действия"));
    // QMainWindow tells tool bars apart by object name when it saves and restores its state, so
    // the name should stay stable.
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setAccessibleName(QStringLiteral("Основные действия"));
    tools->setMovable(false);
    // The actions are made without icons, so the buttons show their texts.
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({newAction_, openAction_, saveAction_});
    tools->addSeparator();
    tools->addActions({undoAction_, redoAction_});
    tools->addSeparator();
    tools->addAction(runAction_);
}

}  // namespace editor
