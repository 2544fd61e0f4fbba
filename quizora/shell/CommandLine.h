// The catalogue's command line: --help and --version; the program takes no arguments.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quizora {

struct CommandLine {
    QString output;                 // printed on the standard output (help, version)
    QString error;                  // printed on the standard error
    std::optional<int> exitStatus;  // set when the program is to end at once with this status
};

// Looks only for --help and --version. Runs before the application object exists, so that
// both work without a display; everything else is left for ReadCommandLine.
CommandLine ReadInfoOptions(const QStringList &arguments);

// The whole command line, read once the application has taken out its own options
// (-platform, -style ...): anything left is a mistake.
CommandLine ReadCommandLine(const QStringList &arguments);

// Prints the texts of a command line; returns its exit status when the program is to end.
std::optional<int> Answer(const CommandLine &command);

// ReadInfoOptions on main's arguments, answered.
std::optional<int> AnswerInfoOptions(int argc, char **argv);

}  // namespace quizora
