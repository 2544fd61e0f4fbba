// Writes that fail part way, at every byte of a small file: the file that was there before
// stays byte for byte as it was, a link stays a link, no temporary file is left behind, and
// the command reports the failure with exit status 2. The writes fail through the file size
// limit, which the tool is run under here, in this process; the last steps of a write (the
// sync to the disk and the rename over the old file) fail through this program's own
// fsync and rename. A file written over keeps its permissions.
#include "ToolFixtures.h"
#include "authoring/Files.h"
#include "tsttool/Tool.h"
#include "../editor/ScratchDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <atomic>
#include <csignal>
#include <thread>
#include <sstream>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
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
    void replacedFileKeepsWhatItHad_data();
    void replacedFileKeepsWhatItHad();
    void folderThatTakesNoFiles();
    void interruptedWritesLeaveNoTemporary_data();
    void interruptedWritesLeaveNoTemporary();
    void renameRaceNeverLosesTheInput_data();
    void renameRaceNeverLosesTheInput();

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

void WritesTest::replacedFileKeepsWhatItHad_data()
{
    QTest::addColumn<QString>("old");  // what the file replaced has
    QTest::addColumn<bool>("force");
    QTest::newRow("protected from writing") << "read-only" << false;
    QTest::newRow("protected from writing, --force") << "read-only" << true;
    QTest::newRow("a second name (hard link)") << "hard link" << false;
    QTest::newRow("another owner") << "other owner" << false;
}

// The file a build replaces: one the user may not write is refused unless --force says so
// (and keeps its permissions then); a second name of it sees the new test; another user's
// file stays theirs. Run with the permission bits obeyed as by an ordinary user, but for
// another user's file, which root writes.
void WritesTest::replacedFileKeepsWhatItHad()
{
    QFETCH(QString, old);
    QFETCH(bool, force);
    const QString source = path(QStringLiteral("t.tsts"));
    const QString target = path(QStringLiteral("old.tst"));
    const QByteArray oldBytes("old test file");
    QVERIFY(fixtures::writeFile(source, QByteArray(fixtures::kCleanTestSource)));
    QVERIFY(fixtures::writeFile(target, oldBytes));
    const QByteArray built = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    const QByteArray where = QFile::encodeName(target);
    if (old == QLatin1String("read-only"))
        QVERIFY(::chmod(where.constData(), 0444) == 0);
    if (old == QLatin1String("hard link"))
        QVERIFY(::link(where.constData(), QFile::encodeName(path(QStringLiteral("second.tst"))).constData()) == 0);
    if (old == QLatin1String("other owner")) {
        if (::geteuid() != 0)
            QSKIP("only root has a file of another user to write over");
        QVERIFY(::chown(where.constData(), 65534, 65534) == 0);
    }
    struct stat before {};
    QVERIFY(::stat(where.constData(), &before) == 0);
    std::vector<std::string> arguments{"build", source.toStdString(), "-o", target.toStdString()};
    if (force)
        arguments.push_back("--force");
    std::ostringstream out, err;
    int status = -1;
    if (old == QLatin1String("other owner")) {
        status = tsttool::runTool(arguments, out, err);  // root, who may write anyone's file
    } else {
        const scratch::AsOrdinaryUser ordinary;
        status = tsttool::runTool(arguments, out, err);
    }
    struct stat after {};
    QVERIFY(::stat(where.constData(), &after) == 0);
    if (old == QLatin1String("read-only") && !force) {
        QCOMPARE(status, 2);
        QVERIFY2(err.str().find("защищён от записи") != std::string::npos && err.str().find("--force") != std::string::npos, err.str().c_str());
        QCOMPARE(fixtures::readFile(target), oldBytes);
        return;
    }
    QVERIFY2(status == 0, err.str().c_str());
    QCOMPARE(fixtures::readFile(target), built);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    if (old == QLatin1String("hard link")) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(fixtures::readFile(path(QStringLiteral("second.tst"))), built);
    }
    for (const QString &entry : entries({dir_->path()}))
        QVERIFY2(!QFileInfo(entry).fileName().startsWith(QLatin1String(".tsttool")), qPrintable(entry));
}

// A folder that is there but takes no new files, as those of the process file system: the
// message does not say it is missing. The file system is mounted in the case's folder, in a
// mount namespace of this process's own.
void WritesTest::folderThatTakesNoFiles()
{
    QString why;
    if (!scratch::ownMountNamespace(&why))
        QSKIP(qPrintable(why));
    const QString proc = path(QStringLiteral("proc"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("proc")));
    if (::mount("proc", QFile::encodeName(proc).constData(), "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        QSKIP("no process file system mounted here");
    QVERIFY(fixtures::writeFile(path(QStringLiteral("t.tsts")), QByteArray(fixtures::kCleanTestSource)));
    std::ostringstream out, err;
    const int status = tsttool::runTool({"build", path(QStringLiteral("t.tsts")).toStdString(), "-o", (proc + QStringLiteral("/self/x.tst")).toStdString()}, out, err);
    scratch::unmount(proc);
    QCOMPARE(status, 2);
    QVERIFY2(err.str().find("в этой папке нельзя создавать файлы") != std::string::npos, err.str().c_str());
}

void WritesTest::interruptedWritesLeaveNoTemporary_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("TERM") << SIGTERM;
    QTest::newRow("INT") << SIGINT;
    QTest::newRow("HUP") << SIGHUP;
    QTest::newRow("KILL") << SIGKILL;
}

// A process ended by a signal half way through a write: TERM, INT and HUP remove its
// temporary file; the one KILL leaves is removed by the next write to that folder, while a
// temporary file of a process that still runs stays.
void WritesTest::interruptedWritesLeaveNoTemporary()
{
    QFETCH(int, signal);
    const std::string target = path(QStringLiteral("out.tst")).toStdString();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        tsttool::removeTemporaryOnSignals();
        tsttool::FileWriter writer;
        if (writer.begin(target, nullptr)) {
            writer.write("half of a test file");
            ::raise(signal);
        }
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal, qPrintable(QString::number(status)));
    auto temporaries = [this] {
        QStringList names;
        for (const QString &entry : entries({dir_->path()}))
            if (QFileInfo(entry).fileName().startsWith(QLatin1String(".tsttool")))
                names << QFileInfo(entry).fileName();
        return names;
    };
    const QString leftover = QStringLiteral(".tsttool-unfinished-%1-").arg(child);
    if (signal != SIGKILL) {
        QCOMPARE(temporaries(), QStringList());
        return;
    }
    QCOMPARE(temporaries().size(), 1);
    QVERIFY2(temporaries().constFirst().startsWith(leftover), qPrintable(temporaries().constFirst()));
    const QString live = QStringLiteral(".tsttool-unfinished-%1-abcdef").arg(::getpid());
    QVERIFY(fixtures::writeFile(path(live), "a write of this process under way"));
    QVERIFY(fixtures::writeFile(path(QStringLiteral("t.tsts")), QByteArray(fixtures::kCleanTestSource)));
    std::ostringstream out, err;
    QCOMPARE(tsttool::runTool({"build", path(QStringLiteral("t.tsts")).toStdString(), "-o", target}, out, err), 0);
    QCOMPARE(temporaries(), QStringList{live});
}

void WritesTest::renameRaceNeverLosesTheInput_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("build") << "build";
    QTest::newRow("dump") << "dump";
}

// While the tool writes, another process keeps turning the output's name into a link to the
// input, into a file of its own and into nothing. Whatever moment the link appears at, the
// input stays as it was, and the tool either writes the output or refuses with status 2.
// Bounded by a count of tries and a time, whichever ends first.
void WritesTest::renameRaceNeverLosesTheInput()
{
    QFETCH(QString, command);
    const bool build = command == QLatin1String("build");
    const QString input = path(build ? QStringLiteral("race.tsts") : QStringLiteral("race.tst"));
    const QByteArray bytes = build ? QByteArray(fixtures::kCleanTestSource) : fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    QVERIFY(fixtures::writeFile(input, bytes));
    const std::string output = path(build ? QStringLiteral("out.tst") : QStringLiteral("out.tsts")).toStdString();
    const std::string link = path(QStringLiteral("link.new")).toStdString();
    const std::string plain = path(QStringLiteral("plain.new")).toStdString();
    const std::string target = QFileInfo(input).fileName().toStdString();

    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::thread swapper([&] {
        for (long i = 0; !stop.load(); ++i) {
            switch (i % 3) {
            case 0:
                ::unlink(link.c_str());
                if (::symlink(target.c_str(), link.c_str()) == 0)
                    ::rename(link.c_str(), output.c_str());
                break;
            case 1: {
                const int fd = ::open(plain.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd >= 0) {
                    ::close(fd);
                    ::rename(plain.c_str(), output.c_str());
                }
                break;
            }
            default: ::unlink(output.c_str());
            }
            swaps.fetch_add(1);
        }
    });
    QElapsedTimer clock;
    clock.start();
    int tries = 0, refused = 0;
    QString failure;
    for (; tries < 3000 && clock.elapsed() < 4000 && failure.isEmpty(); ++tries) {
        std::ostringstream out, err;
        const int status = tsttool::runTool({command.toStdString(), input.toStdString(), "-o", output}, out, err);
        refused += status == 2;
        if (status != 0 && status != 2)
            failure = QStringLiteral("try %1: status %2: %3").arg(tries).arg(status).arg(QString::fromStdString(err.str()));
        else if (QFileInfo(input).isSymLink() || fixtures::readFile(input) != bytes)
            failure = QStringLiteral("try %1: the input was replaced (status %2)").arg(tries).arg(status);
    }
    stop = true;
    swapper.join();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(tries > 100 && swaps.load() > 100);
    qInfo("%d tries, %d refused, %ld swaps", tries, refused, swaps.load());
    // No temporary file of the tool's is left behind.
    for (const QString &entry : entries({dir_->path()}))
        QVERIFY2(!QFileInfo(entry).fileName().startsWith(QLatin1String(".tsttool")), qPrintable(entry));
}

QTEST_GUILESS_MAIN(WritesTest)
#include "tst_tsttool_writes.moc"
