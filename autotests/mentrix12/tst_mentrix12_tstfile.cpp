// Reading test files: records beyond the end and cut short, what is not a regular file,
// damaged records, the result search, and the writer's files.
#include "tstfile/FileNames.h"
#include "tstfile/SystemError.h"
#include "TstFixtures.h"
#include "tstfile/TstFile.h"

#include <cerrno>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace mentrix;
using fixtures::header;
using fixtures::native;
using fixtures::numberField;
using fixtures::padded;
using fixtures::question;
using fixtures::result;
using fixtures::textField;

// Checks how TstFile opens a file, reads its 800-byte records by number and searches the result
// records, and how the writer lays records out. Most cases build a file in a fresh temporary
// folder, open it, and look at the Outcome, which holds either a value or a FileError. Bytes
// missing at the end of a file read as zeros, while a record whose lengths don't fit is an error.
// The bulk search is compared with a plain loop that reads one record at a time. Other cases cover
// the wording of file names and system errors.
Q_DECLARE_METATYPE(mentrix::FileProblem)

namespace {

// Gives a record's bytes just as the encoder lays them out, so a case can cut, join or compare
// them.
QByteArray bytes(const TstRecord &record)
{
    const EncodedRecord encoded = encodeRecord(record);
    // A fixture that does not encode is a mistake in the test itself, so the program stops here
    // instead of reporting a failed case.
    if (encoded.problem != EncodeProblem::None)
        qFatal("fixture record does not encode");
    return QByteArray(reinterpret_cast<const char *>(encoded.bytes.data()), int(encoded.bytes.size()));
}

// The search done the slow way: every record read on its own; the last one that applies wins.
std::optional<std::string> referenceSearch(TstFile &file, std::int64_t first, int total)
{
    // Stays empty when no range holds the total, which a case can tell apart from a match with an
    // empty text.
    std::optional<std::string> text;
    // recordsPresent() also counts a last record that is cut short, so the loop includes it. When
    // first lies past the end, the loop does not run at all.
    for (std::int64_t n = first; n <= file.recordsPresent(); ++n) {
        Outcome<RecordRead> read = file.read(n);
        if (!read)
            qFatal("reference search met a damaged record");
        // No early exit: a later match has to overwrite an earlier one, because the last record
        // that applies wins.
        if (RecordRange::of(read->record).holds(total))
            text = resultText(read->record);
    }
    return text;
}

}  // namespace

// As in any QTest class, the private slots are the cases, and those ending in _data supply the
// rows for their namesakes. The bulk search gets separate cases for its rules, for many records,
// for a short last record and for damage.
class TstFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void shortFiles_data();
    void shortFiles();
    void wholeRecordsAndTheEnd();
    void belowRecordOne();
    void notTestFiles_data();
    void notTestFiles();
    void noAccess();
    void linkToTestFile();
    void damagedRecord();
    void namesShownReadably_data();
    void namesShownReadably();
    void everySystemErrorHasWords();

    void search_data();
    void search();
    void searchAcrossChunks_data();
    void searchAcrossChunks();
    void searchCountsCutShortRecord();
    void searchStopsAtDamage();

    void writerPutsRecordsOnBoundaries();
    void writerRefusesAndWritesNothing();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    // Only builds the path; nothing is created. Cases use it for links, folders and files that
    // must not exist.
    QString path(const QString &name) const { return QDir(dir_->path()).filePath(name); }
};

void TstFileTest::init()
{
    // A new folder for each case and row; the one before is deleted along with what the row put in
    // it.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TstFileTest::shortFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("expected");  // the record's first bytes; the rest are zeros
    QTest::addColumn<bool>("endOfFile");
    QTest::addColumn<int>("present");

    // One question, 26 bytes long, with the low byte of each number first: heading length 1 and
    // one letter, count 2, answers of 2, 3, 0 and 0 bytes, then the scores 2, 0, 0, 0.
    const QByteArray worked = QByteArray::fromHex("010051020002 00c4e0 0300cde5f2 0000 0000 0200 0000 0000 0000");
    const QByteArray header = padded(textField("H") + numberField(3));
    QTest::newRow("empty file: record 1 is zeros") << QByteArray() << 1 << QByteArray() << true << 0;
    // The single byte is the low half of the heading's length. Padded with zeros, the length is 4
    // and the four characters it covers are zero bytes. One byte is enough for the file to count
    // as having a record.
    QTest::newRow("one byte: the rest padded") << QByteArray("\x04", 1) << 1 << QByteArray("\x04", 1) << true << 1;
    QTest::newRow("header only: record 1 is whole") << header << 1 << header << false << 1;
    // A record past the end is no error: it reads as zeros with endOfFile set, and the number of
    // records present stays at 1.
    QTest::newRow("header only: question 1 is zeros") << header << 2 << QByteArray() << true << 1;
    QTest::newRow("header only: far beyond the end") << header << 40000 << QByteArray() << true << 1;
    // The file has 826 bytes, so the count of records is rounded up to 2. The record is present
    // and endOfFile is set too, because part of it had to be filled in.
    QTest::newRow("last record cut to 26 bytes") << header + worked << 2 << worked << true << 2;
    // One byte short of whole is treated like any other cut, although the byte that is missing
    // would have been zero anyway.
    QTest::newRow("last record cut to 799 bytes") << header + padded(worked).left(799) << 2 << worked << true << 2;
}

void TstFileTest::shortFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, record);
    QFETCH(QByteArray, expected);
    QFETCH(bool, endOfFile);
    QFETCH(int, present);
    const QString path = fixtures::writeBytes(dir_->path(), QStringLiteral("short.tst"), content);
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    QCOMPARE(file->recordsPresent(), present);
    Outcome<RecordRead> read = file->read(record);
    QVERIFY(read);
    QCOMPARE(read->endOfFile, endOfFile);
    // The expected bytes are padded to a full record and decoded as well, so this compares what a
    // short file yields with the same record written out in full.
    QCOMPARE(read->record, decodeRecord(fixtures::toRecord(padded(expected))).record);
}

void TstFileTest::wholeRecordsAndTheEnd()
{
    const std::vector<TstRecord> records = {header("Тест", 2), question("Один?", 2, {"Да", "Нет"}, {1, 0}),
                                            question("Два?", 4, {"a", "b", "c", "d"}, {1, 2, 3, -4})};
    const QString path = fixtures::writeTest(dir_->path(), QStringLiteral("t.tst"), records);
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    // Three records of 800 bytes each, with nothing before, between or after them.
    QCOMPARE(file->size(), 2400);
    for (int n = 1; n <= 3; ++n) {
        Outcome<RecordRead> read = file->read(n);
        QVERIFY(read);
        QVERIFY(!read->endOfFile);  // a whole record, the last one included
        QCOMPARE(read->record, records[std::size_t(n - 1)]);
    }
    Outcome<RecordRead> beyond = file->read(4);
    QVERIFY(beyond);
    QVERIFY(beyond->endOfFile);
    QCOMPARE(beyond->record, TstRecord{});
}

// Numbers that no record can have are answered like records past the end: zeros and endOfFile, not
// an error.
void TstFileTest::belowRecordOne()
{
    const QString path = fixtures::writeTest(dir_->path(), QStringLiteral("t.tst"), {header("H", 1)});
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    // The extremes matter because an offset such as (n - 1) * 800 does not fit in 64 bits for
    // them, and signed overflow is undefined. The number has to be checked before it is
    // multiplied; the largest value below tests the other side.
    for (std::int64_t n : {std::int64_t(0), std::int64_t(-1), std::numeric_limits<std::int64_t>::min()}) {
        Outcome<RecordRead> read = file->read(n);
        QVERIFY(read);
        QVERIFY(read->endOfFile);
        QCOMPARE(read->record, TstRecord{});
    }
    Outcome<RecordRead> far = file->read(std::numeric_limits<std::int64_t>::max());
    QVERIFY(far && far->endOfFile);
}

// Each row expects a kind of problem and words that must occur in the message. A dangling link and
// a path that leads through a plain file both count as NotFound: in either case there is no such
// file to open.
void TstFileTest::notTestFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<QString>("words");
    QTest::newRow("a FIFO named x.tst") << "fifo" << FileProblem::NotRegularFile << "не обычный файл";
    QTest::newRow("a folder named x.tst") << "folder" << FileProblem::IsDirectory << "это папка";
    QTest::newRow("a vanished file") << "missing" << FileProblem::NotFound << "не найден";
    QTest::newRow("a dangling link") << "dangling" << FileProblem::NotFound << "не найден";
    QTest::newRow("a device") << "device" << FileProblem::NotRegularFile << "не обычный файл";
    QTest::newRow("a path through a file") << "through" << FileProblem::NotFound << "не найден";
    // This failure has no kind of its own, so it is reported as OpenFailed and the message must
    // carry the system's reason in words.
    QTest::newRow("a link to itself") << "loop" << FileProblem::OpenFailed << "слишком много символических ссылок подряд";
}

void TstFileTest::notTestFiles()
{
    QFETCH(QString, kind);
    QFETCH(FileProblem, problem);
    QFETCH(QString, words);
    QString target = path(QStringLiteral("x.tst"));
    // The kind \"missing\" has no branch, so x.tst is not created. For \"loop\" the link's target
    // is the bare name x.tst, which is looked up in the link's own folder and so leads back to the
    // link.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native(target).c_str(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("x.tst")));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(path(QStringLiteral("gone.tst")), target));
    else if (kind == QLatin1String("device"))
        target = QStringLiteral("/dev/null");
    else if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(QStringLiteral("x.tst"), target));
    else if (kind == QLatin1String("through"))
        target = fixtures::writeTest(dir_->path(), QStringLiteral("plain.tst"), {header("H", 0)}) + QStringLiteral("/x.tst");

    // A FIFO without a writer must be refused at once, never waited on.
    Outcome<TstFile> file = TstFile::open(native(target));
    // Refusal happens in open(), before any record is read, so a caller that holds a TstFile has a
    // regular file behind it.
    QVERIFY(!file);
    QCOMPARE(file.error().problem, problem);
    const QString message = QString::fromStdString(file.error().message());
    // The message must name the path as the caller gave it, the link itself for a dangling one.
    QVERIFY2(message.contains(target), qPrintable(message));
    QVERIFY2(message.contains(words), qPrintable(message));
}

void TstFileTest::noAccess()
{
    // Permissions don't stop root from reading, so the open would succeed and the case would fail
    // without telling anything. QSKIP also leaves the function.
    if (::geteuid() == 0)
        QSKIP("root reads files whatever their permissions: tst_mentrix12_tstfile_noAccess_as_user runs this case as an ordinary user");
    const QString path = fixtures::writeTest(dir_->path(), QStringLiteral("locked.tst"), {header("H", 0)});
    // The owner keeps only the right to write, so opening for reading is denied. Deleting the file
    // later depends on the folder's permissions, and the clean-up still works.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(!file);
    QCOMPARE(file.error().problem, FileProblem::NoAccess);
    QVERIFY(QString::fromStdString(file.error().message()).contains(path));
}

// Links are followed: the rule that only regular files open applies to what the link leads to, not
// to the link.
void TstFileTest::linkToTestFile()
{
    const QString target = fixtures::writeTest(dir_->path(), QStringLiteral("real.tst"), {header("По ссылке", 0)});
    const QString link = path(QStringLiteral("link.tst"));
    QVERIFY(QFile::link(target, link));
    Outcome<TstFile> file = TstFile::open(native(link));
    QVERIFY(file);
    Outcome<RecordRead> read = file->read(1);
    QVERIFY(read);
    QCOMPARE(read->record.text, std::string("По ссылке"));
}

void TstFileTest::damagedRecord()
{
    // Record 3 has a sound heading and count; its first answer then claims 65535 bytes. The error
    // must point to that field, not merely to the record.
    const QByteArray content = bytes(header("H", 2)) + bytes(question("q", 2, {"a", "b"}, {1, 2}))
                               + padded(textField("q") + numberField(2) + textField({}, 0xFFFF));
    const QString path = fixtures::writeBytes(dir_->path(), QStringLiteral("broken.tst"), content);
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    // Opening succeeds although a record is broken, since each record is checked when it is read.
    QVERIFY(file->read(2));  // the records before it are fine
    Outcome<RecordRead> read = file->read(3);
    QVERIFY(!read);
    QCOMPARE(read.error().problem, FileProblem::DamagedRecord);
    QCOMPARE(read.error().record, 3);
    QCOMPARE(read.error().damage.field, RecordField::Answer1);
    const QString message = QString::fromStdString(read.error().message());
    // Said as a person would: the file, the record, and that it cannot be played; the field's
    // name is tsttool's detail.
    QVERIFY2(message.contains(path) && message.contains(QStringLiteral("(запись 3)"))
                 && message.contains(QStringLiteral("пройти этот тест нельзя")) && !message.contains(QLatin1String("Answer")),
             qPrintable(message));
}

// A name that is valid UTF-8 is shown as it is. Otherwise it is taken as Windows-1251 if that
// gives Russian letters, and if not, the stray bytes are written as \\x81 and the like. Characters
// that would break a line, steer a terminal or reorder the text are escaped in either case.
void TstFileTest::namesShownReadably_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTF-8") << QByteArray("Тест ёж.tst") << QStringLiteral("Тест ёж.tst");
    QTest::newRow("Windows-1251") << QByteArray("\xd2\xe5\xf1\xf2.tst") << QStringLiteral("Тест.tst");
    QTest::newRow("Windows-1251 with Ё") << QByteArray("\xa8\xeb\xea\xe0.tst") << QStringLiteral("Ёлка.tst");
    // In Windows-1251 the two forms of ё sit at 0xB8 and 0xA8, apart from the other Russian
    // letters at 0xC0 to 0xFF. A test for that block alone would miss these names, so each has its
    // own row.
    QTest::newRow("Windows-1251 whose only letter is ё") << QByteArray("\xb8-2.tst") << QStringLiteral("ё-2.tst");
    QTest::newRow("Windows-1251 whose only letter is Ё") << QByteArray("\xa8.tst") << QStringLiteral("Ё.tst");
    // The folders are UTF-8 and the file name is not, so the path can't be decoded in one piece:
    // each part needs its own decision.
    QTest::newRow("Windows-1251 file in UTF-8 folders")
        << QByteArray("/home/Тесты/\xd2\xe5\xf1\xf2.tst") << QStringLiteral("/home/Тесты/Тест.tst");
    QTest::newRow("stray bytes, no letters") << QByteArray("a\x81\x82.tst") << QStringLiteral("a\\x81\\x82.tst");
    QTest::newRow("line break") << QByteArray("a\nb.tst") << QStringLiteral("a\\nb.tst");
    QTest::newRow("carriage return and tab") << QByteArray("a\r\tb.tst") << QStringLiteral("a\\r\\tb.tst");
    QTest::newRow("terminal escape") << QByteArray("\x1b[31mred.tst") << QStringLiteral("\\x1b[31mred.tst");
    QTest::newRow("escape in a Windows-1251 name") << QByteArray("\xd2\x1b.tst") << QStringLiteral("Т\\x1b.tst");
    // The bytes C2 9B are valid UTF-8 for U+009B, a control character. Being valid is therefore
    // not enough to be shown; it is written by its code point, not as two bytes.
    QTest::newRow("C1 control in UTF-8") << QByteArray("a\xc2\x9b.tst") << QStringLiteral("a\\u009b.tst");
    // U+202E makes the text after it run from right to left, so the name would appear with a
    // different ending from the one it has.
    QTest::newRow("writing direction override") << QByteArray("a\xe2\x80\xaegpj.tst") << QStringLiteral("a\\u202egpj.tst");
    QTest::newRow("left-to-right isolate") << QByteArray("a\xe2\x81\xa6gpj.tst") << QStringLiteral("a\\u2066gpj.tst");
    QTest::newRow("pop directional isolate") << QByteArray("a\xe2\x81\xa9gpj.tst") << QStringLiteral("a\\u2069gpj.tst");
    // The literal is split because a hex escape takes in all the hex digits that follow, and the b
    // of the name would become part of it.
    QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8" "b.tst") << QStringLiteral("a\\u2028b.tst");
}

void TstFileTest::namesShownReadably()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(readableName(name.toStdString())), shown);
}

void TstFileTest::everySystemErrorHasWords()
{
    // Each error that opening, listing, reading or writing a file can give is said in words,
    // never as a bare number.
    for (const int error : {ENOENT, ENOTDIR, EACCES, EPERM, EISDIR, ELOOP, ENAMETOOLONG, ENOSPC, EDQUOT, EFBIG, EROFS, EIO,
                            ENXIO, ENODEV, EMFILE, ENFILE, ENOMEM, ETXTBSY, EBUSY, EAGAIN, EINTR, EINVAL, EOVERFLOW, EXDEV,
                            EEXIST, EMLINK, ESTALE, ETIMEDOUT, ENOTCONN, EHOSTDOWN, ENETUNREACH, EBADF, ESPIPE, ENOTSUP}) {
        const QString words = QString::fromStdString(systemErrorText(error));
        // Neither digits nor Latin letters may occur. That catches a bare error number as well as
        // an untranslated English text from the system.
        QVERIFY2(!words.isEmpty() && !words.contains(QRegularExpression(QStringLiteral("[0-9A-Za-z]"))),
                 qPrintable(QStringLiteral("%1: %2").arg(error).arg(words)));
    }
    // One that no file operation is known to give still gets words, and its number.
    QCOMPARE(QString::fromStdString(systemErrorText(EPROTO)),
             QStringLiteral("непредвиденная системная ошибка (код %1)").arg(EPROTO));
}

void TstFileTest::search_data()
{
    // The pairs are laid flat in one list: {0, 10, 10, 20} stands for two records, 0 up to 10 and
    // 10 up to 20. The lowest total belongs to the range and the bound does not, so 10 goes to the
    // second.
    QTest::addColumn<QList<int>>("ranges");  // lowest, bound of each result record in turn
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("winner");  // 1-based index into the ranges, 0 for none

    QTest::newRow("no result records") << QList<int>{} << 0 << 0;
    QTest::newRow("10..20 holds 10") << QList<int>{10, 20} << 10 << 1;
    QTest::newRow("10..20 holds 19") << QList<int>{10, 20} << 19 << 1;
    QTest::newRow("10..20 does not hold 20") << QList<int>{10, 20} << 20 << 0;
    QTest::newRow("the bound of one is the lowest of the next") << QList<int>{0, 10, 10, 20} << 10 << 2;
    // 10 lies in 0 up to 100 and in 5 up to 15 but not in 50 up to 60. The second record replaces
    // the first, and the third, which misses, must not clear the match.
    QTest::newRow("overlapping: the later record wins") << QList<int>{0, 100, 5, 15, 50, 60} << 10 << 2;
    QTest::newRow("overlapping: a later miss keeps the earlier match") << QList<int>{0, 100, 5, 15, 50, 60} << 55 << 3;
    QTest::newRow("overlapping: only the wide one") << QList<int>{0, 100, 5, 15, 50, 60} << 99 << 1;
    // With 20 up to 10 and 15 up to 15, no number is at least the lowest and also below the bound.
    // Such records are valid and simply never match.
    QTest::newRow("an empty range never applies") << QList<int>{20, 10, 15, 15} << 15 << 0;
    QTest::newRow("a gap") << QList<int>{0, 10, 20, 30} << 15 << 0;
    QTest::newRow("negative totals") << QList<int>{-10, -2, -2, 0} << -3 << 1;
    QTest::newRow("-2 is the bound of the first") << QList<int>{-10, -2, -2, 0} << -2 << 2;
    QTest::newRow("the extremes") << QList<int>{-32768, -32767, 32766, 32767} << -32768 << 1;
}

void TstFileTest::search()
{
    QFETCH(QList<int>, ranges);
    QFETCH(int, total);
    QFETCH(int, winner);
    // The heading and one question take records 1 and 2, so the results begin at record 3, where
    // the search starts.
    std::vector<TstRecord> records = {header("H", 1), question("q", 2, {"a", "b"}, {1, 2})};
    for (int i = 0; i + 1 < ranges.size(); i += 2) {
        const std::string name = "result" + std::to_string(i / 2 + 1);
        records.push_back(result(ranges[i], ranges[i + 1], {name, "", "", "."}));
    }
    const QString path = fixtures::writeTest(dir_->path(), QStringLiteral("r.tst"), records);
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    Outcome<SearchResult> result = file->searchResults(3, total);
    QVERIFY(result);
    // The search visits each result record, match or no match, since only the last one settles
    // which wins.
    QCOMPARE(result->visited, ranges.size() / 2);
    QCOMPARE(result->found, winner > 0);
    if (winner > 0) {
        // The four pieces are joined by single blanks. With the two middle ones empty, three
        // blanks stand between the name and the final dot, so a dropped or trimmed piece would
        // show.
        QCOMPARE(QString::fromStdString(result->text), QStringLiteral("result%1   .").arg(winner));
        QCOMPARE(result->record, 2 + winner);
    }
}

void TstFileTest::searchAcrossChunks_data()
{
    // A search reads many records per call: matches on either side of every place where one
    // read ends and the next begins must be found like any other.
    QTest::addColumn<int>("results");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("lastBytes");  // of the last record, which the file may cut short
    QTest::newRow("79 results") << 79 << 3 << 800;
    QTest::newRow("80 results") << 80 << 3 << 800;
    QTest::newRow("81 results") << 81 << 3 << 800;
    QTest::newRow("250 results") << 250 << 3 << 800;
    // Starts at record 117, which is result 114 counted from 0, so totals below 114 have no match
    // although earlier records hold them.
    QTest::newRow("250 results, from the middle") << 250 << 117 << 800;
    // Matches in more than one read, the last one shorter than the others, and the file
    // ending part way through the last result's bound: the bytes it lacks read as zeros.
    QTest::newRow("700 results, the last cut short") << 700 << 3 << 25;
}

void TstFileTest::searchAcrossChunks()
{
    QFETCH(int, results);
    QFETCH(int, first);
    QFETCH(int, lastBytes);
    std::vector<TstRecord> records = {header("H", 1), question("q", 2, {"a", "b"}, {1, 2})};
    // Result i holds the totals i .. i + 2, so three records apply to most totals. Every
    // one but the last has letters where the last one's file ends, so that bytes left over
    // from an earlier read would show.
    for (int i = 0; i < results; ++i)
        records.push_back(result(i, i + 3, {"r" + std::to_string(i), std::string(std::size_t(i % 7), '-'), "", i + 1 < results ? std::string(40, '=') : std::string()}));
    QByteArray content;
    for (const TstRecord &record : records)
        content += bytes(record);
    // For rows with 800 this removes nothing. For 25 it takes off 775 bytes, all from the last
    // record.
    content.chop(800 - lastBytes);
    const QString path = fixtures::writeBytes(dir_->path(), QStringLiteral("many.tst"), content);
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    // The totals run from below the first range to beyond the last, so both the misses at the ends
    // and each change of winner are compared.
    for (int total = -2; total <= results + 3; ++total) {
        const std::optional<std::string> expected = referenceSearch(*file, first, total);
        Outcome<SearchResult> result = file->searchResults(first, total);
        QVERIFY(result);
        // Both ends count: 250 results make 252 records, and from record 117 that leaves 252 - 117
        // + 1 = 136 to visit.
        QCOMPARE(result->visited, std::max<std::int64_t>(0, std::int64_t(records.size()) - first + 1));
        QCOMPARE(result->found, expected.has_value());
        if (expected)
            QCOMPARE(result->text, *expected);
    }
}

void TstFileTest::searchCountsCutShortRecord()
{
    // The last result record ends after its numbers: the missing bytes are zeros, and it
    // still counts.
    const QByteArray last = bytes(result(5, 10, {"cut", "", "", ""})).left(2 + 0 + 2 + 5 + 2 + 2 + 2 + 2 + 2 + 2 + 2);
    const QByteArray content = bytes(header("H", 1)) + bytes(question("q", 2, {"a", "b"}, {1, 2}))
                               + bytes(result(0, 100, {"wide", "", "", ""})) + last;
    const QString path = fixtures::writeBytes(dir_->path(), QStringLiteral("cut.tst"), content);
    Outcome<TstFile> file = TstFile::open(native(path));
    QVERIFY(file);
    // Both ranges hold 7, so the cut record must win as the later one. For 50 only the wide one
    // applies, which shows that the earlier record is searched too.
    Outcome<SearchResult> result = file->searchResults(3, 7);
    QVERIFY(result);
    QCOMPARE(result->visited, 2);
    QCOMPARE(result->text, std::string("cut   "));
    Outcome<SearchResult> wide = file->searchResults(3, 50);
    QVERIFY(wide);
    QCOMPARE(wide->text, std::string("wide   "));
}

void TstFileTest::searchStopsAtDamage()
{
    std::vector<TstRecord> records = {header("H", 1), question("q", 2, {"a", "b"}, {1, 2})};
    // These are records 3 to 122, and each holds the total 50. Only the damage can make the search
    // fail, not a lack of matches.
    for (int i = 0; i < 120; ++i)
        records.push_back(result(0, 100, {"ok", "", "", ""}));
    const QString path = fixtures::writeTest(dir_->path(), QStringLiteral("d.tst"), records);
    // Damage record 100: its heading claims 0xFFFF bytes.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Record n starts at (n - 1) * 800, so record 100 starts at 79200. Its first two bytes are the
    // length of the heading, and the rest of the record stays as it was.
    QVERIFY(file.seek(99 * 800));
    QVERIFY(file.write("\xFF\xFF", 2) == 2);
    // The bytes must have left QFile's buffer before the file is opened again through TstFile.
    file.close();

    Outcome<TstFile> test = TstFile::open(native(path));
    QVERIFY(test);
    Outcome<SearchResult> result = test->searchResults(3, 50);
    QVERIFY(!result);
    QCOMPARE(result.error().problem, FileProblem::DamagedRecord);
    // The error gives the record's number in the file, not its place in the search, which began at
    // record 3. The matches already seen are not returned.
    QCOMPARE(result.error().record, 100);
    QCOMPARE(result.error().damage.field, RecordField::Text);
    // Before the damaged record the file searches fine.
    Outcome<SearchResult> before = test->searchResults(101, 50);
    QVERIFY(before);
    // Records 101 to 122 are 22 records. The search starts past the damaged one and does not touch
    // it, so the file stays usable around it.
    QCOMPARE(before->visited, 22);
}

void TstFileTest::writerPutsRecordsOnBoundaries()
{
    const std::vector<TstRecord> records = {header("Заголовок", 1), question("Вопрос?", 3, {"Да", "Нет", "Не знаю"}, {2, 0, 1}),
                                            result(0, 3, {"Итог", "", "", ""})};
    const QString path = fixtures::writeTest(dir_->path(), QStringLiteral("w.tst"), records);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Each record takes its full 800 bytes however little text it has, which is what allows a
    // reader to find one by its number.
    QCOMPARE(content.size(), 3 * 800);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(content.mid(i * 800, 800), bytes(records[std::size_t(i)]));

    // Rewriting a shorter file leaves nothing of the longer one.
    fixtures::writeTest(dir_->path(), QStringLiteral("w.tst"), {records[0]});
    // The same name is written again with one record in place of three; a writer that did not cut
    // the file would leave 2400 bytes.
    QCOMPARE(QFileInfo(path).size(), 800);
}

void TstFileTest::writerRefusesAndWritesNothing()
{
    // Lengths, count and scores take 20 of the 800 bytes and leave 780 for text. 700 + 81 = 781 is
    // one too many, and the message has to give that number.
    TstRecord tooLong = question(std::string(700, 'q'), 2, {std::string(81, 'a')}, {});
    const std::string target = native(path(QStringLiteral("refused.tst")));
    std::string problem;
    QVERIFY(!writeTestFile(target, {header("H", 1), tooLong}, &problem));
    // The heading in record 1 is sound, yet nothing may reach the disk. All the records must prove
    // encodable before the file is created, or a half-written test would remain.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("refused.tst"))));
    QVERIFY2(QString::fromStdString(problem).contains(QStringLiteral("запись 2")), problem.c_str());
    QVERIFY2(QString::fromStdString(problem).contains(QLatin1String("781")), problem.c_str());

    // These characters have no place in the encoding of the file. Writing them as something else
    // would change the test without a word, so the record is refused and the field is named.
    TstRecord foreign = question("q", 2, {"a", "日本"}, {});
    QVERIFY(!writeTestFile(target, {foreign}, &problem));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("refused.tst"))));
    QVERIFY2(QString::fromStdString(problem).contains(QLatin1String("Answer2")), problem.c_str());
}

// No application object is needed here either; the file reader works without an event loop.
QTEST_APPLESS_MAIN(TstFileTest)
#include "tst_mentrix12_tstfile.moc"
