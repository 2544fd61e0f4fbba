// Writes that fail part way, at every byte of a small file: the file that was there before
// stays byte for byte as it was, a link stays a link, no temporary file is left behind, and
// the command reports the failure with exit status 2. The writes fail through the file size
// limit, which the tool is run under here, in this process; the last steps of a write (the
// sync to the disk and the rename over the old file) fail through this program's own
// fsync and rename. A file written over keeps its permissions.
#include "ToolFixtures.h"
#include "tsttool/Tool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sstream>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The system call that fails next, with EIO; none when empty.
std::string failing;

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// This program's fsync and rename take the place of the C library's, for the tool's code
// linked into it: they fail when asked to and call the library's otherwise.
extern "C" int fsync(int fd)
{
    if (failing == "fsync") {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    if (failing == "rename") {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

namespace {

// Every entry of the folders, hidden ones included.
QStringList entries(const QStringList &folders)
{
    QStringList entries;
    for (const QString &folder : folders)
        for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            entries << folder + QLatin1Char('/') + name;
    return entries;
}

struct Outcome {
    int status = -1;
    std::string err;
};

// Runs the tool with writes to files failing beyond limit bytes.
Outcome runLimited(const std::vector<std::string> &arguments, rlim_t limit)
{
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const rlimit limited{limit, old.rlim_max};
    std::ostringstream out, err;
    Outcome outcome;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
        return outcome;
    outcome.status = tsttool::runTool(arguments, out, err);
    ::setrlimit(RLIMIT_FSIZE, &old);
    outcome.err = err.str();
    return outcome;
}

}  // namespace

class WritesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void failedWritesLeaveTheOldFile_data();
    void failedWritesLeaveTheOldFile();
    void failedLastStepsLeaveTheOldFile_data();
    void failedLastStepsLeaveTheOldFile();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const QString &name) const { return QDir(dir_->path()).filePath(name); }
};

void WritesTest::initTestCase()
{
    // Beyond the limit a write then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void WritesTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void WritesTest::failedWritesLeaveTheOldFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output");  // the name given to -o
    QTest::addColumn<QString>("target");  // the file it leads to, which must stay as it was
    QTest::newRow("build over a file") << "build" << "old.tst" << "old.tst";
    QTest::newRow("build through a link") << "build" << "link.tst" << "tests/old.tst";
    QTest::newRow("build through a chain of links") << "build" << "chain.tst" << "tests/old.tst";
    QTest::newRow("dump over a file") << "dump" << "old.tsts" << "old.tsts";
    QTest::newRow("dump through a link") << "dump" << "link.tsts" << "tests/old.tsts";
}

void WritesTest::failedWritesLeaveTheOldFile()
{
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(QString, target);
    const QByteArray test = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    const QByteArray source(fixtures::kCleanTestSource);
    QVERIFY(fixtures::writeFile(path(QStringLiteral("test.tsts")), source));
    QVERIFY(fixtures::writeFile(path(QStringLiteral("test.tst")), test));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("tests")));
    // The old files are longer than the new ones, so that a write in place would show.
    for (const QString &old : {QStringLiteral("old.tst"), QStringLiteral("tests/old.tst")})
        QVERIFY(fixtures::writeFile(path(old), QByteArray("old test file ").repeated(400)));
    for (const QString &old : {QStringLiteral("old.tsts"), QStringLiteral("tests/old.tsts")})
        QVERIFY(fixtures::writeFile(path(old), QByteArray("old source ").repeated(100)));
    QVERIFY(QFile::link(QStringLiteral("tests/old.tst"), path(QStringLiteral("link.tst"))));
    QVERIFY(QFile::link(QStringLiteral("old.tst"), path(QStringLiteral("tests/to-old.tst"))));
    QVERIFY(QFile::link(QStringLiteral("tests/to-old.tst"), path(QStringLiteral("chain.tst"))));
    QVERIFY(QFile::link(QStringLiteral("tests/old.tsts"), path(QStringLiteral("link.tsts"))));

    const std::string input = (command == QLatin1String("build") ? path(QStringLiteral("test.tsts")) : path(QStringLiteral("test.tst"))).toStdString();
    const std::vector<std::string> arguments{command.toStdString(), input, "-o", path(output).toStdString()};
    const QByteArray expected = command == QLatin1String("build") ? test : source;
    const QByteArray before = fixtures::readFile(path(target));
    const QStringList folders{dir_->path(), path(QStringLiteral("tests"))};
    const QStringList listed = entries(folders);
    const std::string fails = "не удалось записать: файл превысил допустимый размер\n";
    for (rlim_t limit = 0; limit < rlim_t(expected.size()); ++limit) {
        const Outcome outcome = runLimited(arguments, limit);
        const QByteArray where = QByteArray::number(qulonglong(limit));
        QVERIFY2(fixtures::readFile(path(target)) == before, where.constData());
        QVERIFY2(entries(folders) == listed, where.constData());  // no temporary file left, every link a link
        QVERIFY(QFileInfo(path(output)).isSymLink() == (output != target));
        QVERIFY2(outcome.status == 2, where.constData());
        QVERIFY2(outcome.err.size() > fails.size() && outcome.err.compare(outcome.err.size() - fails.size(), fails.size(), fails) == 0,
                 (where + ": " + outcome.err.c_str()).constData());
    }
    // With room for every byte the new file takes the target's place.
    const Outcome outcome = runLimited(arguments, rlim_t(expected.size()));
    QCOMPARE(outcome.status, 0);
    QCOMPARE(fixtures::readFile(path(target)), expected);
    QCOMPARE(entries(folders), listed);
}

void WritesTest::failedLastStepsLeaveTheOldFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("call");  // the system call that fails
    for (const char *command : {"build", "dump"}) {
        for (const char *call : {"fsync", "rename"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 fails").arg(QLatin1String(command), QLatin1String(call))))
                << QString::fromLatin1(command) << QString::fromLatin1(call);
    }
}

void WritesTest::failedLastStepsLeaveTheOldFile()
{
    QFETCH(QString, command);
    QFETCH(QString, call);
    QVERIFY(fixtures::writeFile(path(QStringLiteral("test.tsts")), QByteArray(fixtures::kCleanTestSource)));
    QVERIFY(fixtures::writeFile(path(QStringLiteral("test.tst")), fixtures::toBytes(fixtures::encode(fixtures::cleanTest()))));
    const QString output = path(command == QLatin1String("build") ? QStringLiteral("old.tst") : QStringLiteral("old.tsts"));
    const QByteArray old("old file, to be kept\n");
    QVERIFY(fixtures::writeFile(output, old));
    const QStringList listed = entries({dir_->path()});
    const QString input = path(command == QLatin1String("build") ? QStringLiteral("test.tsts") : QStringLiteral("test.tst"));
    std::ostringstream out, err;
    failing = call.toStdString();
    const int status = tsttool::runTool({command.toStdString(), input.toStdString(), "-o", output.toStdString()}, out, err);
    failing.clear();
    QCOMPARE(QString::fromStdString(err.str()),
             QStringLiteral("tsttool: %1: ошибка: не удалось записать: ошибка ввода-вывода: возможно, диск или носитель повреждён\n")
                 .arg(output));
    QCOMPARE(status, 2);
    QCOMPARE(fixtures::readFile(output), old);
    QCOMPARE(entries({dir_->path()}), listed);  // no temporary file left
}

void WritesTest::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("mode");
    for (const char *command : {"build", "dump"}) {
        for (const int mode : {0600, 0640, 0664, 0755})
            QTest::newRow(qPrintable(QStringLiteral("%1 over a file of mode %2").arg(QLatin1String(command)).arg(mode, 4, 8, QLatin1Char('0'))))
                << QString::fromLatin1(command) << mode;
    }
}

void WritesTest::replacedFileKeepsItsMode()
{
    QFETCH(QString, command);
    QFETCH(int, mode);
    QVERIFY(fixtures::writeFile(path(QStringLiteral("test.tsts")), QByteArray(fixtures::kCleanTestSource)));
    QVERIFY(fixtures::writeFile(path(QStringLiteral("test.tst")), fixtures::toBytes(fixtures::encode(fixtures::cleanTest()))));
    const QString output = path(QStringLiteral("out"));
    QVERIFY(fixtures::writeFile(output, "old"));
    const QByteArray name = QFile::encodeName(output);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    const QString input = path(command == QLatin1String("build") ? QStringLiteral("test.tsts") : QStringLiteral("test.tst"));
    std::ostringstream out, err;
    QCOMPARE(tsttool::runTool({command.toStdString(), input.toStdString(), "-o", output.toStdString()}, out, err), 0);
    QVERIFY(fixtures::readFile(output) != QByteArray("old"));
    struct stat st {};
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
}

QTEST_GUILESS_MAIN(WritesTest)
#include "tst_tsttool_writes.moc"
