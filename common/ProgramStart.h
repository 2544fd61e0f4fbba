// How every program starts: --help and --version are answered before the toolkit starts (so
// they need no display), then the application is made with the windows' look and the clean
// end on SIGTERM, and the command line is read again once the toolkit has taken its options.
#pragma once

#include "common/ProgramCommandLine.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace programstart {

struct Started {
    std::unique_ptr<QApplication> application;  // none when the program ends at once
    commandline::CommandLine command;           // the file to open, when there is one
    int status = 0;                             // the exit status when it ends at once
};

// argc and argv are main's: the application keeps them, so they must outlive it.
Started start(int &argc, char **argv, const commandline::ProgramTexts &texts);

}  // namespace programstart
