// The catalogue's command line: help and version; any argument is a mistake.
#include "shell/CommandLine.h"

#include <QTest>

using commandline::CommandLine;

// Checks both readings of the catalogue's command line against one table. readings() runs once per
// row, puts the program name in front and compares the full reading with the row's columns. It
// then derives from the same row what the early reading must give: the same output, but no error
// and no failure status.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
};

void CommandLineTest::readings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");  // its first line
    QTest::addColumn<QString>("error");
    QTest::addColumn<std::optional<int>>("status");

    // Closes each error text, so the rows compare the whole message, hint included.
    const QString hint = QStringLiteral("Справка: quizora --help\n");
    // An unset status, unlike 0, means that the program goes on starting.
    QTest::newRow("nothing") << QStringList{} << QString() << QString() << std::optional<int>();
    QTest::newRow("--help") << QStringList{"--help"} << "Использование: quizora [параметры]" << QString()
                            << std::optional<int>(0);
    QTest::newRow("-h") << QStringList{"-h"} << "Использование: quizora [параметры]" << QString()
                        << std::optional<int>(0);
    // The macro must expand to a string literal, for the compiler joins it to the text before it.
    QTest::newRow("--version") << QStringList{"--version"} << "quizora, версия " QUIZORA_TEST_VERSION << QString()
                               << std::optional<int>(0);
    QTest::newRow("-v") << QStringList{"-v"} << "quizora, версия " QUIZORA_TEST_VERSION << QString()
                        << std::optional<int>(0);
    QTest::newRow("help wins over a mistake") << QStringList{"--frobnicate", "-h"} << "Использование: quizora [параметры]"
                                              << QString() << std::optional<int>(0);
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QString()
                                    << "quizora: неизвестный параметр «--frobnicate»\n" + hint << std::optional<int>(1);
    QTest::newRow("an argument") << QStringList{"love.tst"} << QString()
                                 << "quizora: лишний аргумент «love.tst»: программа не открывает файлов\n" + hint
                                 << std::optional<int>(1);
    // "--" turns --help into a plain argument, so it is refused like love.tst and neither reading
    // may print help.
    QTest::newRow("an argument after --") << QStringList{"--", "--help"} << QString()
                                          << "quizora: лишний аргумент «--help»: программа не открывает файлов\n" + hint
                                          << std::optional<int>(1);
}

void CommandLineTest::readings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(std::optional<int>, status);
    arguments.prepend(QStringLiteral("quizora"));

    const CommandLine command = commandline::readCommandLine(arguments, quizora::catalogueTexts());
    // Section 0 to 0 is the text before the first line break. It must match in full, and an empty
    // output gives an empty string.
    QCOMPARE(command.output.section(QLatin1Char('\n'), 0, 0), output);
    QCOMPARE(command.error, error);
    QCOMPARE(command.exitStatus, status);

    // The early reading, made before there is a display, answers help and version alone.
    const CommandLine early = commandline::readInfoOptions(arguments, quizora::catalogueTexts());
    // Here the whole texts are compared, not only their first lines.
    QCOMPARE(early.output, command.output);
    QVERIFY(early.error.isEmpty());
    // The status column cannot serve here: for --frobnicate it holds 1, while the early reading
    // must leave the status unset. A row with output expects 0, the others nothing.
    QCOMPARE(early.exitStatus, output.isEmpty() ? std::optional<int>() : std::optional<int>(0));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_quizora_command_line.moc"
