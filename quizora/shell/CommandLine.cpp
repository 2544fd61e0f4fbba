#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace quizora {

namespace {

constexpr char kProgram[] = "quizora";

// The parser's own help and error texts are English; the texts here are written out instead.
QString helpText()
{
    return QStringLiteral(
        "Использование: quizora [параметры]\n"
        "\n"
        "«Roridid uruvoz»: сборник из 44 популярных психологических тестов.\n"
        "Наведите указатель на название теста, чтобы прочитать его описание,\n"
        "и щёлкните название, чтобы пройти тест.\n"
        "\n"
        "Параметры:\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию программы и выйти\n");
}

QString versionText()
{
    return QStringLiteral("quizora, версия %1\n").arg(QStringLiteral(QUIZORA_VERSION));
}

QString usageError(const QString &problem)
{
    return QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(QLatin1String(kProgram), problem);
}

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
        // A failure is an unknown option, reported from unknownOptionNames().
        parser.parse(arguments);
    }

    std::optional<CommandLine> infoAsked() const
    {
        CommandLine command;
        if (parser.isSet(help))
            command.output = helpText();
        else if (parser.isSet(version))
            command.output = versionText();
        else
            return std::nullopt;
        command.exitStatus = 0;
        return command;
    }
};

// The first unknown option as it was written, without a value after "=".
QString firstUnknownOption(const QStringList &arguments, const QStringList &unknownNames)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        QString name = written;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (unknownNames.contains(name))
            return written;
    }
    return unknownNames.isEmpty() ? QString() : QStringLiteral("--") + unknownNames.first();
}

}  // namespace

CommandLine readInfoOptions(const QStringList &arguments)
{
    const Parser parser(arguments);
    return parser.infoAsked().value_or(CommandLine{});
}

CommandLine readCommandLine(const QStringList &arguments)
{
    const Parser parser(arguments);
    if (auto info = parser.infoAsked())
        return *info;

    CommandLine command;
    if (const QString unknown = firstUnknownOption(arguments, parser.parser.unknownOptionNames()); !unknown.isEmpty())
        command.error = usageError(QStringLiteral("неизвестный параметр «%1».").arg(unknown));
    else if (!parser.parser.positionalArguments().isEmpty())
        command.error = usageError(QStringLiteral("лишний аргумент «%1»: программа не открывает файлов.")
                                       .arg(parser.parser.positionalArguments().first()));
    if (!command.error.isEmpty())
        command.exitStatus = 1;
    return command;
}

std::optional<int> answer(const CommandLine &command)
{
    if (!command.output.isEmpty()) {
        std::fputs(command.output.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!command.error.isEmpty())
        std::fputs(command.error.toLocal8Bit().constData(), stderr);
    return command.exitStatus;
}

std::optional<int> answerInfoOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return answer(readInfoOptions(arguments));
}

}  // namespace quizora
