// The program as its users meet it: commands, options, exit statuses, what goes to stdout
// and what to stderr, files written and left alone, and the records as JSON.
#include "ToolFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <streambuf>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using fixtures::encode;
using fixtures::record;
using fixtures::result;

namespace {

// What a finished run of the program left: its exit status and both outputs, decoded from UTF-8.
// The status begins as -1, so a run that was cut off cannot pass for a success.
struct Run {
    int status = -1;  // -1 when the program was killed by a signal
    QString out;
    QString err;
};

// Limits the program runs under, as prlimit sets them; 0 for none.
struct Limits {
    rlim_t fileSize = 0;  // RLIMIT_FSIZE: writes beyond it fail
    rlim_t memory = 0;    // RLIMIT_AS: allocations beyond it fail
    bool discardOut = false;  // stdout goes nowhere, for commands that print a line per record
};

// A file of that size that takes no room on the disk: every byte reads as zero.
bool sparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// Counts line breaks, so an unfinished last line is not counted. It serves to bound the number of
// messages on stderr.
int lines(const QString &text) { return int(text.count(QLatin1Char('\n'))); }


}  // namespace

// Runs the built program as a separate process in a temporary folder that is made anew for each
// test and each row, so rows cannot see each other's files. One test is different: it calls
// runTool in this process to give it an output stream that fails.
class CliTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this by its name before each test function and, where there is a table, before
    // each row.
    void init();

    void helpAndVersion_data();
    void helpAndVersion();
    void helpListsEveryCommand_data();
    void helpListsEveryCommand();
    void helpAndVersionToAFullOutput_data();
    void helpAndVersionToAFullOutput();
    void usageErrors_data();
    void usageErrors();
    void buildWritesNextToTheSource();
    void buildWritesWhereAsked_data();
    void buildWritesWhereAsked();
    void buildErrorsLeaveTheOutputAlone();
    void buildRefusesToOverwriteItsSource();
    void outputIsItsOwnInput_data();
    void outputIsItsOwnInput();
    void outputsThatAreNotFiles_data();
    void outputsThatAreNotFiles();
    void longOutputNames_data();
    void longOutputNames();
    void fileSizeLimitThroughALink();
    void diagnosticsAreCounted_data();
    void diagnosticsAreCounted();
    void boundedMemory_data();
    void boundedMemory();
    void unreadableFiles_data();
    void unreadableFiles();
    void checkStatuses_data();
    void checkStatuses();
    void checkOfASource();
    void dumpStatuses();
    void dumpToAFile();
    void recordsAsJson();
    void webRefusesWhatCheckRefuses_data();
    void webRefusesWhatCheckRefuses();
    void webPageNamesAndOutputs();

private:
    // Starts the program, waits for its end and gathers what it left. Arguments go to it as they
    // are, with no shell between, so spaces and line breaks in them need no quoting.
    Run tool(const QStringList &arguments, const Limits &limits = {});
    QString path(const QString &name) const { return QDir(dir_->path()).filePath(name); }
    void put(const QString &name, const QByteArray &bytes);
    QByteArray get(const QString &name);

    // Owns the folder of the current row. When init puts a new one here, the old folder is deleted
    // with all that the previous row left in it.
    std::unique_ptr<QTemporaryDir> dir_;
};

void CliTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // A failure here keeps Qt Test from running the row at all, so nothing is written to a wrong
    // place.
    QVERIFY(dir_->isValid());
    // The two files are one test in its two forms: building test.tsts must give the bytes of
    // clean.tst, and dumping clean.tst the text of test.tsts. Many tests below compare against
    // this pair.
    put(QStringLiteral("test.tsts"), QByteArray(fixtures::kCleanTestSource));
    put(QStringLiteral("clean.tst"), fixtures::toBytes(encode(fixtures::cleanTest())));
}

Run CliTest::tool(const QStringList &arguments, const Limits &limits)
{
    QProcess process;
    // Names can then be given without a path, and messages repeat them as given, which lets the
    // expected texts be written out in full whatever the temporary folder is called.
    process.setWorkingDirectory(dir_->path());
    // The output is then not collected, and the out field stays empty; tests that set this look at
    // the status and stderr alone.
    if (limits.discardOut)
        process.setStandardOutputFile(QProcess::nullDevice());
    if (limits.fileSize || limits.memory) {
        // The modifier runs in the child after the fork and before the program starts, so the
        // limits bind the program and not this test. The limits are captured by value, and only
        // calls allowed at that point are made, which is why the way out is _exit and not exit.
        process.setChildProcessModifier([limits] {
            // The soft and the hard limit are the same, so the program cannot raise its own.
            const rlimit fileSize{limits.fileSize, limits.fileSize}, memory{limits.memory, limits.memory};
            // If a limit cannot be set the child ends with 99, a status no test expects, and the
            // program does not run without it.
            if ((limits.fileSize && ::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) || (limits.memory && ::setrlimit(RLIMIT_AS, &memory) != 0))
                ::_exit(99);
        });
    }
    process.start(QStringLiteral(TSTTOOL_PATH), arguments);
    Run run;
    // A guard against a hang only; nothing here measures time.
    if (!process.waitForFinished(60000)) {
        // The second wait collects the killed process; otherwise it would still be running when
        // the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        // Records the failure by hand, since QVERIFY returns no value and cannot be used in a
        // function that does. The test goes on with the status -1.
        QTest::qFail("tsttool did not finish", __FILE__, __LINE__);
        return run;
    }
    // An exit code means something only after a normal end; after a signal it is replaced by -1,
    // so a crash is not taken for an exit status.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// QVERIFY returns from this function only: a failed write marks the test as failed, but the test
// that called it goes on.
void CliTest::put(const QString &name, const QByteArray &bytes) { QVERIFY(fixtures::writeFile(path(name), bytes)); }

QByteArray CliTest::get(const QString &name) { return fixtures::readFile(path(name)); }

void CliTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("Использование:\n  tsttool build");
    // The option wins over the command: check has no file here, yet that is not reported and the
    // help is shown with status 0.
    QTest::newRow("-h after a command") << QStringList{QStringLiteral("check"), QStringLiteral("-h")}
                                        << QStringLiteral("Использование:\n  tsttool build");
    QTest::newRow("help") << QStringList{QStringLiteral("help")} << QStringLiteral("Использование:\n  tsttool build");
    // Only the major number is compared, so a later 1.x needs no change here.
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringLiteral("tsttool, версия 1.");
}

void CliTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    const Run run = tool(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(start), qPrintable(run.out));
    // Help that was asked for goes to stdout and leaves stderr empty; the usage shown after an
    // error goes the other way.
    QCOMPARE(run.err, QString());
    // The list of exit statuses is looked for in one row of the table only, the one whose
    // arguments hold --help.
    if (arguments.contains(QStringLiteral("--help")))
        QVERIFY(run.out.contains(QStringLiteral("Коды выхода: 0 — замечаний нет, 1 — есть предупреждения")));
}

void CliTest::helpListsEveryCommand_data()
{
    // The usage line of each command and its entry in the list of commands, whose texts all
    // begin in one column.
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("entry");
    // The spaces inside an entry are part of the comparison: the descriptions start in one column,
    // so a longer command that moves this column changes the expected text of all the rows.
    QTest::newRow("build") << QStringLiteral("  tsttool build ФАЙЛ.tsts [-o ФАЙЛ.tst]\n")
                           << QStringLiteral("  build ФАЙЛ.tsts [-o ФАЙЛ.tst]  собрать файл теста из исходного текста; без -o\n"
                                             "                                 он появится рядом, с расширением .tst\n");
    QTest::newRow("dump") << QStringLiteral("  tsttool dump ФАЙЛ.tst [-o ФАЙЛ.tsts]\n")
                          << QStringLiteral("  dump ФАЙЛ.tst [-o ФАЙЛ.tsts]   записать файл теста исходным текстом (без -o —\n");
    QTest::newRow("check") << QStringLiteral("  tsttool check ФАЙЛ\n")
                           << QStringLiteral("  check ФАЙЛ                     отчёт о тесте: заголовок, вопросы с ответами\n");
    QTest::newRow("records") << QStringLiteral("  tsttool records ФАЙЛ.tst\n")
                             << QStringLiteral("  records ФАЙЛ.tst               записи файла в JSON, по объекту на строку\n");
}

// Looks for a command in two places: its line at the top of the help and its entry in the list
// below. It runs once for each command in the table, so a missing one is named by its row.
void CliTest::helpListsEveryCommand()
{
    QFETCH(QString, usage);
    QFETCH(QString, entry);
    const Run help = tool({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.contains(usage), qPrintable(help.out));
    QVERIFY2(help.out.contains(entry), qPrintable(help.out));
    // A usage error shows the same usage lines.
    const Run error = tool({});
    // The program was started with no arguments, which is a usage error, so the lines are looked
    // for on stderr.
    QVERIFY2(error.err.contains(usage), qPrintable(error.err));
}

void CliTest::helpAndVersionToAFullOutput_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

// Output that the system refuses only when the buffer is handed on, as a full disk does with
// a buffered standard output: the failure is reported, not a clean end.
void CliTest::helpAndVersionToAFullOutput()
{
    QFETCH(QString, option);
    // A stream buffer that takes text but cannot pass it on. Writing succeeds as long as the text
    // fits in the 64 KiB of room; the flush then calls sync, whose -1 makes the stream go bad. A
    // program that looked at the stream only after writing and before flushing would notice
    // nothing.
    struct FullOutput : std::streambuf {
        char room[1 << 16];
        FullOutput() { setp(room, room + sizeof room); }
        int sync() override { return -1; }
        // Text beyond the room is refused at once, so a longer text fails as well, only earlier.
        int_type overflow(int_type) override { return traits_type::eof(); }
    } full;
    std::ostream out(&full);
    std::ostringstream err;
    // Called as a function, since this needs a stream of the test's own. The status must be 2:
    // help cut off by a full disk is not a success.
    QCOMPARE(tsttool::runTool({option.toStdString()}, out, err), 2);
    QCOMPARE(err.str(), std::string("tsttool: не удалось записать на стандартный вывод\n"));
}

void CliTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("nothing") << QStringList{} << QStringLiteral("tsttool: не указана команда");
    // The x belongs to -o as its value, so it is not taken for a command and the message is the
    // same as with no arguments.
    QTest::newRow("only an option") << QStringList{QStringLiteral("-o"), QStringLiteral("x")} << QStringLiteral("tsttool: не указана команда");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("compile"), QStringLiteral("test.tsts")}
                                     << QStringLiteral("tsttool: неизвестная команда «compile»");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("build"), QStringLiteral("-v"), QStringLiteral("test.tsts")}
                                    << QStringLiteral("tsttool: неизвестный параметр «-v»");
    QTest::newRow("no file") << QStringList{QStringLiteral("dump")} << QStringLiteral("tsttool: команде dump нужен файл");
    QTest::newRow("two files") << QStringList{QStringLiteral("check"), QStringLiteral("a.tst"), QStringLiteral("b.tst")}
                               << QStringLiteral("tsttool: команда check работает с одним файлом, а указано 2");
    QTest::newRow("-o without a name") << QStringList{QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o")}
                                       << QStringLiteral("tsttool: после -o нужно имя файла");
    QTest::newRow("--output= without a name")
        << QStringList{QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("--output=")}
        << QStringLiteral("tsttool: после --output нужно имя файла");
    // The second output is written together with its option, -ob.tst. It counts like the separate
    // form, and so the two are reported, not the last one taken.
    QTest::newRow("two outputs") << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("a.tst"),
                                                QStringLiteral("test.tsts"), QStringLiteral("-ob.tst")}
                                 << QStringLiteral("tsttool: параметр -o указан дважды");
    // check and records write to stdout and have no output file. The option is refused and not
    // ignored, as its user would otherwise look for a file that was never made.
    QTest::newRow("-o for check") << QStringList{QStringLiteral("check"), QStringLiteral("clean.tst"), QStringLiteral("-o"),
                                                 QStringLiteral("report.txt")}
                                  << QStringLiteral("tsttool: у команды check нет параметра -o: она пишет на стандартный вывод");
    // The long form --output= is reported as -o, the name under which the help gives it.
    QTest::newRow("-o for records") << QStringList{QStringLiteral("records"), QStringLiteral("clean.tst"),
                                                   QStringLiteral("--output=records.json")}
                                    << QStringLiteral("tsttool: у команды records нет параметра -o: она пишет на стандартный вывод");
}

void CliTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run run = tool(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Only the first line is compared in full, then the end of the text; the usage lines between
    // them are checked with the help.
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY2(run.err.endsWith(QStringLiteral("Справка: tsttool --help\n")), qPrintable(run.err));
    // Some rows name test.tsts correctly and go wrong elsewhere. The arguments must be judged
    // before any work is done, so no test.tst may appear beside it.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("test.tst"))));
}

void CliTest::buildWritesNextToTheSource()
{
    const Run run = tool({QStringLiteral("build"), QStringLiteral("test.tsts")});
    QCOMPARE(run.status, 0);
    // Both outputs must be empty; joined, they take one comparison, and whatever was printed is
    // shown when it fails.
    QCOMPARE(run.out + run.err, QString());
    QCOMPARE(get(QStringLiteral("test.tst")), get(QStringLiteral("clean.tst")));
    // A new file gets the usual permissions, not those of a temporary file.
    QVERIFY(QFileInfo(path(QStringLiteral("test.tst"))).permissions().testFlag(QFileDevice::ReadOther));
}

void CliTest::buildWritesWhereAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::newRow("-o FILE") << QStringList{QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o"), QStringLiteral("x.tst")}
                             << QStringLiteral("x.tst");
    // Options may stand before the command, and the first argument that is not an option is the
    // command.
    QTest::newRow("-oFILE first") << QStringList{QStringLiteral("-oy.tst"), QStringLiteral("build"), QStringLiteral("test.tsts")}
                                  << QStringLiteral("y.tst");
    QTest::newRow("--output FILE") << QStringList{QStringLiteral("build"), QStringLiteral("--output"), QStringLiteral("z.tst"),
                                                  QStringLiteral("test.tsts")}
                                   << QStringLiteral("z.tst");
    QTest::newRow("--output=FILE over an old file")
        << QStringList{QStringLiteral("build"), QStringLiteral("--output=clean.tst"), QStringLiteral("test.tsts")}
        << QStringLiteral("clean.tst");
    // After -- the arguments are names even when they begin with a dash, so -test.tsts is the
    // source here and not an unknown option.
    QTest::newRow("a source named like an option, after --")
        << QStringList{QStringLiteral("build"), QStringLiteral("-o"), QStringLiteral("w.tst"), QStringLiteral("--"), QStringLiteral("-test.tsts")}
        << QStringLiteral("w.tst");
}

void CliTest::buildWritesWhereAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    put(QStringLiteral("-test.tsts"), QByteArray(fixtures::kCleanTestSource));
    // The output exists before the run in all the rows, so each of them also shows that an old
    // file is replaced completely.
    put(output, "old");
    // Made from the fixture and not read from clean.tst, because one row writes over that very
    // file, and its content is «old» by now.
    const QByteArray expected = fixtures::toBytes(encode(fixtures::cleanTest()));
    const Run run = tool(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(get(output), expected);
    // With -o the usual place beside the source must stay empty.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("test.tst"))));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(QStringLiteral("^\\."))), QStringList());
}

void CliTest::buildErrorsLeaveTheOutputAlone()
{
    put(QStringLiteral("bad.tsts"), QByteArray(fixtures::kCleanTestSource).replace("  0: Нет", "  0 Нет").replace("от 2 до 3", "от 2 до 99999"));
    put(QStringLiteral("bad.tst"), "old");
    const Run run = tool({QStringLiteral("build"), QStringLiteral("bad.tsts")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("tsttool: bad.tsts:5:3: ошибка: ожидается ответ вида «2: Да» — число баллов, двоеточие и текст ответа\n"
                                     "tsttool: bad.tsts:14:19: ошибка: число 99999 не помещается в файл: допустимы числа от -32768 до 32767\n"));
    // The output beside the source is named bad.tst and held «old» before the run. A source with
    // errors must not cost its author the last test that was built.
    QCOMPARE(get(QStringLiteral("bad.tst")), QByteArray("old"));

    // A folder that does not exist: the error names the output.
    const Run missing = tool({QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o"), QStringLiteral("no/such/x.tst")});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.err, QStringLiteral("tsttool: no/such/x.tst: ошибка: нет такой папки\n"));
}

// The source already ends in .tst, so the file that build would write by default is the source
// itself. It has to refuse and ask for -o, and the bytes must be the same afterwards.
void CliTest::buildRefusesToOverwriteItsSource()
{
    const QByteArray before = get(QStringLiteral("clean.tst"));
    const Run run = tool({QStringLiteral("build"), QStringLiteral("clean.tst")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("tsttool: исходный текст «clean.tst» назван как файл теста; укажите в -o, куда собрать тест\n")),
             qPrintable(run.err));
    QCOMPARE(get(QStringLiteral("clean.tst")), before);
}

// The output is the input under the same name, a longer path, a symbolic link or a hard link.
// Comparing names would catch only the first, so the program has to find out whether both lead to
// one file. The message still shows the name as it was given.
void CliTest::outputIsItsOwnInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    const QString source = QStringLiteral("test.tsts"), test = QStringLiteral("clean.tst");
    const QString ofSource = QStringLiteral(" — это тот же файл, что и исходный текст «test.tsts»: собранный тест записался бы на его "
                                            "место; укажите в -o другой файл");
    const QString ofTest = QStringLiteral(" — это тот же файл, что и «clean.tst»: исходный текст записался бы на место файла теста; "
                                          "укажите в -o другой файл");
    QTest::newRow("build -o the source") << QStringList{"build", source, "-o", source} << "tsttool: «test.tsts»" + ofSource;
    QTest::newRow("build -o the source spelled otherwise")
        << QStringList{"build", source, "-o", "./sub/../test.tsts"} << "tsttool: «./sub/../test.tsts»" + ofSource;
    QTest::newRow("build -o a link to the source") << QStringList{"build", source, "-o", "source-link.tst"}
                                                   << "tsttool: «source-link.tst»" + ofSource;
    // A hard link has nothing to resolve: both names are equal and belong to one file, which can
    // be told only by the identity of the file.
    QTest::newRow("build -o a hard link to the source") << QStringList{"build", source, "-o", "source-hard.tst"}
                                                        << "tsttool: «source-hard.tst»" + ofSource;
    QTest::newRow("dump -o the test") << QStringList{"dump", test, "-o", test} << "tsttool: «clean.tst»" + ofTest;
    QTest::newRow("dump -o a link to the test") << QStringList{"dump", test, "-o", "test-link.tsts"}
                                                << "tsttool: «test-link.tsts»" + ofTest;
}

void CliTest::outputIsItsOwnInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    // The folder must exist, because the system resolves ./sub/../test.tsts step by step and would
    // fail at a missing sub.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
    // The link holds a bare name, which is resolved from the folder of the link; both are in the
    // same one.
    QVERIFY(QFile::link(QStringLiteral("test.tsts"), path(QStringLiteral("source-link.tst"))));
    // QFile::link makes symbolic links on Unix, so the hard link needs the system call and a name
    // in the encoding of the file system.
    QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("test.tsts"))).constData(),
                    QFile::encodeName(path(QStringLiteral("source-hard.tst"))).constData()),
             0);
    QVERIFY(QFile::link(QStringLiteral("clean.tst"), path(QStringLiteral("test-link.tsts"))));
    // Read before the run, so that a change to either file shows, whichever of the two the row is
    // about.
    const QByteArray source = get(QStringLiteral("test.tsts")), test = get(QStringLiteral("clean.tst"));
    const Run run = tool(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), firstLine);
    // The author's files are as they were, and the links are still links.
    QCOMPARE(get(QStringLiteral("test.tsts")), source);
    QCOMPARE(get(QStringLiteral("clean.tst")), test);
    // Replacing a file by renaming another over it would turn a link into a plain file, with its
    // target untouched; comparing the contents alone would not show that.
    QVERIFY(QFileInfo(path(QStringLiteral("source-link.tst"))).isSymLink());
    QVERIFY(QFileInfo(path(QStringLiteral("test-link.tsts"))).isSymLink());
}

// Outputs that exist but cannot hold a test: a FIFO, a link to one, a device, a folder and a link
// that leads to itself. For the first three kinds the message is the same; a folder and a loop
// have their own.
void CliTest::outputsThatAreNotFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    const QString notRegular = QStringLiteral("ошибка: это не обычный файл (канал, устройство или сокет), в него tsttool не пишет\n");
    QTest::newRow("build -o a FIFO") << QStringList{"build", "test.tsts", "-o", "fifo.tst"} << "tsttool: fifo.tst: " + notRegular;
    QTest::newRow("dump -o a FIFO") << QStringList{"dump", "clean.tst", "-o", "fifo.tst"} << "tsttool: fifo.tst: " + notRegular;
    QTest::newRow("build -o a link to a FIFO") << QStringList{"build", "test.tsts", "-o", "fifo-link.tst"}
                                               << "tsttool: fifo-link.tst: " + notRegular;
    QTest::newRow("build -o a device") << QStringList{"build", "test.tsts", "-o", "device.tst"} << "tsttool: device.tst: " + notRegular;
    QTest::newRow("build -o a folder") << QStringList{"build", "test.tsts", "-o", "folder.tst"}
                                       << QStringLiteral("tsttool: folder.tst: ошибка: это папка, а не файл\n");
    QTest::newRow("build -o a link to itself") << QStringList{"build", "test.tsts", "-o", "loop.tst"}
                                               << QStringLiteral("tsttool: loop.tst: ошибка: слишком много символических ссылок подряд "
                                                                 "(возможно, ссылка указывает сама на себя)\n");
}

// All the objects are made for each row, and then one of them is the output. The folder must look
// the same after the run as before it.
void CliTest::outputsThatAreNotFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.tst"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("fifo.tst"), path(QStringLiteral("fifo-link.tst"))));
    // The target of the link is its own name, so following it never ends and the system gives up
    // with an error.
    QVERIFY(QFile::link(QStringLiteral("loop.tst"), path(QStringLiteral("loop.tst"))));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.tst")));
    QVERIFY(fixtures::makeDevice(path(QStringLiteral("device.tst"))));
    // Without the System flag QDir leaves out FIFOs, devices and links that lead nowhere, and the
    // comparison below would miss just the objects this test is about.
    const QStringList before = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    struct stat device {};
    // lstat looks at the name itself and does not follow a link. If the fixture is a link to a
    // device, the type kept here is that of the link.
    QCOMPARE(::lstat(QFile::encodeName(path(QStringLiteral("device.tst"))).constData(), &device), 0);
    // Refused at once: nothing waits for a reader at the other end of the FIFO.
    const Run run = tool(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, err);
    // The same list of names means that no temporary file was left and nothing was removed. It
    // does not show what the names stand for, which is why the type of the device is compared as
    // well.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(path(QStringLiteral("device.tst"))).constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, device.st_mode & S_IFMT);  // still what it was, not a file renamed over it
}

void CliTest::longOutputNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("length");  // of the output's name, in bytes
    // 255 bytes is the longest name that common Linux file systems allow. A temporary name made by
    // adding a few letters to the output's own would pass at 247 and fail further on, so the rows
    // come close to the limit and then meet it.
    for (const int length : {247, 248, 251, 255}) {
        QTest::newRow(qPrintable(QStringLiteral("build, %1 bytes").arg(length))) << QStringLiteral("build") << length;
        QTest::newRow(qPrintable(QStringLiteral("dump, %1 bytes").arg(length))) << QStringLiteral("dump") << length;
    }
    // Two bytes a letter: 125 Cyrillic letters and ".tst" make 254 bytes.
    QTest::newRow("build, Cyrillic, 254 bytes") << QStringLiteral("build") << -254;
}

void CliTest::longOutputNames()
{
    QFETCH(QString, command);
    QFETCH(int, length);
    // A negative length asks for Cyrillic letters of two bytes each: -254 gives (254 - 4) / 2 =
    // 125 letters and the four bytes of «.tst». A positive one asks for Latin letters, one byte
    // each.
    const QString name = length > 0 ? QString(length - 4, QLatin1Char('x')) + QStringLiteral(".tst")
                                    : QString((-length - 4) / 2, QChar(0x0436)) + QStringLiteral(".tst");
    // The limit counts bytes of the encoded name, so a test running under another encoding would
    // check something else; it stops here then.
    QCOMPARE(QFile::encodeName(name).size(), qAbs(length));
    put(name, "old");
    const Run run = command == QLatin1String("build") ? tool({command, QStringLiteral("test.tsts"), QStringLiteral("-o"), name})
                                                      : tool({command, QStringLiteral("clean.tst"), QStringLiteral("-o"), name});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Both commands work from the same pair of files, so what each should write is the other file
    // of the pair.
    QCOMPARE(get(name), command == QLatin1String("build") ? get(QStringLiteral("clean.tst")) : QByteArray(fixtures::kCleanTestSource));
    // A third name is the output, so a fourth would be a temporary file left behind. Hidden files
    // are counted too.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // the source, the test and the output
}

void CliTest::fileSizeLimitThroughALink()
{
    // A write that fails half way (here beyond the file size limit) leaves the file a link
    // leads to as it was, and the link a link; the program is not killed by the limit.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("tests")));
    // The old file is 8000 bytes long, twice the size of the new one, so a partial write over it
    // could not go unnoticed.
    put(QStringLiteral("tests/old.tst"), get(QStringLiteral("clean.tst")).repeated(2));
    QVERIFY(QFile::link(QStringLiteral("tests/old.tst"), path(QStringLiteral("link.tst"))));
    const QByteArray before = get(QStringLiteral("tests/old.tst"));
    Limits limits;
    // Less than the five records of 800 bytes need, so the write breaks off after it has begun.
    limits.fileSize = 3000;  // the built test has 4000 bytes
    const Run run = tool({QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o"), QStringLiteral("link.tst")}, limits);
    QCOMPARE(run.status, 2);
    // By default the system kills a process that passes this limit. A status of 2 with a message
    // in words shows that the program has dealt with the signal and reports the failed write. The
    // name in the message is that of the link, as the user gave it.
    QCOMPARE(run.err, QStringLiteral("tsttool: link.tst: ошибка: не удалось записать: файл превысил допустимый размер\n"));
    QCOMPARE(get(QStringLiteral("tests/old.tst")), before);
    QVERIFY(QFileInfo(path(QStringLiteral("link.tst"))).isSymLink());
    // The folder the link leads to holds the old file alone, so what was written before the
    // failure has been removed.
    QCOMPARE(QDir(path(QStringLiteral("tests"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("old.tst")});

    // Without the limit the build replaces the file the link leads to.
    const Run again = tool({QStringLiteral("build"), QStringLiteral("test.tsts"), QStringLiteral("-o"), QStringLiteral("link.tst")});
    QCOMPARE(again.status, 0);
    QCOMPARE(get(QStringLiteral("tests/old.tst")), get(QStringLiteral("clean.tst")));
    QVERIFY(QFileInfo(path(QStringLiteral("link.tst"))).isSymLink());
}

// Each file holds 500 faults. The first 100 messages are shown and one line more gives the 400
// left out together with the totals for errors and warnings.
void CliTest::diagnosticsAreCounted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("first");  // the first line on stderr
    QTest::addColumn<QString>("last");   // the one that counts the rest
    const QString garbage = QStringLiteral("ошибка: непонятная строка: после заголовка ожидается вопрос — строка «Вопрос: …»");
    QTest::newRow("check of a source") << QStringList{"check", "garbage.tsts"} << "tsttool: garbage.tsts:3:1: " + garbage
                                       << QStringLiteral("tsttool: garbage.tsts: не показано замечаний: 400 (всего ошибок: 500, предупреждений: 0)");
    QTest::newRow("build of a source") << QStringList{"build", "garbage.tsts", "-o", "out.tst"} << "tsttool: garbage.tsts:3:1: " + garbage
                                       << QStringLiteral("tsttool: garbage.tsts: не показано замечаний: 400 (всего ошибок: 500, предупреждений: 0)");
    const QString damaged = QStringLiteral("tsttool: damaged.tst: запись 1: ошибка: ");
    QTest::newRow("records of a test") << QStringList{"records", "damaged.tst"}
                                       << damaged + QStringLiteral("запись повреждена: поле Text выходит за её 800 байт")
                                       << QStringLiteral("tsttool: damaged.tst: не показано замечаний: 400 (всего ошибок: 500, предупреждений: 0)");
    // dump puts a damaged record into the source as an empty one, and its message says so; records
    // has the same fault to tell without that ending.
    QTest::newRow("dump of a test") << QStringList{"dump", "damaged.tst", "-o", "out.tsts"}
                                    << damaged + QStringLiteral("запись повреждена: поле Text выходит за её 800 байт; в исходном тексте она записана пустой")
                                    << QStringLiteral("tsttool: damaged.tst: не показано замечаний: 400 (всего ошибок: 500, предупреждений: 0)");
    QTest::newRow("check of a test") << QStringList{"check", "damaged.tst"}
                                     << damaged + QStringLiteral("заголовок: запись повреждена — длина текста поля Text выходит за пределы "
                                                                 "записи (800 байт); плеер сочтёт файл повреждённым")
                                     << QStringLiteral("tsttool: damaged.tst: не показано замечаний: 400 (всего ошибок: 500, предупреждений: 0)");
}

void CliTest::diagnosticsAreCounted()
{
    // A file of garbage makes a screenful of messages and one line that counts the rest.
    QFETCH(QStringList, arguments);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QByteArray garbage = "Тест: мусор\n\n";
    for (int i = 0; i < 500; ++i)
        garbage += "мусор " + QByteArray::number(i) + "\n";
    put(QStringLiteral("garbage.tsts"), garbage);
    put(QStringLiteral("damaged.tst"), QByteArray(500 * 800, '\xff'));  // each record's text longer than the record
    // No limits are set, only the output is thrown away: records would print a line for each of
    // the 500 records, and nothing here reads them.
    const Run run = tool(arguments, Limits{0, 0, true});
    QCOMPARE(run.status, 2);
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 100 messages and the line that counts the rest. Empty parts are skipped, so the line break
    // at the end adds nothing.
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines.last(), last);
    // Only build names out.tst as its output, and with errors it must not write it. The dump row
    // writes to out.tsts, which is not looked at here.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.tst"))));
}

void CliTest::boundedMemory_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastLine");  // the last on stderr
    // 600,000 records of zeros: each a result without text and with an empty range.
    const QString counted = QStringLiteral("tsttool: big.tst: не показано замечаний: 1199903 (всего ошибок: 0, предупреждений: 1200003)");
    // A record of zeros is not a damaged one, so records and dump have nothing to say and end with
    // 0. Only check finds fault with the content.
    QTest::newRow("records") << QStringList{"records", "big.tst"} << 0 << QString();
    // The 599,998 results give two warnings each, 1,199,996. Seven more come from the rest: the
    // empty heading, no questions in the header, Count = 0 in the question, its missing text, two
    // empty answers, and the total 0 without a result. That makes 1,200,003, of which 100 are
    // shown.
    QTest::newRow("check") << QStringList{"check", "big.tst"} << 1 << counted;
    QTest::newRow("dump") << QStringList{"dump", "big.tst"} << 0 << QString();
    QTest::newRow("dump -o") << QStringList{"dump", "big.tst", "-o", "big.tsts"} << 0 << QString();
    // check reads a source whole: one too large for the memory is told of in words. build
    // reads it a block at a time, and finds in it what is wrong within the limit.
    QTest::newRow("check of a source larger than the memory")
        << QStringList{"check", "big.tsts"} << 2 << QStringLiteral("tsttool: не хватает памяти, работа прервана");
    // The output is the existing clean.tst, and the comparison at the end of the test makes sure
    // that the failed build has left it alone.
    QTest::newRow("build of a source larger than the memory")
        << QStringList{"build", "big.tsts", "-o", "clean.tst"} << 2
        << QStringLiteral("tsttool: big.tsts:1:1: ошибка: в файле нет теста: он начинается со строки «Тест: …» с заголовком");
}

void CliTest::boundedMemory()
{
    // Test files are read record by record: one of 480 MB goes through in the memory of a few
    // records, far below the limit set here.
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, lastLine);
#ifdef TSTTOOL_SANITIZED
    // Under that build the program could fail at its start for want of address space, which would
    // say nothing about how it reads files.
    QSKIP("the address sanitizer takes more address space than the limit set here");
#endif
    QVERIFY(sparse(path(QStringLiteral("big.tst")), 600000LL * 800));
    // dump -o writes big.tsts itself, so the file is not made beforehand for that command.
    if (arguments.first() != QLatin1String("dump"))
        QVERIFY(sparse(path(QStringLiteral("big.tsts")), 480LL * 1000 * 1000));
    const QByteArray test = get(QStringLiteral("clean.tst"));
    Limits limits;
    // A third of the file's 480 MB at most, so a command that loads a whole test file cannot end
    // with the expected status.
    limits.memory = 160 * 1024 * 1024;
    // The text printed for 600,000 records would otherwise be gathered in the memory of this test.
    limits.discardOut = true;
    const Run run = tool(arguments, limits);
    QCOMPARE(run.status, status);
    // The output ends with a line break, so the last section is empty and the last line is the one
    // before it. When stderr is empty this gives an empty string, as the quiet rows expect.
    QCOMPARE(run.err.section(QLatin1Char('\n'), -2, -2), lastLine);
    // 100 messages and one that counts the others, however large the file is. On failure only the
    // beginning is printed.
    QVERIFY2(lines(run.err) <= 101, qPrintable(run.err.left(2000)));
    QCOMPARE(get(QStringLiteral("clean.tst")), test);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("new.tst"))));
}

// Each of the four commands meets each of the problems, so all of them must tell of an unreadable
// file in the same words.
void CliTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");  // as the message shows the name
    QTest::addColumn<QString>("problem");
    for (const char *command : {"build", "dump", "check", "records"}) {
        // Begins a row named after the command and the problem, fills in the first column and
        // hands the row back, so that the call can be followed by the remaining three cells. It
        // returns a pointer because a lambda without a declared result type would return a copy.
        const auto row = [command](const char *what) {
            QTestData &data = QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command), QLatin1String(what))));
            data << QString::fromLatin1(command);
            return &data;
        };
        *row("missing") << QStringLiteral("missing.tst") << QStringLiteral("missing.tst") << QStringLiteral("нет такого файла");
        *row("folder") << QStringLiteral("folder.tst") << QStringLiteral("folder.tst") << QStringLiteral("это папка, а не файл");
        *row("FIFO") << QStringLiteral("fifo.tst") << QStringLiteral("fifo.tst")
                     << QStringLiteral("это не обычный файл (канал, устройство или сокет)");
        *row("link to itself") << QStringLiteral("loop.tst") << QStringLiteral("loop.tst")
                               << QStringLiteral("слишком много символических ссылок подряд (возможно, ссылка указывает сама на себя)");
        // A name can forge neither a line of its own nor a terminal code.
        *row("control characters in the name") << QStringLiteral("a\nb\x1b[31m\r.tst") << QStringLiteral("a\\nb\\x1b[31m\\r.tst")
                                               << QStringLiteral("нет такого файла");
    }
}

void CliTest::unreadableFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, problem);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.tst")));
    // Opening a FIFO for reading waits until someone opens it for writing, and here no one does. A
    // program that opened it in the plain way would hang until the time limit of tool.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.tst"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("loop.tst"), path(QStringLiteral("loop.tst"))));
    // The names end in .tst, and build without -o refuses such a source for its name alone. The
    // output is given so that it gets as far as reading the file.
    const QStringList arguments = command == QLatin1String("build")
                                      ? QStringList{command, name, QStringLiteral("-o"), QStringLiteral("out.tst")}
                                      : QStringList{command, name};
    const Run run = tool(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // The message has one line and nothing more: an unreadable file is not a usage error, so the
    // usage is not shown. Both values go into one call of arg, which keeps a percent sign in the
    // first from being taken for a place of the second.
    QCOMPARE(run.err, QStringLiteral("tsttool: %1: ошибка: %2\n").arg(shown, problem));
}

void CliTest::checkStatuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("clean") << fixtures::toBytes(encode(fixtures::cleanTest())) << 0 << QString();
    std::vector<mentrix::TstRecord> records = fixtures::cleanTest();
    // The range now holds 3 alone. Together with the first result, 0 to 1, this leaves the total 2
    // without one, and as the answers do reach it, the warning is told for the file.
    records[4] = result(3, 4, {"Много"});
    // answers counts from zero, so this empties the second answer of the first question, which the
    // message calls «ответ 2».
    records[1].answers[1].clear();
    QTest::newRow("warnings") << fixtures::toBytes(encode(records)) << 1
                              << QStringLiteral("tsttool: file.tst: запись 2: предупреждение: вопрос 1, ответ 2: пустой\n"
                                                "tsttool: file.tst: предупреждение: сумму 2 можно набрать ответами, но ни один "
                                                "результат к ней не подходит, и плеер не покажет результата\n");
    std::string damaged = encode(fixtures::cleanTest());
    // Replaces the fifth record, the second result, so the heading and the questions can still be
    // reported.
    damaged.replace(4 * 800, 800, fixtures::damagedRecord());
    QTest::newRow("damaged") << fixtures::toBytes(damaged) << 2
                             << QStringLiteral("tsttool: file.tst: запись 5: ошибка: результат 2: запись повреждена — длина текста "
                                               "поля Answer2 выходит за пределы записи (800 байт); плеер сочтёт файл повреждённым\n");
}

void CliTest::checkStatuses()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, err);
    put(QStringLiteral("file.tst"), file);
    const Run run = tool({QStringLiteral("check"), QStringLiteral("file.tst")});
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, err);
    // The report goes to stdout whatever the status, even with a damaged record; the messages go
    // to stderr, so the two can be sent to different places.
    QVERIFY2(run.out.startsWith(QStringLiteral("Заголовок: «Проверка»\nВопросов: 2 (записи 2–3)\n")), qPrintable(run.out));
}

// The status column is what web is to return. For an empty file that is 2 although check gives 1;
// in the other rows both commands agree.
void CliTest::webRefusesWhatCheckRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::newRow("clean") << "file.tst" << fixtures::toBytes(encode(fixtures::cleanTest())) << 0;
    std::vector<mentrix::TstRecord> records = fixtures::cleanTest();
    records[1].answers[1].clear();
    QTest::newRow("warnings") << "file.tst" << fixtures::toBytes(encode(records)) << 1;
    std::string damaged = encode(fixtures::cleanTest());
    damaged.replace(4 * 800, 800, fixtures::damagedRecord());
    QTest::newRow("damaged result") << "file.tst" << fixtures::toBytes(damaged) << 2;
    // Encoded afresh, since the previous row has damaged the last record and this one is to have a
    // fault in the header alone.
    damaged = encode(fixtures::cleanTest());
    damaged.replace(0, 800, fixtures::damagedRecord());
    QTest::newRow("damaged header") << "file.tst" << fixtures::toBytes(damaged) << 2;
    QTest::newRow("empty") << "file.tst" << QByteArray() << 2;
    QTest::newRow("source") << "file.tsts" << QByteArray(fixtures::kCleanTestSource) << 0;
    QTest::newRow("source with errors") << "file.tsts" << QByteArray("Вопрос: где заголовок?\n 1: а\n 0: б\n") << 2;
}

// A file check finds errors in gets the same messages and status from web, and no page; an
// empty one, of which check only warns, is refused after check's warning.
void CliTest::webRefusesWhatCheckRefuses()
{
#ifndef TSTTOOL_WEB_PAGES
    QSKIP("this build makes no web pages (no em++)");
#endif
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    put(name, file);
    // What check says about the same file is used as the expected text for web, so the wording is
    // not repeated here and the two cannot drift apart.
    const Run checked = tool({QStringLiteral("check"), name});
    const Run made = tool({QStringLiteral("web"), name, QStringLiteral("-o"), QStringLiteral("page.html")});
    QCOMPARE(made.status, status);
    QCOMPARE(made.out, QString());
    if (file.isEmpty()) {
        QCOMPARE(checked.status, 1);
        QCOMPARE(made.err, checked.err + QStringLiteral("tsttool: file.tst: ошибка: пустой файл не публикуется: в нём нет ни заголовка, ни вопросов\n"));
    } else {
        // Compares the commands with each other as well as with the table, so a wrong status that
        // both shared would still be caught above.
        QCOMPARE(made.status, checked.status);
        QCOMPARE(made.err, checked.err);
    }
    // Warnings do not stop a page from being made; only errors do. A refused file must not leave
    // even a partial page.
    if (status == 2) {
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("page.html"))));
        return;
    }
    const QByteArray page = get(QStringLiteral("page.html"));
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none';"));
    // The page carries the bytes the player would read: the file, or the one its source builds.
    const QByteArray open = "id=\"test-file\">";
    // The position just after the opening tag. If the tag is missing, indexOf gives -1 and the sum
    // is one less than the length of the tag, which the next check turns into a failure.
    const qsizetype from = page.indexOf(open) + open.size();
    QVERIFY(from > open.size());
    // Base64 has no «<» among its characters, so the data reach exactly to the next tag.
    const QByteArray carried = QByteArray::fromBase64(page.mid(from, page.indexOf('<', from) - from));
    // The name file.tsts does not end in .tst, so for the source the page must carry the built
    // test, which is the same as clean.tst.
    QCOMPARE(carried, name.endsWith(QStringLiteral(".tst")) ? file : get(QStringLiteral("clean.tst")));
}

void CliTest::webPageNamesAndOutputs()
{
#ifndef TSTTOOL_WEB_PAGES
    QSKIP("this build makes no web pages (no em++)");
#endif
    // Without -o the page goes beside the file, named after it.
    Run run = tool({QStringLiteral("web"), QStringLiteral("clean.tst")});
    // Overwriting a file happens only by name or by link, and the default name clean.html is
    // neither, so this run needs no -o.
    QCOMPARE(run.status, 0);
    QVERIFY(get(QStringLiteral("clean.html")).startsWith("<!DOCTYPE html>"));
    // The page never replaces the test it is made of, by any name.
    const QByteArray clean = get(QStringLiteral("clean.tst"));
    // The link has the extension of a page and leads to the test, so its name gives no hint that
    // writing there would destroy the source of the page.
    QVERIFY(QFile::link(path(QStringLiteral("clean.tst")), path(QStringLiteral("link.html"))));
    // The same name, another spelling of it, and a link: all three lead to the one file the page
    // is made of. Each run must fail and leave its bytes as they were.
    for (const QString &output : {QStringLiteral("clean.tst"), QStringLiteral("./clean.tst"), QStringLiteral("link.html")}) {
        run = tool({QStringLiteral("web"), QStringLiteral("clean.tst"), QStringLiteral("-o"), output});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("страница записалась бы на место теста")), qPrintable(run.err));
        QCOMPARE(get(QStringLiteral("clean.tst")), clean);
    }
}

void CliTest::checkOfASource()
{
    // A name without ".tst" is read as a source; the warnings then name lines and columns.
    put(QStringLiteral("warn.txt"), QByteArray(fixtures::kCleanTestSource).replace("  0: Нет", "  0:"));
    Run run = tool({QStringLiteral("check"), QStringLiteral("warn.txt")});
    QCOMPARE(run.status, 1);
    // Nothing follows the colon, so the empty answer is told at the place where its text would
    // begin: two spaces, «0» and «:» take four columns, and that makes it column 5.
    QCOMPARE(run.err, QStringLiteral("tsttool: warn.txt:5:5: предупреждение: вопрос 1, ответ 2: пустой\n"));
    QVERIFY(run.out.contains(QStringLiteral("Вопрос 1 (запись 2): «Первый вопрос?»")));

    put(QStringLiteral("broken.tsts"), "Вопрос: где заголовок?\n 1: а\n 0: б\n");
    run = tool({QStringLiteral("check"), QStringLiteral("broken.tsts")});
    QCOMPARE(run.status, 2);
    // A source with errors gives no records to report on, so stdout stays empty. This differs from
    // a damaged test file, whose report is printed along with the error.
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("tsttool: broken.tsts:1:1: ошибка: тест начинается со строки «Тест: …»")),
             qPrintable(run.err));

    // ".TST" in capitals is a test file too: this source is not one, and checks as damaged.
    put(QStringLiteral("source.TST"), QByteArray(fixtures::kCleanTestSource));
    // Read as a test file, the text of the source gives a length that goes beyond the record, so
    // the header is told as damaged. Read as a source it would have been found in order, so the
    // error shows which way was taken.
    run = tool({QStringLiteral("check"), QStringLiteral("source.TST")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QStringLiteral(": ошибка: заголовок: запись повреждена")), qPrintable(run.err));
}

void CliTest::dumpStatuses()
{
    Run run = tool({QStringLiteral("dump"), QStringLiteral("clean.tst")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // The text must come back exactly, comments and spacing included, so the fixture has to be
    // written in the form that dump itself produces.
    QCOMPARE(run.out, QString::fromUtf8(fixtures::kCleanTestSource));

    const QByteArray clean = get(QStringLiteral("clean.tst"));
    // Cuts ten bytes off the last record, which leaves 790.
    put(QStringLiteral("cut.tst"), clean.left(clean.size() - 10));
    run = tool({QStringLiteral("dump"), QStringLiteral("cut.tst")});
    // dump can give a warning and still do its work: 1 stands for output that is complete but
    // worth a look.
    QCOMPARE(run.status, 1);
    // The bytes cut off were zeros and are read as zeros, so the text does not change; only the
    // size of a rebuilt file would differ, as the message says.
    QCOMPARE(run.out, QString::fromUtf8(fixtures::kCleanTestSource));
    QCOMPARE(run.err, QStringLiteral("tsttool: cut.tst: запись 5: предупреждение: запись обрезана концом файла: в ней 790 байт из 800, "
                                     "недостающие прочитаны как нули, и собранный файл будет на 10 байт длиннее\n"));

    std::string damaged = clean.toStdString();
    damaged.replace(0, 800, fixtures::damagedRecord());
    put(QStringLiteral("damaged.tst"), fixtures::toBytes(damaged));
    run = tool({QStringLiteral("dump"), QStringLiteral("damaged.tst")});
    // An error, yet the rest of the file is written out, with a remark in place of the lost
    // record, so that its author can save what is left.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.startsWith(QStringLiteral("# Запись 1 повреждена и записана здесь пустой.\nТест:\n@Count: 0\n")), qPrintable(run.out));
    QCOMPARE(run.err, QStringLiteral("tsttool: damaged.tst: запись 1: ошибка: запись повреждена: поле Answer2 выходит за её 800 байт; в "
                                     "исходном тексте она записана пустой\n"));
}

void CliTest::dumpToAFile()
{
    const Run run = tool({QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("back.tsts"), QStringLiteral("clean.tst")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out + run.err, QString());
    QCOMPARE(get(QStringLiteral("back.tsts")), QByteArray(fixtures::kCleanTestSource));
    // Builds the dumped text again, without -o, and so gets back.tst beside it. The bytes must
    // equal the file that was dumped: nothing may be lost on the way there and back.
    const Run again = tool({QStringLiteral("build"), QStringLiteral("back.tsts")});
    QCOMPARE(again.status, 0);
    QCOMPARE(get(QStringLiteral("back.tst")), get(QStringLiteral("clean.tst")));
}

void CliTest::recordsAsJson()
{
    // Puts in one record what JSON has to escape: quotes, a backslash, a line break and control
    // characters, one of them from beyond ASCII. The count is negative, the scores include both
    // ends of their range, and empty answers stand between filled ones.
    const mentrix::TstRecord odd = record("\"кавычки\" и \\ черта\n\x01\xC2\x98", -5, {"а", "", "", "д"}, {-32768, 32767, 0, -1});
    // 1 the header, 2 the odd record, 3 damaged, 4 a result, 5 the odd record cut short.
    const std::string bytes = encode({record("Заголовок", 1), odd}) + fixtures::damagedRecord()
                              + encode({result(0, 1, {"итог"})}) + encode({odd}).substr(0, 300);
    put(QStringLiteral("odd.tst"), fixtures::toBytes(bytes));

    const Run run = tool({QStringLiteral("records"), QStringLiteral("odd.tst")});
    // The status comes from the damaged third record. It does not stop the output: the two records
    // after it are still printed.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QStringLiteral("tsttool: odd.tst: запись 3: ошибка: запись повреждена: поле Answer2 выходит за её 800 байт\n"));
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    // Compared as text, since a parser would hide the order of the keys and the way characters are
    // escaped. The control character U+0098 must be written as an escape too, though JSON does not
    // demand it, so that it cannot reach a terminal.
    QCOMPARE(lines[1], QStringLiteral("{\"record\":2,\"text\":\"\\\"кавычки\\\" и \\\\ черта\\n\\u0001\\u0098\",\"count\":-5,"
                                      "\"answers\":[\"а\",\"\",\"\",\"д\"],\"scores\":[-32768,32767,0,-1],"
                                      "\"partial\":false,\"malformed\":false}"));
    // What a line should hold once it is parsed. The flags tell two troubles apart: partial is a
    // record cut off by the end of the file, malformed one whose fields do not fit in it.
    struct Expected {
        int record;
        QString text;
        int count;
        bool partial;
        bool malformed;
    };
    // The damaged record comes out with an empty text and a count of 0. The one cut at 300 bytes
    // keeps both, as they lie before the cut, and is marked partial. The result has no text of its
    // own: its wording is in the answers.
    const Expected expected[] = {{1, QStringLiteral("Заголовок"), 1, false, false},
                                 {2, QString::fromUtf8(odd.text.c_str()), -5, false, false},
                                 {3, QString(), 0, false, true},
                                 {4, QString(), 0, false, false},
                                 {5, QString::fromUtf8(odd.text.c_str()), -5, true, false}};
    for (int i = 0; i < 5; ++i) {
        QJsonParseError error;
        // Each line is parsed by itself, since the output is a row of separate objects and not one
        // JSON document.
        const QJsonDocument document = QJsonDocument::fromJson(lines[i].toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(lines[i]));
        const QJsonObject object = document.object();
        // QJsonObject gives its keys in sorted order, whatever their order in the text, so this
        // checks which keys there are and that none is added unseen.
        QCOMPARE(object.keys(), (QStringList{"answers", "count", "malformed", "partial", "record", "scores", "text"}));
        QCOMPARE(object.value("record").toInt(), expected[i].record);
        QCOMPARE(object.value("text").toString(), expected[i].text);
        QCOMPARE(object.value("count").toInt(), expected[i].count);
        QCOMPARE(object.value("partial").toBool(), expected[i].partial);
        QCOMPARE(object.value("malformed").toBool(), expected[i].malformed);
        // Four answers and four scores are given for all the records, the damaged and the cut one
        // too, so a reader of the output need not check the length.
        QCOMPARE(object.value("answers").toArray().size(), 4);
        QCOMPARE(object.value("scores").toArray().size(), 4);
    }
    QCOMPARE(QJsonDocument::fromJson(lines[3].toUtf8()).object().value("answers").toArray().first().toString(),
             QStringLiteral("итог"));
    // A result keeps the bounds of its range among the scores: the second one is the 1 passed to
    // result(0, 1, …) as the end that is not included.
    QCOMPARE(QJsonDocument::fromJson(lines[3].toUtf8()).object().value("scores").toArray().at(1).toInt(), 1);
}

// Creates a QCoreApplication, with no need of a display, for the tests that run processes.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_tsttool_cli.moc"
