// The editor's view of files: opening and saving both forms byte for byte, the round trip
// between them, files that cannot be read or written, the findings placed on their fields,
// the totals strip, the texts of results, and the player's drawing of a question.
#include "editor/EditorCore.h"
#include "FormatFixtures.h"
#include "ScratchDisk.h"
#include "editor/TestDocument.h"
#include "editor/TotalsStrip.h"
#include "EditorFixtures.h"
#include "ToolFixtures.h"

#include "player/Player.h"
#include "player/QuestionWindow.h"

#include <QDir>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace editor;
using fixtures::result;
using namespace editorfixtures;
using Records = std::vector<mentrix::TstRecord>;

// The data tables hand Records to the tests through QVariant, which needs the type declared to the
// meta-type system. The macro specialises a Qt template, so it stands outside the unnamed
// namespace and ahead of the first addColumn<Records>.
Q_DECLARE_METATYPE(Records)

namespace {

// A failed opening is only printed here, and the test that comes with the outcome is returned all
// the same, so callers have to check what they got. QVERIFY cannot be used because it returns
// without a value and this function returns one.
OpenedTest mustOpen(const QString &path)
{
    OpenOutcome outcome = openTestFile(path.toStdString());
    if (!outcome.opened)
        qWarning().noquote() << QString::fromStdString(outcome.problem);
    // The test is a member of the local outcome, and members are not moved implicitly on return;
    // without the move the whole content would be copied.
    return std::move(outcome.test);
}

// Turns records into content by writing a real test file and opening it, so the tests work on what
// the editor holds after reading rather than on content put together by hand. The folder goes when
// the function returns, by which time the file has been read.
TestContent contentOfRecords(const Records &records)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    fixtures::writeFile(path, fixtures::toBytes(fixtures::encode(records)));
    return mustOpen(path).content;
}

// Writes each note as "part index field severity", so that a table can name the expected findings
// as plain text. The index counts from 0 but the answer number from 1: an empty second answer in
// the second question becomes "question 1 answer2 warning".
QStringList described(const std::vector<Note> &notes)
{
    QStringList lines;
    for (const Note &n : notes) {
        // Both tables are indexed by the enumerators' values, so their order has to follow that of
        // the enumerators of the note's part and field, and a new enumerator needs its name added
        // here.
        static const char *parts[] = {"test", "header", "question", "result"};
        static const char *fields[] = {"whole", "text", "answer"};
        lines << QStringLiteral("%1 %2 %3%4 %5")
                     .arg(QLatin1String(parts[int(n.part)]))
                     .arg(n.index)
                     .arg(QLatin1String(fields[int(n.field)]))
                     .arg(n.field == NoteField::Answer ? QString::number(n.answer) : QString())
                     .arg(n.severity == NoteSeverity::Error ? QStringLiteral("error") : QStringLiteral("warning"));
    }
    return lines;
}

}  // namespace

// QtTest runs the slot ending in _data first and then the slot of the same name once for every row
// it added. A failed QVERIFY or QCOMPARE returns from the slot at once, so tests that change
// something outside themselves put it back before they check results.
class EditorCoreTest : public QObject {
    Q_OBJECT
private slots:
    void samplesSaveUnchanged_data();
    void samplesSaveUnchanged();
    void roundTrip_data();
    void roundTrip();
    void unreadableFiles_data();
    void unreadableFiles();
    void damagedFileOpensWhatCanBeRead();
    void sourceWithErrorsIsRefused();
    void failedWriteKeepsTheOldFile();
    void unwritableTargets_data();
    void unwritableTargets();
    void fullOrReadOnlyDisk_data();
    void fullOrReadOnlyDisk();
    void saveThroughALink();
    void notesArePlacedOnTheirFields_data();
    void notesArePlacedOnTheirFields();
    void overlongRecordIsAnError();
    void incrementalCheckAgreesWithTheWholeCheck_data();
    void incrementalCheckAgreesWithTheWholeCheck();
    void totals_data();
    void totals();
    void resultTexts_data();
    void resultTexts();
    void ranges_data();
    void ranges();
    void representable_data();
    void representable();
    void previewIsWhatThePlayerShows_data();
    void previewIsWhatThePlayerShows();
    void previewIsThePlayersWindow();
};

// The floor on the number of files is there because a sample folder that was found empty or half
// built would otherwise give few rows and a test that passes having compared little.
void EditorCoreTest::samplesSaveUnchanged_data()
{
    const QStringList files = sampleFiles();
    QVERIFY(files.size() >= 12);  // six sources and the six files built from them
    addSampleRows(files);
}

// Checks two separate things for each sample: that the content alone is enough to produce the test
// file, and that the bytes kept from opening equal the file on disk. For a source only the second
// covers its comments and layout, as the first always serialises to the test file form.
void EditorCoreTest::samplesSaveUnchanged()
{
    QFETCH(QString, path);
    const OpenedTest opened = mustOpen(path);
    QVERIFY(opened.damage.empty());
    QVERIFY(!opened.content.questions.empty());
    QVERIFY(!opened.content.results.empty());
    // A test file is rebuilt from what the editor holds; a source, whose comments and layout
    // live only in its kept bytes, builds the same test file as tsttool made of it.
    std::string rebuilt, problem;
    QVERIFY(serialise(opened.content, FileKind::TestFile, rebuilt, &problem));
    // A test file is its own reference. A source is compared with the built file of the same name:
    // completeBaseName drops only the last suffix, so "a.b.tsts" is looked up as "a.b.tst".
    const QString built = opened.kind == FileKind::TestFile
                              ? path
                              : QDir(QStringLiteral(SAMPLES_BUILT_DIR)).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".tst"));
    QCOMPARE(fixtures::toBytes(rebuilt), fixtures::readFile(built));
    QCOMPARE(fixtures::toBytes(opened.bytes), fixtures::readFile(path));
}

// The rows carry records, not paths, so made-up tests and samples go through the same steps. Of
// the samples only the .tst files are taken, since the trip starts from a test file and passes
// through the source form on its way.
void EditorCoreTest::roundTrip_data()
{
    QTest::addColumn<Records>("records");
    QTest::newRow("clean test") << fixtures::cleanTest();
    for (const auto &[name, records] : fixtures::oddFiles())
        QTest::newRow(name.c_str()) << records;
    for (const QString &path : sampleFiles()) {
        if (path.endsWith(QLatin1String(".tst"))) {
            const OpenedTest opened = mustOpen(path);
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << recordsOf(opened.content);
        }
    }
}

// Takes the records through both forms, with a fresh document and a fresh opening on each leg so
// that nothing is carried over in memory. The last file has to equal the first byte for byte.
void EditorCoreTest::roundTrip()
{
    QFETCH(Records, records);
    QTemporaryDir folder;
    const QString tst = folder.filePath(QStringLiteral("a.tst"));
    const QByteArray original = fixtures::toBytes(fixtures::encode(records));
    QVERIFY(fixtures::writeFile(tst, original));
    std::string problem;

    // .tst → editor → .tsts
    TestDocument first;
    OpenOutcome opened = openTestFile(tst.toStdString());
    QVERIFY2(opened.opened, opened.problem.c_str());
    QVERIFY(opened.test.damage.empty());
    // The damage has to be checked before this, because load takes the opened test by move and
    // leaves nothing to rely on in it. The same variable is assigned anew before its next use.
    first.load(tst, std::move(opened.test));
    const QString tsts = folder.filePath(QStringLiteral("a.tsts"));
    QVERIFY2(first.save(tsts, systemFileWriter(), &problem), problem.c_str());

    // .tsts → editor → .tst
    TestDocument second;
    opened = openTestFile(tsts.toStdString());
    QVERIFY2(opened.opened, opened.problem.c_str());
    QCOMPARE(opened.test.kind, FileKind::Source);
    second.load(tsts, std::move(opened.test));
    // Comparing the contents half way tells where a loss happened: a difference here comes from
    // writing or reading the source, one in the last comparison from writing the test file.
    QVERIFY(second.content() == first.content());
    const QString again = folder.filePath(QStringLiteral("b.tst"));
    QVERIFY2(second.save(again, systemFileWriter(), &problem), problem.c_str());
    QCOMPARE(fixtures::readFile(again), original);
}

// The two rows named missing have nothing created for them; the folder and the FIFO are made by
// the test itself under the names used here.
void EditorCoreTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing file") << "missing.tst" << "нет такого файла";
    QTest::newRow("folder") << "folder.tst" << "это папка, а не файл";
    QTest::newRow("fifo") << "fifo.tst" << "это не обычный файл";
    QTest::newRow("missing source") << "missing.tsts" << "нет такого файла";
}

// Every row gets the same folder with one subfolder and one FIFO in it, and the row's name picks
// what is opened. The message has to begin with the bare file name, without the path, and then
// give the reason.
void EditorCoreTest::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.tst")));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.tst"))).constData(), 0600), 0);
    // A FIFO with no writer would make a blocking open wait for ever; this must return.
    const OpenOutcome outcome = openTestFile(folder.filePath(name).toStdString());
    QVERIFY(!outcome.opened);
    const QString problem = QString::fromStdString(outcome.problem);
    QVERIFY2(problem.startsWith(QStringLiteral("Не удалось открыть «%1»").arg(name)), qPrintable(problem));
    QVERIFY2(problem.contains(expected), qPrintable(problem));
}

// Damage in a test file does not stop it from opening: records that cannot be read are reported in
// the damage list, and the others keep their places.
void EditorCoreTest::damagedFileOpensWhatCanBeRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("damaged.tst"));
    const std::string header = fixtures::encode({fixtures::record("Проверка", 2)});
    const std::string good = fixtures::encode({fixtures::record("Вопрос?", 2, {"Да", "Нет"}, {1, 0})});
    // The header announces 2 questions, so the four records are read as header, question 1
    // (damaged), question 2 (good) and result 1, which is the good record cut after 300 bytes. The
    // record numbers in the messages count from 1 with the header included, hence "запись 2" for
    // question 1 and "запись 4" for result 1.
    QVERIFY(fixtures::writeFile(path, fixtures::toBytes(header + fixtures::damagedRecord() + good + good.substr(0, 300))));
    const OpenedTest opened = mustOpen(path);
    QVERIFY(opened.damaged);
    QCOMPARE(opened.content.header.text, std::string("Проверка"));
    QCOMPARE(opened.content.questions.size(), std::size_t(2));
    QCOMPARE(opened.content.questions[0], mentrix::TstRecord{});  // the damaged record, read as an empty one
    QCOMPARE(opened.content.questions[1].text, std::string("Вопрос?"));
    // Record by record: the damaged one and the one cut short.
    QCOMPARE(opened.damage.size(), std::size_t(2));
    QVERIFY2(QString::fromStdString(opened.damage[0]).startsWith(QStringLiteral("запись 2 (вопрос 1): поле Answer2 выходит")), opened.damage[0].c_str());
    QVERIFY2(QString::fromStdString(opened.damage[1]).startsWith(QStringLiteral("запись 4 (результат 1): обрезана концом файла, в ней 300 байт")), opened.damage[1].c_str());
    // Unchanged, it is written back as it was, damage and all.
    QCOMPARE(fixtures::toBytes(opened.bytes), fixtures::readFile(path));
}

// A source is treated more strictly than a damaged test file: one bad line and nothing is opened.
// The message has to name both the file and the line.
void EditorCoreTest::sourceWithErrorsIsRefused()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.tsts"));
    // The bad line is "x: да", where the line after it has a number before the colon. Counting the
    // empty line after the heading, it is the fourth.
    QVERIFY(fixtures::writeFile(path, QStringLiteral("Тест: т\n\nВопрос: в\n  x: да\n  1: нет\n").toUtf8()));
    const OpenOutcome outcome = openTestFile(path.toStdString());
    QVERIFY(!outcome.opened);
    const QString problem = QString::fromStdString(outcome.problem);
    QVERIFY2(problem.contains(QStringLiteral("«bad.tsts»")) && problem.contains(QStringLiteral("строка 4")), qPrintable(problem));
}

void EditorCoreTest::failedWriteKeepsTheOldFile()
{
    // A file-size limit makes the system refuse the write half way, as a full disk does.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.tst"));
    const QByteArray old = fixtures::toBytes(fixtures::encode({fixtures::record("Старый", 0)}));
    QVERIFY(fixtures::writeFile(path, old));
    // This writes a temporary file of its own, so it has to come before the limit is set, which
    // holds for every file the process writes.
    TestContent content = contentOfRecords(fixtures::cleanTest());
    std::string bytes, problem;
    QVERIFY(serialise(content, FileKind::TestFile, bytes, &problem));
    // The limit below is 2000 bytes; a shorter test would fit under it and the write would
    // succeed.
    QVERIFY(bytes.size() > 2000);

    struct rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write fails with an error that the writer can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays where it was, so an ordinary user can
    // raise the soft one again afterwards.
    small.rlim_cur = 2000;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = systemFileWriter()(path.toStdString(), bytes, &problem, nullptr);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // The results are looked at only after the limit and the signal handler are back, since a
    // failed check returns at once and would leave both in force for the tests that follow.
    QVERIFY(!written);
    QVERIFY2(QString::fromStdString(problem).startsWith(QStringLiteral("не удалось записать")), problem.c_str());
    QCOMPARE(fixtures::readFile(path), old);
    // Hidden files are listed too, so that a half-written temporary file left beside the old one
    // is noticed under a dotted name as well.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.tst")});
}

// Each target is relative to the test's temporary folder. Only "missing" is never created; the
// test makes the others anew for every row.
void EditorCoreTest::unwritableTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing folder") << "missing/t.tst" << "нет такой папки";
    QTest::newRow("target is a folder") << "folder" << "это папка";
    QTest::newRow("read-only folder") << "locked/t.tst" << "нет доступа";
    // A pipe nobody reads would hold a blocking write for ever: refused before it is opened.
    QTest::newRow("pipe") << "pipe.tst" << "это не обычный файл";
    QTest::newRow("device") << "device.tst" << "это не обычный файл";
}

// Sets up every kind of bad target and asks the writer for just the one in the row. It has to
// return false and give a reason, and in every row the device node must still not be a regular
// file.
void EditorCoreTest::unwritableTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    QDir(folder.path()).mkdir(QStringLiteral("locked"));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.tst"))).constData(), 0600), 0);
    QVERIFY(fixtures::makeDevice(folder.filePath(QStringLiteral("device.tst"))));
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not bind a privileged user, for whom the write would succeed. access asks
    // the system whether this process may write there, and only the locked row is skipped; the
    // others hold for any user.
    if (target.startsWith(QLatin1String("locked")) && ::access(QFile::encodeName(locked).constData(), W_OK) == 0)
        QSKIP("this user may write into any folder: tst_editor_core_readOnlyFolder_as_user runs this case as an ordinary user");
    const QString path = target.startsWith(QLatin1Char('/')) ? target : folder.filePath(target);
    std::string problem;
    QVERIFY(!systemFileWriter()(path.toStdString(), "bytes", &problem, nullptr));
    QVERIFY2(QString::fromStdString(problem).contains(expected), problem.c_str());
    QVERIFY(!QFileInfo(folder.filePath(QStringLiteral("device.tst"))).isFile());  // no file renamed over the device
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void EditorCoreTest::fullOrReadOnlyDisk_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full disk") << false << "на диске нет места";
    QTest::newRow("read-only file system") << true << "файловая система только для чтения";
}

// Mounts a tiny file system over the temporary folder and tries to replace an old file on it,
// either with more than it can hold or after making it read-only. The old file has to survive in
// both cases with nothing left beside it.
void EditorCoreTest::fullOrReadOnlyDisk()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QString why;
    if (!scratch::mount(folder.path(), 16, &why))
        QSKIP(qPrintable(why));
    const QString path = folder.filePath(QStringLiteral("old.tst"));
    const QByteArray old = fixtures::toBytes(fixtures::encode({fixtures::record("Старый", 0)}));
    QVERIFY(fixtures::writeFile(path, old));
    // The old file is written before this, while the disk still takes writes. QSKIP returns from
    // the test, so the disk is unmounted first.
    if (readOnly && !scratch::makeReadOnly(folder.path(), &why)) {
        scratch::unmount(folder.path());
        QSKIP(qPrintable(why));
    }
    // Twenty questions of long texts: far more than the 16 KB disk holds.
    Records records{fixtures::record("Новый", 20)};
    for (int i = 0; i < 20; ++i)
        records.push_back(fixtures::record(std::string(700, 'x'), 2, {"да", "нет"}, {1, 0}));
    std::string bytes, problem;
    QVERIFY(serialise(contentOfRecords(records), FileKind::TestFile, bytes, &problem));
    // The twenty texts alone come to 14,000 bytes, which is less than the disk's 16,384. The rest
    // of each record has to bring the file over that, and this makes sure it does.
    QVERIFY(bytes.size() > 16 * 1024);
    const bool written = systemFileWriter()(path.toStdString(), bytes, &problem, nullptr);
    // The file and the listing are read while the disk is still mounted, since unmounting takes
    // them out of reach. The checks wait until after the unmount, so that a failing one does not
    // leave the disk mounted.
    const QByteArray after = fixtures::readFile(path);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    scratch::unmount(folder.path());
    QVERIFY(!written);
    QVERIFY2(QString::fromStdString(problem).contains(expected), problem.c_str());
    QCOMPARE(after, old);
    QCOMPARE(left, QStringList{QStringLiteral("old.tst")});
}

void EditorCoreTest::saveThroughALink()
{
    // The file the link names is replaced; the link stays a link.
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.tst"));
    const QString link = folder.filePath(QStringLiteral("link.tst"));
    QVERIFY(fixtures::writeFile(real, "old"));
    QVERIFY(QFile::link(real, link));
    std::string problem;
    QVERIFY2(systemFileWriter()(link.toStdString(), "new", &problem, nullptr), problem.c_str());
    // isSymLink looks at the link itself. Renaming a new file onto the link's own name would leave
    // a plain file here and the old bytes in the real one.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fixtures::readFile(real), QByteArray("new"));
}

void EditorCoreTest::notesArePlacedOnTheirFields_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QString>("expected");
    // The clean test has five records: 0 is the header, 1 and 2 are questions 0 and 1, 3 and 4 are
    // results 0 and 1. An index into the records is therefore one higher than a question's index
    // in the expected note, and three higher than a result's.
    const Records clean = fixtures::cleanTest();
    Records noHeading = clean;
    noHeading[0].text.clear();
    QTest::newRow("empty heading") << noHeading << "header 0 text warning";
    Records emptyAnswer = clean;
    emptyAnswer[2].answers[1].clear();
    QTest::newRow("empty second answer of question 2") << emptyAnswer << "question 1 answer2 warning";
    Records emptyQuestion = clean;
    emptyQuestion[1].text.clear();
    QTest::newRow("question 1 without text") << emptyQuestion << "question 0 text warning";
    Records noResultText = clean;
    noResultText[4] = result(2, 4, {});
    QTest::newRow("result 2 without text") << noResultText << "result 1 text warning";
    Records emptyRange = clean;
    // The second number of a result is the first total it no longer takes, so 5 and 5 take none.
    // The finding belongs to the record as a whole, not to its text.
    emptyRange.push_back(result(5, 5, {"x"}));
    QTest::newRow("result 3 with an empty range") << emptyRange << "result 2 whole warning";
    Records gap = clean;
    // Result 1 takes totals 0 and 1, and this one now takes only 3, so nobody takes 2. No single
    // record is at fault, and the finding goes to the test as a whole.
    gap[4] = result(3, 4, {"Много"});
    QTest::newRow("total 2 has no result") << gap << "test 0 whole warning";
    Records clean2 = clean;
    QTest::newRow("clean") << clean2 << "";
}

// All findings are joined and compared as one string, so a row also fails on a finding too many or
// on a changed order. The clean row expects an empty string.
void EditorCoreTest::notesArePlacedOnTheirFields()
{
    QFETCH(Records, records);
    QFETCH(QString, expected);
    const std::vector<Note> notes = diagnose(contentOfRecords(records));
    QCOMPARE(described(notes).join(QLatin1Char('|')), expected);
}

// The texts come to 813 bytes and the message says 33 too many, which puts the room for the texts
// of one record at 780 bytes. Such a record is an error and not a warning, because the file cannot
// be written at all.
void EditorCoreTest::overlongRecordIsAnError()
{
    TestContent content = contentOfRecords(fixtures::cleanTest());
    content.questions[1].text = std::string(700, 'a');
    content.questions[1].answers[0] = std::string(100, 'b');  // 700 + 100 + "Иногда" + "Никогда" = 813 bytes
    const std::vector<Note> notes = diagnose(content);
    QVERIFY(!notes.empty());
    QCOMPARE(described({notes.front()}).constFirst(), QStringLiteral("question 1 text error"));
    QVERIFY2(QString::fromStdString(notes.front().message).contains(QStringLiteral("на 33 байта больше")), notes.front().message.c_str());
    std::string bytes, problem;
    QVERIFY(!serialise(content, FileKind::TestFile, bytes, &problem));
    // The serialiser's message counts questions from 1, while the note above counts them from 0:
    // both mean questions[1].
    QVERIFY2(QString::fromStdString(problem).startsWith(QStringLiteral("вопрос 2")), problem.c_str());
}

// Each source gets a seed of its own, so the samples go through different edits. An empty path
// stands for the clean test.
void EditorCoreTest::incrementalCheckAgreesWithTheWholeCheck_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("seed");
    int seed = 1;
    for (const QString &path : sampleFiles()) {
        if (path.endsWith(QLatin1String(".tsts")))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << seed++;
    }
    QTest::newRow("clean test") << QString() << 99;
}

// Makes 80 pseudo-random edits to one content and after each compares the cached check with the
// check made from nothing. One check object lives through all the steps, so anything stale it
// keeps shows up as a difference. The sequence depends on the seed alone, so a failing row fails
// again in the same way.
void EditorCoreTest::incrementalCheckAgreesWithTheWholeCheck()
{
    QFETCH(QString, path);
    QFETCH(int, seed);
    TestContent content = path.isEmpty() ? contentOfRecords(fixtures::cleanTest()) : mustOpen(path).content;
    IncrementalCheck check;
    unsigned state = unsigned(seed) * 2654435761u;
    // A linear congruential generator giving 0 to n - 1; n must not be 0, hence the tests for
    // empty results below. The low bits of such a generator repeat quickly (the lowest merely
    // alternates), so they are shifted out before the remainder is taken.
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    const std::string texts[] = {"", "Короткий?", std::string(130, 'a'), "Две\nстроки\nи третья", "Ответ с\nпереводом",
                                 std::string(60, 'b')};
    // Brings notes into a comparable form in which the order does not matter, only which findings
    // there are and what they say.
    auto sorted = [](const std::vector<Note> &notes) {
        QStringList lines = described(notes);
        // The messages are added before sorting, because only then does line i still belong to
        // note i.
        for (int i = 0; i < lines.size(); ++i)
            lines[i] += QStringLiteral(": ") + QString::fromStdString(notes[std::size_t(i)].message);
        lines.sort();
        return lines;
    };
    int textOnly = 0;
    for (int step = 0; step < 80; ++step) {
        // Mostly text edits, which the cache serves, now and then one that changes the totals.
        const unsigned kind = next(11);
        auto &questions = content.questions;
        auto &results = content.results;
        // A reference into the vector, good only for the edit in this step: the push_back at step
        // 40 may move the questions elsewhere, so it must not be used after that.
        Record &q = questions[next(unsigned(questions.size()))];
        if (kind < 4) {
            q.text = texts[next(6)];
            ++textOnly;
        } else if (kind < 6) {
            std::string *answers[] = {&q.answers[0], &q.answers[1], &q.answers[2], &q.answers[3]};
            *answers[next(4)] = texts[next(6)];
            ++textOnly;
        } else if (kind == 6 && !results.empty()) {
            results[next(unsigned(results.size()))] = withResultText(results[0], texts[next(6)]);
            ++textOnly;
        } else if (kind == 7) {
            // Scores from -3 to 3, so the lowest total can drop below zero.
            q.scores[1] = std::int16_t(int(next(7)) - 3);
        } else if (kind == 8 && !results.empty()) {
            // Both ends are drawn from -2 to 6 independently of each other, so reversed ranges,
            // which are stored as empty, and overlapping ones come up as well.
            results[next(unsigned(results.size()))] = withRange(results[0], int(next(9)) - 2, int(next(9)) - 2);
        } else if (kind == 9) {
            // Counts from 0 to 5 go past both ends of the 2 to 4 answers that an ordinary question
            // has.
            q.count = std::int16_t(next(6));
        } else if (kind == 10) {
            content.header.text = texts[next(6)];  // the heading has findings of its own
            ++textOnly;
        }
        // The header is corrected only at step 45, so steps 40 to 44 are checked while it
        // announces one question fewer than there are.
        if (step == 40) {  // a question more, and the header that does not say so
            questions.push_back(questions.front());
        }
        if (step == 45)
            content.header.count = std::int16_t(questions.size());
        QCOMPARE(sorted(check.diagnose(content)), sorted(diagnose(content)));
        QVERIFY(check.totals(content) == pictureTotals(content));
        // The span of the totals, from the records asked alone, whatever the header announces.
        for (const int announced : {int(content.header.count), 0, int(questions.size()) - 1, int(questions.size()) + 1,
                                    int(questions.size() + results.size()) + 2}) {
            // The announced count is changed on a copy, so the edited content and the cache that
            // follows it are not disturbed. The values tried are the present count, none, one too
            // few, one too many and more than all the records there are.
            TestContent other = content;
            other.header.count = std::int16_t(announced);
            const TotalsPicture picture = pictureTotals(other);
            QCOMPARE(spanOfTotals(other).lowest, picture.lowest);
            QCOMPARE(spanOfTotals(other).highest, picture.highest);
        }
    }
    // Makes sure that the random sequence held enough such edits for the next check to mean
    // anything.
    QVERIFY(textOnly > 20);
    // Working the totals out once a step would already give 80 runs. Fewer than 60 means that more
    // than 20 steps were answered from earlier work.
    QVERIFY(check.totalsRuns() < 60);  // the text edits did not all work the totals out again
}

void EditorCoreTest::totals_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("firstProblem");  // the part the strip's keyboard goes to for the findings, -1 for none
    const Records clean = fixtures::cleanTest();
    // Parts as "from..to:result(claimants)", '-' for none, '?' for totals no way reaches.
    QTest::newRow("clean: two results cover 0 to 3") << clean << "0..1:1(1) 2..3:2(1)" << -1;
    Records gap = clean;
    // Taking only total 3 leaves 2 to nobody. Parts are counted from 0, so the gap is part 1,
    // where the strip has to go.
    gap[4] = result(3, 4, {"Много"});
    QTest::newRow("a gap at 2") << gap << "0..1:1(1) 2..2:-(0) 3..3:2(1)" << 1;
    Records overlap = clean;
    // 0 up to but not including 3 takes 2 as well, which the second result also claims. That total
    // becomes a part of its own with two claimants.
    overlap[3] = result(0, 3, {"Мало"});
    QTest::newRow("2 claimed twice, the later result shows") << overlap << "0..1:1(1) 2..2:2(2) 3..3:2(1)" << 1;
    Records wide = clean;
    wide[3] = result(-10, 2, {"Мало"});
    QTest::newRow("ranges reaching past the totals are cut") << wide << "0..1:1(1) 2..3:2(1)" << -1;
    // Scores 2 and 4: odd totals cannot be made, and «Далее» with nothing chosen gives 0
    // and 2 by leaving the question unanswered.
    const Records evens{fixtures::record("т", 1), fixtures::record("в", 2, {"а", "б"}, {2, 4}), result(0, 5, {"всё"})};
    // One result takes all five totals, yet the strip is cut wherever reachability changes, which
    // here is at every total. Unreachable totals inside a result do not count as a problem, hence
    // -1.
    QTest::newRow("unreachable totals inside a result") << evens << "0..0:1(1) 1..1:1(1)? 2..2:1(1) 3..3:1(1)? 4..4:1(1)" << -1;
    // Totals -1 and 1 come from the answers and 0 from leaving the question unanswered, so all
    // three are reachable and form a single part.
    const Records none{fixtures::record("т", 1), fixtures::record("в", 2, {"а", "б"}, {-1, 1})};
    QTest::newRow("no result at all") << none << "-1..1:-(0)" << 0;
    // The strip's first problem is one some way through the test ends on: the gap at 4, not
    // the ones at 1 and 3 that no total reaches.
    const Records unreachableGapFirst{fixtures::record("т", 1), fixtures::record("в", 2, {"а", "б"}, {2, 4}), result(0, 1, {"ноль"}),
                                      result(2, 3, {"два"})};
    // Each part here is a single total starting from 0, so part 4 is total 4.
    QTest::newRow("an unreachable gap before a reachable one") << unreachableGapFirst << "0..0:1(1) 1..1:-(0)? 2..2:2(1) 3..3:-(0)? 4..4:-(0)" << 4;
}

// Writes the picture's parts out in the notation of the table and compares them as one string,
// then gives the same picture to a strip, which need not be shown to find its first problem.
void EditorCoreTest::totals()
{
    QFETCH(Records, records);
    QFETCH(QString, expected);
    const TotalsPicture picture = pictureTotals(contentOfRecords(records));
    QStringList parts;
    for (const TotalsPart &p : picture.parts)
        parts << QStringLiteral("%1..%2:%3(%4)%5")
                     .arg(p.from)
                     .arg(p.to)
                     .arg(p.result < 0 ? QStringLiteral("-") : QString::number(p.result + 1))
                     .arg(p.claimants)
                     .arg(p.reachable ? QString() : QStringLiteral("?"));
    QCOMPARE(parts.join(QLatin1Char(' ')), expected);
    // The ends of the picture have to be those of its parts. front and back need at least one
    // part; an empty picture has already failed the comparison above, as every row expects some.
    QCOMPARE(picture.lowest, picture.parts.front().from);
    QCOMPARE(picture.highest, picture.parts.back().to);

    QFETCH(int, firstProblem);
    TotalsStrip strip;
    strip.setPicture(picture);
    // The return value says whether there was any problem to go to. Only then is the current part
    // compared.
    QCOMPARE(strip.selectFirstProblem(), firstProblem >= 0);
    if (firstProblem >= 0)
        QCOMPARE(strip.currentPart(), firstProblem);
}

void EditorCoreTest::resultTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");  // the spaces at which the text is cut are not stored
    QTest::newRow("one word") << "Итог" << 4;
    QTest::newRow("two words") << "Мало баллов." << 11;
    // The text has 64 characters, a byte each when stored, and 61 bytes are kept: three spaces are
    // dropped at the cuts, so it lies in four pieces.
    QTest::newRow("many words") << "У Вас здоровые привычки, и организм платит Вам за них бодростью." << 61;
    QTest::newRow("empty") << "" << 0;
    // Of 20 characters only the one space is dropped. The line break is stored, since joining the
    // pieces with spaces could not bring it back.
    QTest::newRow("line break") << "Первая строка\nвторая" << 19;
}

void EditorCoreTest::resultTexts()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    // The starting record already holds two pieces of old text. A new text that needs fewer pieces
    // has to clear the rest, or the old words would turn up in the byte count and in the text read
    // back.
    const Record edited = withResultText(result(0, 1, {"старый", "текст"}), text.toStdString());
    QCOMPARE(QString::fromStdString(resultTextOf(edited)), text);
    QCOMPARE(textBytes(edited), std::size_t(bytes));
    // The player joins the pieces with single spaces: it shows what was written.
    QVERIFY(QString::fromStdString(mentrix::resultText(edited)).startsWith(text));
    // Changing the text must leave the range alone, as both are kept in the same record.
    QCOMPARE(edited.scores[0], std::int16_t(0));
    QCOMPARE(edited.scores[1], std::int16_t(1));
}

// A range is given with its last total included and stored with the first total past it: 0 to 5
// becomes 0 and 6. This is why 32766 is the highest total that can be named, its end 32767 being
// the largest 16-bit value.
void EditorCoreTest::ranges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::newRow("ordinary") << 0 << 5 << 0 << 6;
    QTest::newRow("one total") << -3 << -3 << -3 << -2;
    QTest::newRow("empty: upper below lower") << 5 << 4 << 5 << 5;
    QTest::newRow("highest nameable") << 10 << 32766 << 10 << 32767;
    QTest::newRow("lowest") << -32768 << -32768 << -32768 << -32767;
    // The end is never stored below the start: an upper end of -32768 would give -32767, and 0 is
    // stored instead.
    QTest::newRow("far below is still empty") << 0 << -32768 << 0 << 0;
}

void EditorCoreTest::ranges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, score1);
    QFETCH(int, score2);
    const Record r = withRange(Record{}, from, to);
    QCOMPARE(int(r.scores[0]), score1);
    QCOMPARE(int(r.scores[1]), score2);
    QCOMPARE(rangeFrom(r), score1);
    // An empty range has no last total to read back, so the upper end is compared only when the
    // range holds something.
    if (score2 > score1)
        QCOMPARE(rangeTo(r), to);
}

// The expected value is the code point of the first character that the file's encoding lacks, or 0
// when every character can be stored.
void EditorCoreTest::representable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("first");
    QTest::newRow("Russian and punctuation") << "Ёлка — «ель» № 1…" << 0u;
    QTest::newRow("minus sign") << "от −5" << 0x2212u;
    QTest::newRow("Greek") << "αβ" << 0x3B1u;
    // In a QString this emoji is two UTF-16 units. The answer has to be the whole code point
    // 0x1F600 and not the first half of the pair.
    QTest::newRow("emoji after a good letter") << QString::fromUtf8("а\xF0\x9F\x98\x80") << 0x1F600u;
    QTest::newRow("euro sign exists") << "€" << 0u;
}

void EditorCoreTest::representable()
{
    QFETCH(QString, text);
    QFETCH(uint, first);
    QCOMPARE(uint(firstUnrepresentable(text)), first);
}

// 0 and 9 are outside the usual 2 to 4 and show what the player makes of such a count.
void EditorCoreTest::previewIsWhatThePlayerShows_data()
{
    QTest::addColumn<int>("count");
    for (int count : {2, 3, 4, 0, 9})
        QTest::newRow(qPrintable(QStringLiteral("Count %1").arg(count))) << count;
}

void EditorCoreTest::previewIsWhatThePlayerShows()
{
    // The player itself, on a file of the question, started as its chooser starts it and its
    // question window shown: the preview is that window to the pixel, hidden answers and all.
    QFETCH(int, count);
    const Record question = fixtures::record("Как часто Вы просыпаетесь среди ночи?", count,
                                 {"Почти никогда", "Раз в неделю", "Почти каждую ночь", "Несколько раз за ночь"}, {2, 1, 0, -1});
    QuestionPreview preview;
    QString title;
    const QImage drawn = preview.render("Хорошо ли Вы спите?", question, &title);
    QVERIFY(!drawn.isNull());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    QVERIFY(fixtures::writeFile(path, fixtures::toBytes(fixtures::encode({fixtures::record("Хорошо ли Вы спите?", 1), question}))));
    // Every service is replaced, so the player opens no message box, sees no real drives and
    // always reads minute 0. The folder is captured by reference; it is declared before the player
    // and so outlives it.
    mentrix::PlayerServices services;
    services.showMessage = [](QWidget *, const QString &, mentrix::MessageKind) {};
    services.clockMinute = [] { return 0; };
    services.drives = [] { return QList<mentrix::DriveEntry>(); };
    services.workingFolder = [&folder] { return folder.path(); };
    services.quit = [] {};
    mentrix::Player player(std::move(services));
    // Success gives a false value here. The order matters: the file is chosen, the test started
    // and the questions begun before there is a question window to ask for.
    QVERIFY(!player.state().chooseFile(path.toStdString()));
    QCOMPARE(player.state().startTest(), mentrix::PlayState::Start::Started);
    player.startQuestions();
    mentrix::QuestionWindow *window = player.questionWindow();
    QVERIFY(window);
    // The window is compared only once it is on screen, when its layout and polishing are done;
    // grabbed earlier it could differ from the preview.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(title, window->windowTitle());
    QCOMPARE(drawn, window->grab().toImage());
    // The player's rule for a stray count: the first two answers always show, the third and fourth
    // only up to the count. So 0 shows two and 9 shows all four. isVisibleTo asks about the option
    // itself, whatever the state of the window.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(window->option(k)->isVisibleTo(window), k <= 2 || k <= count);
}

// Checks the preview alone, without a player beside it. The size is divided by the pixel ratio, so
// it holds on scaled screens: 6810 and 3945 twips at 15 to a pixel are 454 and 263. The last
// question's 800 bytes of text exceed what a record can hold, and the image has to be null.
void EditorCoreTest::previewIsThePlayersWindow()
{
    QuestionPreview preview;
    QString title;
    // Qt treats "[*]" in a window title as the place for the modified mark and shows a doubled one
    // as plain text, which is why the title comes back with it twice. The third answer is beyond
    // the count of 2.
    const QImage two = preview.render("Сон [*]", fixtures::record("Вопрос?", 2, {"Да", "Нет", "скрытый"}, {1, 0}), &title);
    QVERIFY(!two.isNull());
    QCOMPARE(title, QStringLiteral("Сон [*][*]"));  // the title as the player escapes it
    // The question window's client area: 6810 × 3945 twips.
    QCOMPARE(two.size() / two.devicePixelRatio(), QSize(454, 263));
    // The same preview object draws again, so nothing of the first title may remain. With a count
    // of 4 the third answer now shows and the picture has to change.
    const QImage four = preview.render("Сон", fixtures::record("Вопрос?", 4, {"Да", "Нет", "скрытый", "ещё"}, {1, 0}), &title);
    QCOMPARE(title, QStringLiteral("Сон"));
    QVERIFY(four != two);
    // A question the file cannot hold is not drawn.
    QVERIFY(preview.render("Сон", fixtures::record(std::string(800, 'a'), 2), &title).isNull());
}

// The generated main creates the application object before any test runs; the strip, the preview
// and the player's window are widgets and cannot exist without it. The moc output is included
// after it because the class is declared in a source file.
QTEST_MAIN(EditorCoreTest)
#include "tst_editor_core.moc"
