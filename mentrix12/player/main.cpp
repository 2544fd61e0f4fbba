// mentrix12: plays the tests stored in test files.
#include "player/CommandLine.h"
#include "player/Player.h"
#include "common/ProgramStart.h"

// Without an application the start's status becomes the exit code; otherwise the player is started
// and lives on this stack frame until the event loop ends.
int main(int argc, char *argv[])
{
    const programstart::Started started = programstart::start(argc, argv, mentrix::playerTexts());
    if (!started.application)
        return started.status;

    mentrix::Player player(mentrix::PlayerServices::desktop());
    player.start(started.command.file, commandline::rawFileName(argc, argv, started.command.file));
    return QApplication::exec();
}
