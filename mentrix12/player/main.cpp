// mentrix12: plays the tests stored in test files.
#include "CommandLine.h"
#include "Player.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    if (const auto status = mentrix::answerInfoOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("mentrix12"));
    const mentrix::CommandLine command = mentrix::readCommandLine(QCoreApplication::arguments());
    if (const auto status = mentrix::answer(command))
        return *status;

    mentrix::Player player(mentrix::PlayerServices::Desktop());
    player.show();
    return app.exec();
}
