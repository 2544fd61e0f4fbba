// Drives the player's windows as main() creates them, on whatever platform the environment
// names (scripts/smoke-wayland runs it in a Wayland compositor), with main()'s command line.
// Given a test file: the start window shows, the chooser opens with the file chosen and its
// heading shown, "Начать тест" opens the question window, closing that window ends the test,
// and "Выход" ends the program. Without one: "Выбор теста" opens the chooser, "Отмена" closes
// it, and "Выход" ends the program.
#include "SmokeSteps.h"

#include "player/ChooserWindow.h"
#include "player/CommandLine.h"
#include "player/Player.h"
#include "player/QuestionWindow.h"
#include "player/StartWindow.h"
#include "common/WindowLook.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The given file's test: chosen at start, started, its question window shown and closed.
void playGivenFile(smoke::Steps &steps, mentrix::Player &player)
{
    mentrix::ChooserWindow *chooser = player.chooserWindow();
    if (!steps.shown(chooser, "the chooser opens with the given file"))
        return;
    const QString heading = chooser->headingBox()->toPlainText();
    const QList<QListWidgetItem *> chosen = chooser->fileList()->selectedItems();
    if (!steps.check(chosen.size() == 1 && !heading.isEmpty() && !player.state().testFilePath().empty(),
                     "the file is chosen and its heading shown"))
        return;
    QTest::mouseClick(chooser->startButton(), Qt::LeftButton);
    mentrix::QuestionWindow *question = player.questionWindow();
    if (!steps.shown(question, "\"Начать тест\" opens the question window"))
        return;
    steps.check(question->windowTitle() == heading, "the question window is captioned with the heading");
    question->close();  // as its title bar's close button does
    steps.check(smoke::Steps::waitFor([&] { return !player.questionWindow(); }) && !player.state().testRunning(),
                "closing the question window ends the test");
}

// No file: the chooser opens from the start window and "Отмена" closes it.
void openAndCancelChooser(smoke::Steps &steps, mentrix::Player &player, QPushButton *choose)
{
    QTest::mouseClick(choose, Qt::LeftButton);
    if (!steps.shown(player.chooserWindow(), "\"Выбор теста\" opens the chooser"))
        return;
    QTest::mouseClick(player.chooserWindow()->cancelButton(), Qt::LeftButton);
    steps.check(smoke::Steps::waitFor([&] { return !player.chooserWindow(); }), "\"Отмена\" closes the chooser");
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    look::prepareApplication(QStringLiteral("mentrix12"));
    const commandline::CommandLine command =
        commandline::readCommandLine(QCoreApplication::arguments(), mentrix::playerTexts());
    if (const auto status = commandline::answer(command))
        return *status;
    smoke::Steps steps;
    smoke::Steps::watchdog();

    mentrix::Player player(mentrix::PlayerServices::desktop());
    player.start(command.file);

    QTimer::singleShot(0, &app, [&] {
        QWidget *start = player.startWindow();
        if (!steps.shown(start, "the start window is shown")) {
            QCoreApplication::exit(1);
            return;
        }
        auto *choose = start->findChild<QPushButton *>(QStringLiteral("Command1"));
        auto *exit = start->findChild<QPushButton *>(QStringLiteral("Command2"));
        if (!steps.check(choose && exit, "the start window has \"Выбор теста\" and \"Выход\"")) {
            QCoreApplication::exit(1);
            return;
        }
        if (command.file.isEmpty())
            openAndCancelChooser(steps, player, choose);
        else
            playGivenFile(steps, player);
        QTest::mouseClick(exit, Qt::LeftButton);
    });
    return steps.status(app.exec());
}
