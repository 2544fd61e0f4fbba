// The player's command line: --help and --version, and one optional test file that the
// chooser opens at start.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace mentrix {

struct CommandLine {
    QString file;                   // the test file to choose at start, absolute; empty for none
    QString output;                 // printed on the standard output (help, version)
    QString error;                  // printed on the standard error
    std::optional<int> exitStatus;  // set when the program is to end at once with this status
};

// What a program that takes one test file says about itself on its command line: the
// player, and the editor, which reads the same command line.
struct ProgramTexts {
    QString name;     // as in "mentrix12: неизвестный параметр ..."
    QString help;     // the whole answer to --help
    QString version;  // the whole answer to --version
};
const ProgramTexts &playerTexts();

// Looks only for --help and --version. Runs before the application object exists, so that
// both work without a display; everything else is left for readCommandLine.
CommandLine readInfoOptions(const QStringList &arguments, const ProgramTexts &texts = playerTexts());

// The whole command line, read once the application has taken out its own options
// (-platform, -style ...). A file is only named here, never opened: a missing or unreadable
// one is the chooser's to report.
CommandLine readCommandLine(const QStringList &arguments, const ProgramTexts &texts = playerTexts());

// Prints the texts of a command line; returns its exit status when the program is to end.
std::optional<int> answer(const CommandLine &command);

// readInfoOptions on main's arguments, answered.
std::optional<int> answerInfoOptions(int argc, char **argv, const ProgramTexts &texts = playerTexts());

}  // namespace mentrix
