/*
 * Makes the application in an order that lets a run end early: both early returns leave the
 * application pointer null, and that, not the status, marks them, since status is 0 by default
 * too.
 */
#include "common/ProgramStart.h"

#include "common/Termination.h"
#include "common/WindowLook.h"

namespace programstart {

Started start(int &argc, char **argv, const commandline::ProgramTexts &texts)
{
    Started started;
    if (const std::optional<int> status = commandline::answerInfoOptions(argc, argv, texts)) {
        started.status = *status;
        return started;
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    look::prepareApplication(texts.name);
    termination::exitOnTerminateRequest();
    started.command = commandline::readCommandLine(QCoreApplication::arguments(), texts);
    if (const std::optional<int> status = commandline::answer(started.command)) {
        // The application made above is still held by the local pointer, so this return destroys
        // it.
        started.status = *status;
        return started;
    }
    started.application = std::move(application);
    return started;
}

}  // namespace programstart
