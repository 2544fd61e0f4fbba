/*
 * Turns a program's arguments into a text to print, an error or the path of a file to open. Both
 * readers build a Parser, which parses on construction, and ask it for help or version first;
 * readCommandLine alone goes on to unknown options and files. answer then prints the output or the
 * error and hands back the exit status. answerInfoOptions takes the short way straight from argv
 * and needs no application object.
 */
#include "common/ProgramCommandLine.h"


#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace commandline {

namespace {

// Both texts go in by one arg call, so a "%1" typed by the user inside the problem is not taken
// for a place to fill.
QString usageError(const ProgramTexts &texts, const QString &problem)
{
    return QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(texts.name, problem);
}

// The options must be added before parse runs, hence all of it in the constructor; afterwards the
// object is only read.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};

    explicit Parser(const QStringList &arguments)
    {
        // "-help" is one option, not -h -e -l -p, as the application's own "-platform" is.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(QStringLiteral("file"), QString(), QStringLiteral("[file]"));
        // A failure is an unknown option, reported from unknownOptionNames().
        parser.parse(arguments);
    }

    // Help wins when both options are given, and either one wins over errors elsewhere on the
    // line, since the callers ask here first. Nothing is returned when neither was given.
    std::optional<CommandLine> infoAsked(const ProgramTexts &texts) const
    {
        CommandLine command;
        if (parser.isSet(help))
            command.output = helpText(texts);
        else if (parser.isSet(version))
            command.output = QStringLiteral("%1, версия %2\n").arg(texts.name, QStringLiteral(PROGRAM_VERSION));
        else
            return std::nullopt;
        command.exitStatus = 0;
        return command;
    }
};

}  // namespace

// Resolves symbolic links in the folder but not in the last name, which therefore stays as the
// user gave it. If /home/link points to /data, "/home/link/a.txt" becomes "/data/a.txt", even when
// a.txt does not exist or is itself a link.
QString resolvedPath(const QString &path)
{
    QString trimmed = path;
    // "docs/" must split into folder and name like "docs"; a lone "/" is kept.
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : trimmed.left(slash);
    const QString name = slash < 0 ? trimmed : trimmed.mid(slash + 1);
    // These are no names to append to a folder: "/", "." and ".." are made absolute as a whole
    // instead.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // With a null buffer realpath allocates the result, which is freed below. It fails when the
    // folder is missing or closed to the user, and the path is then only tidied as text.
    char *real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!real)
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString resolved = QFile::decodeName(real);
    std::free(real);
    // The root already ends in a slash; adding another would give "//name".
    if (!resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved + name;
}

// Gives the bytes of the file's name as they stood on the command line, for a name that does not
// survive the conversion to QString. Empty when no such argument matches.
QByteArray rawFileName(int argc, char **argv, const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    for (int i = argc - 1; i >= 1; --i) {
        const QByteArray raw(argv[i]);
        if (QString::fromUtf8(raw).toUtf8() == raw)
            continue;  // UTF-8: the toolkit's arguments hold it whole
        const QByteArray rawName = raw.mid(raw.lastIndexOf('/') + 1);
        // Decoded as the local 8-bit encoding before comparing, since file holds the decoded form
        // of the name and the raw bytes would not match it.
        if (QFileInfo(QString::fromLocal8Bit(raw)).fileName() == name)
            return rawName;
    }
    return {};
}

namespace {

// A path as a file manager or a shell hands it over: relative to the working folder, or a
// file: address.
QString absoluteFile(const QString &argument)
{
    QString path = argument;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile())
            path = url.toLocalFile();
    }
    return resolvedPath(path);
}

// The first unknown option as it was written, without a value after "=".
QString firstUnknownOption(const QStringList &arguments, const QStringList &unknownNames)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After "--" whatever follows is a file name, even with a leading dash.
        if (argument == QLatin1String("--"))
            break;
        // A lone "-" is a positional argument, not an option.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        // The parser reports bare names, so "--colour=red" is cut to "--colour" for the message
        // and to "colour" for the lookup.
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        QString name = written;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (unknownNames.contains(name))
            return written;
    }
    // Should no argument match, the parser's first name still gives the error something to show;
    // an empty result means no unknown option.
    return unknownNames.isEmpty() ? QString() : QStringLiteral("--") + unknownNames.first();
}

}  // namespace

// The parser's own help and error texts are English; the texts here are written out instead.
QString helpText(const ProgramTexts &texts)
{
    const bool takesFile = !texts.fileMeaning.isEmpty();
    QString text = QStringLiteral("Использование: %1 [параметры]%2\n\n%3\n")
                       .arg(texts.name, takesFile ? QStringLiteral(" [файл]") : QString(), texts.about);
    text += QStringLiteral(
        "\n"
        "Параметры:\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию программы и выйти\n");
    if (takesFile)
        text += QStringLiteral("\nАргументы:\n  файл           %1\n").arg(texts.fileMeaning);
    return text;
}

// Leaves unknown options and files unreported, so options meant for the toolkit, such as
// "-platform", cause no error at this stage.
CommandLine readInfoOptions(const QStringList &arguments, const ProgramTexts &texts)
{
    const Parser parser(arguments);
    return parser.infoAsked(texts).value_or(CommandLine{});
}

CommandLine readCommandLine(const QStringList &arguments, const ProgramTexts &texts)
{
    const Parser parser(arguments);
    if (auto info = parser.infoAsked(texts))
        return *info;

    CommandLine command;
    QStringList files = parser.parser.positionalArguments();
    // An unknown option is reported ahead of any trouble with files, and only one error is kept.
    if (const QString unknown = firstUnknownOption(arguments, parser.parser.unknownOptionNames()); !unknown.isEmpty()) {
        command.error = usageError(texts, QStringLiteral("неизвестный параметр «%1»").arg(unknown));
    } else if (texts.fileMeaning.isEmpty()) {
        if (!files.isEmpty())
            command.error = usageError(
                texts, QStringLiteral("лишний аргумент «%1»: программа не открывает файлов").arg(files.first()));
    } else {
        // Empty arguments name no file and go before the count: "" and "a.txt" make one file, not
        // two.
        files.removeAll(QString());
        if (files.size() > 1)
            command.error = usageError(texts, QStringLiteral("можно указать только один файл, а указано %1")
                                                  .arg(files.size()));
        else if (files.size() == 1)
            command.file = absoluteFile(files.first());
    }
    if (!command.error.isEmpty())
        command.exitStatus = 1;
    return command;
}

// Output goes to stdout and errors to stderr. The status returned is the command's own, unless the
// output could not be written, which gives 1. The flush matters: stdout is buffered, and a full
// disk may show only then.
std::optional<int> answer(const CommandLine &command)
{
    if (!command.output.isEmpty()) {
        // An answer that does not reach its reader is a failure, as for the system's tools.
        const bool written = std::fputs(command.output.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
        if (!written) {
            std::clearerr(stdout);
            std::fputs("не удалось записать на стандартный вывод\n", stderr);
            return 1;
        }
    }
    if (!command.error.isEmpty())
        std::fputs(command.error.toLocal8Bit().constData(), stderr);
    return command.exitStatus;
}

std::optional<int> answerInfoOptions(int argc, char **argv, const ProgramTexts &texts)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return answer(readInfoOptions(arguments, texts));
}

}  // namespace commandline
