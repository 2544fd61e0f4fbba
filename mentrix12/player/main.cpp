// mentrix12: plays the tests stored in test files.
#include "CommandLine.h"
#include "Player.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char *argv[])
{
    if (const auto status = commandline::answerInfoOptions(argc, argv, mentrix::playerTexts()))
        return *status;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("mentrix12"));
    const commandline::CommandLine command =
        commandline::readCommandLine(QCoreApplication::arguments(), mentrix::playerTexts());
    if (const auto status = commandline::answer(command))
        return *status;

    mentrix::Player player(mentrix::PlayerServices::Desktop());
    player.show();
    // Once the start window is up, the file is chosen as a click would choose it.
    QTimer::singleShot(0, &player, [&] { player.openGivenFile(command.file); });
    return app.exec();
}
