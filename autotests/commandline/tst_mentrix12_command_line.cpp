// The player's command line: help and version, the one optional test file, and mistakes.
#include "player/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <unistd.h>

using commandline::CommandLine;

// Feeds argument lists to the two readings of the command line and compares the fields of the
// CommandLine they return. readInfoOptions() looks only for help and version, while
// readCommandLine() also yields the file or the mistake. Each _data slot fills a table, and the
// slot of the same name runs once per row, putting the program name in front of the row's
// arguments. An unset exitStatus means that the program goes on starting, a set one that it ends.
// Only the closed output test goes on to commandline::answer(), which turns a reading into the
// final status.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void infoOptions_data();
    void infoOptions();
    void infoOptionsToAClosedOutput();
    void file_data();
    void file();
    void dotDotAfterALink();
    void nameNotInUtf8();
    void mistakes_data();
    void mistakes();
};

// Only the start of each text is given, so the version number and the list of options can change
// without touching the rows.
void CommandLineTest::infoOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outputStart");

    QTest::newRow("--help") << QStringList{"--help"} << "Использование: mentrix12";
    QTest::newRow("-h") << QStringList{"-h"} << "Использование: mentrix12";
    QTest::newRow("-?") << QStringList{"-?"} << "Использование: mentrix12";
    QTest::newRow("--version") << QStringList{"--version"} << "mentrix12, версия ";
    QTest::newRow("-v") << QStringList{"-v"} << "mentrix12, версия ";
    // --version comes first here and help is still expected, so the order of the arguments must
    // not decide.
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << "Использование: ";
    // infoOptions() also requires an empty file for this row: x.tst is dropped once help is asked
    // for.
    QTest::newRow("help beside a file") << QStringList{"x.tst", "--help"} << "Использование: ";
    // The value "Fusion" stands as an argument of its own. Both readings get the pair unremoved
    // and must still reach -h, without reporting an error.
    QTest::newRow("help after a toolkit option") << QStringList{"-style", "Fusion", "-h"} << "Использование: ";
}

void CommandLineTest::infoOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outputStart);
    // QFETCH made a local copy, so the row itself stays as it was: {"-h"} is read as {"mentrix12",
    // "-h"}.
    arguments.prepend(QStringLiteral("mentrix12"));

    // Both readings answer them: the early one, without a display, and the full one.
    const commandline::ProgramTexts &texts = mentrix::playerTexts();
    for (const CommandLine &command :
         {commandline::readInfoOptions(arguments, texts), commandline::readCommandLine(arguments, texts)}) {
        QVERIFY2(command.output.startsWith(outputStart), qPrintable(command.output));
        QVERIFY(command.output.endsWith(QLatin1Char('\n')));
        QCOMPARE(command.exitStatus, std::optional<int>(0));
        QVERIFY(command.error.isEmpty());
        QVERIFY(command.file.isEmpty());
    }
}

// --help and --version whose output cannot be written (a pipe nobody reads any more): the
// program says so and ends with status 1.
void CommandLineTest::infoOptionsToAClosedOutput()
{
    // By default a write to a pipe without a reader kills the process with SIGPIPE. Ignored, the
    // signal gives way to a failed write that can be reported. The setting lasts for the rest of
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    QVERIFY(::pipe(ends) == 0);
    ::close(ends[0]);
    // Text that the test log has already buffered must leave before descriptor 1 is switched, or
    // it would be flushed into the dead pipe.
    std::fflush(stdout);
    // Keeps the real standard output open under another number, to be put back after the two
    // answers.
    const int saved = ::dup(1);
    QVERIFY(saved >= 0);
    ::dup2(ends[1], 1);
    ::close(ends[1]);
    const commandline::ProgramTexts &texts = mentrix::playerTexts();
    const std::optional<int> help = commandline::answer(commandline::readInfoOptions({QStringLiteral("mentrix12"), QStringLiteral("--help")}, texts));
    const std::optional<int> version = commandline::answer(commandline::readInfoOptions({QStringLiteral("mentrix12"), QStringLiteral("--version")}, texts));
    ::dup2(saved, 1);
    ::close(saved);
    // Compared only after descriptor 1 is restored: a failed QCOMPARE returns from the function at
    // once, which would skip the restoring and send its report to the pipe.
    QCOMPARE(help, std::optional<int>(1));
    QCOMPARE(version, std::optional<int>(1));
}

void CommandLineTest::file_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    // Taken at run time, since a relative name is resolved against whatever folder the test is
    // started in.
    const QString here = QDir::currentPath();
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("empty argument") << QStringList{QString()} << QString();
    QTest::newRow("absolute") << QStringList{"/srv/tests/love.tst"} << "/srv/tests/love.tst";
    QTest::newRow("relative to the working folder") << QStringList{"love.tst"} << here + "/love.tst";
    // "." drops out and "tests/.." cancels itself, which leaves /srv/tests/love.tst. Links make
    // ".." harder, see dotDotAfterALink().
    QTest::newRow("dot segments") << QStringList{"/srv/./tests/../tests/love.tst"} << "/srv/tests/love.tst";
    // The percent codes are UTF-8 bytes: %20 is a space, and %D1%82 is the one letter "т".
    QTest::newRow("file address") << QStringList{"file:///srv/my%20tests/%D1%82%D0%B5%D1%81%D1%82.tst"}
                                  << "/srv/my tests/тест.tst";
    QTest::newRow("Cyrillic name") << QStringList{"/srv/тесты/ревность.tst"} << "/srv/тесты/ревность.tst";
    QTest::newRow("any name, not only *.tst") << QStringList{"/srv/notes.txt"} << "/srv/notes.txt";
    // After "--" nothing is an option any more. file() checks the early reading too, which must
    // not print help for this row.
    QTest::newRow("a name that looks like an option, after --") << QStringList{"--", "--help"} << here + "/--help";
    QTest::newRow("a lone dash is a name") << QStringList{"-"} << here + "/-";
    QTest::newRow("a folder") << QStringList{"/srv/x.tst/"} << "/srv/x.tst";
}

void CommandLineTest::file()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    arguments.prepend(QStringLiteral("mentrix12"));

    const CommandLine command = commandline::readCommandLine(arguments, mentrix::playerTexts());
    QCOMPARE(command.file, file);
    // A file is only named, whether it exists or not: the program always starts.
    QCOMPARE(command.exitStatus, std::nullopt);
    QVERIFY(command.output.isEmpty());
    QVERIFY(command.error.isEmpty());
    QVERIFY(commandline::readInfoOptions(arguments, mentrix::playerTexts()).output.isEmpty());
}

// "linkdir/../t.tst" with linkdir a link to other/sub: the system opens other/t.tst, and
// so does the program, not ./t.tst beside the link.
void CommandLineTest::dotDotAfterALink()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other/sub")));
    // The system resolves a relative link target against the folder holding the link, so linkdir
    // leads to other/sub inside the temporary folder and linkdir/.. is other.
    QVERIFY(QFile::link(QStringLiteral("other/sub"), dir.filePath(QStringLiteral("linkdir"))));
    const CommandLine command = commandline::readCommandLine(
        {QStringLiteral("mentrix12"), dir.filePath(QStringLiteral("linkdir/../t.tst"))}, mentrix::playerTexts());
    // The temporary folder's own path may pass through links, hence its canonical form. t.tst is
    // never created, and canonicalFilePath() returns an empty string for a missing file, so the
    // tail is appended as text.
    QCOMPARE(command.file, QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/other/t.tst"));
}

// A name in Windows-1251 ("Тест.tst"): the toolkit's arguments lose its bytes, the raw
// command line keeps them; a UTF-8 name needs none.
void CommandLineTest::nameNotInUtf8()
{
    // As UTF-8 these bytes are malformed: \xd2 opens a two-byte sequence, but \xe5 cannot continue
    // one.
    QByteArray raw("/srv/tests/\xd2\xe5\xf1\xf2.tst");
    QByteArray utf8("/srv/tests/тест.tst");
    for (QByteArray *argument : {&raw, &utf8}) {
        char program[] = "mentrix12";
        // Shaped like the argv of main(): two entries and a closing null. The pointers lead into
        // the byte arrays, which outlive the call.
        char *argv[] = {program, argument->data(), nullptr};
        const CommandLine command = commandline::readCommandLine(
            {QStringLiteral("mentrix12"), QString::fromLocal8Bit(*argument)}, mentrix::playerTexts());
        // The raw name comes back without its folder. An empty result says that the decoded name
        // lost nothing.
        QCOMPARE(commandline::rawFileName(2, argv, command.file), argument == &raw ? QByteArray("\xd2\xe5\xf1\xf2.tst") : QByteArray());
    }
}

void CommandLineTest::mistakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown long option") << QStringList{"--frobnicate"}
                                         << "mentrix12: неизвестный параметр «--frobnicate»\n"
                                            "Справка: mentrix12 --help\n";
    QTest::newRow("unknown single-dash option") << QStringList{"-x", "love.tst"}
                                                << "mentrix12: неизвестный параметр «-x»\n"
                                                   "Справка: mentrix12 --help\n";
    // The message names the option alone, without "=love.tst".
    QTest::newRow("unknown option with a value") << QStringList{"--open=love.tst"}
                                                 << "mentrix12: неизвестный параметр «--open»\n"
                                                    "Справка: mentrix12 --help\n";
    QTest::newRow("two files") << QStringList{"a.tst", "b.tst"}
                               << "mentrix12: можно указать только один файл, а указано 2\n"
                                  "Справка: mentrix12 --help\n";
}

void CommandLineTest::mistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    arguments.prepend(QStringLiteral("mentrix12"));

    const CommandLine command = commandline::readCommandLine(arguments, mentrix::playerTexts());
    QCOMPARE(command.error, error);
    QCOMPARE(command.exitStatus, std::optional<int>(1));
    QVERIFY(command.output.isEmpty());
    QVERIFY(command.file.isEmpty());
    // The early reading leaves mistakes to the full one, which runs after the toolkit has
    // taken out its own options.
    const CommandLine early = commandline::readInfoOptions(arguments, mentrix::playerTexts());
    // Left unset even though the full reading of the same arguments gives 1, so startup is not cut
    // short here.
    QCOMPARE(early.exitStatus, std::nullopt);
    QVERIFY(early.error.isEmpty());
}

// Creates a QCoreApplication, so the suite runs without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_mentrix12_command_line.moc"
