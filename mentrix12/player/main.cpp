// mentrix12: plays the tests stored in test files.
#include "CommandLine.h"
#include "Player.h"
#include "Termination.h"
#include "WindowLook.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = commandline::answerInfoOptions(argc, argv, mentrix::playerTexts()))
        return *status;
    QApplication app(argc, argv);
    look::prepareApplication(QStringLiteral("mentrix12"));
    termination::exitOnTerminateRequest();
    const commandline::CommandLine command =
        commandline::readCommandLine(QCoreApplication::arguments(), mentrix::playerTexts());
    if (const auto status = commandline::answer(command))
        return *status;

    mentrix::Player player(mentrix::PlayerServices::desktop());
    player.start(command.file, commandline::rawFileName(argc, argv, command.file));
    return app.exec();
}
