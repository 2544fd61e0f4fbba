// What every program here reads on its command line: --help and --version, answered in
// Russian, and at most one file for the programs that open one.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace commandline {

struct CommandLine {
    QString file;                   // the file to open at start, absolute; empty for none
    QString output;                 // printed on the standard output (help, version)
    QString error;                  // printed on the standard error
    std::optional<int> exitStatus;  // set when the program is to end at once with this status
};

// What one program says about itself; its help and version texts are made of these in the
// one shape all the programs share.
struct ProgramTexts {
    QString name;         // as in "mentrix12: неизвестный параметр ..." and "mentrix12, версия 1.0.0"
    QString about;        // what the program does, the help's paragraph
    QString fileMeaning;  // the one file it takes, as the help names it; empty: it takes none
};

// The whole answer to --help: usage line, what the program does, the two options, and the
// file argument when there is one.
QString helpText(const ProgramTexts &texts);

// The absolute path of the file a path names, as the system resolves it: its folder through
// every link and "..", as the kernel walks it ("link/../t.tst" is beside the link's target,
// not beside the link), the file's own name kept. Where the folder does not exist, the path
// with its "." and ".." taken out as text.
QString resolvedPath(const QString &path);

// The bytes of the file's name as the command line gave it, when they are not UTF-8 (a name
// in Windows-1251 from an archive made elsewhere): the arguments the toolkit hands on have
// lost them. Empty when the name is UTF-8 or no argument names the file.
QByteArray rawFileName(int argc, char **argv, const QString &file);

// Looks only for --help and --version. Runs before the application object exists, so that
// both work without a display; everything else is left for readCommandLine.
CommandLine readInfoOptions(const QStringList &arguments, const ProgramTexts &texts);

// The whole command line, read once the application has taken out its own options
// (-platform, -style ...). A file is only named here, never opened: a missing or unreadable
// one is the program's to report.
CommandLine readCommandLine(const QStringList &arguments, const ProgramTexts &texts);

// Prints the texts of a command line; returns its exit status when the program is to end.
std::optional<int> answer(const CommandLine &command);

// readInfoOptions on main's arguments, answered.
std::optional<int> answerInfoOptions(int argc, char **argv, const ProgramTexts &texts);

}  // namespace commandline
