// The play state without windows: choosing a file, starting, choosing and answering,
// the end of a test, and everything that can go wrong on the way.
#include "tstfile/FileNames.h"
#include "tstfile/PlayState.h"
#include "TstFixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace mentrix;
using fixtures::header;
using fixtures::native;
using fixtures::question;
using fixtures::result;

// Drives PlayState as a user would, but without windows, on small test files written to disk. A
// file has its heading in record 1, the questions from record 2 on, and the results after them.
// chooseFile reads a heading, startTest begins a run, chooseOption and submitAnswer add a score,
// nextQuestion moves on, and findResult picks the closing text from the total. Other cases check
// free functions for totals, paths, hints and record layout against tables. The cases share only
// dir_, which init() replaces before each one, so their order does not matter.
Q_DECLARE_METATYPE(mentrix::FileProblem)

namespace {

// "Далее" with that option chosen.
void answer(PlayState &state, int option)
{
    // PlayState may refuse the option, and the answer is submitted all the same. Cases that pass a
    // hidden option or 0 depend on this.
    state.chooseOption(option);
    // A submitted answer yields a value even when nothing is chosen; an empty optional means that
    // no test is running. A failing QVERIFY leaves only this helper, so the calling case goes on,
    // though it is already marked as failed.
    QVERIFY(state.submitAnswer().has_value());
}

}  // namespace

// QTest runs the private slots as test cases. A slot whose name ends in _data fills the table for
// the slot with the same name without that ending, which then runs once for each row. The two
// names must therefore be changed together.
class PlayStateTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each case and before each row of a table, so no row sees files left
    // by another.
    void init();

    void totalText_data();
    void totalText();
    void joinFolderAndName_data();
    void joinFolderAndName();
    void hintAfterAnswer_data();
    void hintAfterAnswer();
    void addScoreHoldsTheRange_data();
    void addScoreHoldsTheRange();

    void chooseFileReadsTheHeading();
    void chooseFileFailureChangesNothing_data();
    void chooseFileFailureChangesNothing();
    void startWithNothingChosen();
    void wholeTest();
    void questionCountBelowTwo_data();
    void questionCountBelowTwo();
    void fewerQuestionsThanPromised();
    void hiddenOptionIsNotScored();
    void runningTestKeepsItsFile();
    void failedStartKeepsTheRunningTest();
    void fileRemovedDuringTest_data();
    void fileRemovedDuringTest();
    void damagedQuestionRecord();
    void damagedResultRecord();
    void totalStaysInRange();
    void choiceCarriesOverWhenShown_data();
    void choiceCarriesOverWhenShown();
    void answerGivesHintAndTotal();
    void noAnswerWithoutATest();
    void abandonedTestForgetsTheChoice();
    void layoutFor_data();
    void layoutFor();

private:
    // A plain private method, not a slot, so QTest does not take it for a test case. It returns
    // the path of the file it wrote.
    QString write(const QString &name, const std::vector<TstRecord> &records)
    {
        return fixtures::writeTest(dir_->path(), name, records);
    }
    // Owns the folder on disk: the folder and its files are deleted when the pointer is replaced
    // or the test object goes.
    std::unique_ptr<QTemporaryDir> dir_;
};

void PlayStateTest::init()
{
    // The new folder is created before the assignment destroys the previous one, so the two never
    // share a path.
    dir_ = std::make_unique<QTemporaryDir>();
    // When this fails, QTest skips the case that would have followed instead of letting it write
    // into a missing folder.
    QVERIFY(dir_->isValid());
}

// A total of zero or more gets a blank where a negative one has its minus sign, so 7 becomes \"
// 7\" and -3 stays \"-3\". The last two rows are the ends of the 16-bit range.
void PlayStateTest::totalText_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << 7 << " 7";
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("32767") << 32767 << " 32767";
    QTest::newRow("-32768") << -32768 << "-32768";
}

void PlayStateTest::totalText()
{
    QFETCH(int, total);
    QFETCH(QString, text);
    // The mentrix:: prefix is needed: inside this class the bare name would find the test slot,
    // not the function under test. The same holds for the other slots that are named after a
    // function.
    QCOMPARE(QString::fromStdString(mentrix::totalText(std::int16_t(total))), text);
}

// One separator goes between folder and name, unless the folder is empty or already ends in one.
// \"/\" and \"/media/usb/\" therefore gain none, while \"/ab\" does. An empty folder must not turn
// \"a.tst\" into \"/a.tst\", which would point to the root.
void PlayStateTest::joinFolderAndName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("the root gets no second separator") << "/" << "/a.tst";
    QTest::newRow("a folder gets one") << "/home/anna" << "/home/anna/a.tst";
    QTest::newRow("three characters are not a root here") << "/ab" << "/ab/a.tst";
    QTest::newRow("a folder that ends in a separator") << "/media/usb/" << "/media/usb/a.tst";
    QTest::newRow("no folder") << "" << "a.tst";
}

void PlayStateTest::joinFolderAndName()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(QString::fromStdString(mentrix::joinFolderAndName(folder.toStdString(), "a.tst")), joined);
}

// The rows sit on both sides of each change: answers 1 to 5 leave the hint alone, 6 to 10 give
// NewTests, and from 11 on it is Affiliate, with no upper end. The number counts from 1.
void PlayStateTest::hintAfterAnswer_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<HintNotice>("notice");
    QTest::newRow("1st answer") << 1 << HintNotice::Unchanged;
    QTest::newRow("5th answer") << 5 << HintNotice::Unchanged;
    QTest::newRow("6th answer") << 6 << HintNotice::NewTests;
    QTest::newRow("10th answer") << 10 << HintNotice::NewTests;
    QTest::newRow("11th answer") << 11 << HintNotice::Affiliate;
    QTest::newRow("400th answer") << 400 << HintNotice::Affiliate;
}

void PlayStateTest::hintAfterAnswer()
{
    QFETCH(int, question);
    QFETCH(HintNotice, notice);
    QCOMPARE(mentrix::hintAfterAnswer(question), notice);
}

// A sum outside -32768..32767 is held at the nearer end instead of wrapping round. 32760 + 8 would
// be 32768, which a 16-bit number would turn into -32768; the expected sum is 32767. Each limit
// has one row that just reaches it and one that goes a single step beyond.
void PlayStateTest::addScoreHoldsTheRange_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("sum");
    QTest::newRow("plain") << 5 << -8 << -3;
    QTest::newRow("up to the top") << 32760 << 7 << 32767;
    QTest::newRow("held at the top") << 32760 << 8 << 32767;
    QTest::newRow("top plus top") << 32767 << 32767 << 32767;
    QTest::newRow("down to the bottom") << -32760 << -8 << -32768;
    QTest::newRow("held at the bottom") << -32768 << -1 << -32768;
    QTest::newRow("bottom plus bottom") << -32768 << -32768 << -32768;
    // Being at the limit is not remembered: the next score is added to 32767 as to any other
    // total, and 32767 - 32768 gives -1.
    QTest::newRow("back from the top") << 32767 << -32768 << -1;
}

void PlayStateTest::addScoreHoldsTheRange()
{
    QFETCH(int, total);
    QFETCH(int, score);
    QFETCH(int, sum);
    // The casts to 16 bits lose nothing, since the rows stay in that range. The result is widened
    // to int so that both sides of the comparison have the same type.
    QCOMPARE(int(addScore(std::int16_t(total), std::int16_t(score))), sum);
}

void PlayStateTest::chooseFileReadsTheHeading()
{
    const QString path = write(QStringLiteral("a.tst"), {header("Тест А", 1)});
    PlayState state;
    // chooseFile returns an optional error, so an empty one means success and the negation reads
    // as \"no error\".
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.testFilePath(), native(path));
    // Choosing only loads the heading for display. This file promises one question and holds none,
    // and it can still be chosen.
    QCOMPARE(state.currentRecord().text, std::string("Тест А"));
    QVERIFY(!state.testRunning());
}

void PlayStateTest::chooseFileFailureChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileProblem>("problem");
    QTest::newRow("FIFO") << "fifo" << FileProblem::NotRegularFile;
    QTest::newRow("folder") << "folder" << FileProblem::IsDirectory;
    QTest::newRow("removed") << "removed" << FileProblem::NotFound;
    QTest::newRow("damaged heading") << "damaged" << FileProblem::DamagedRecord;
}

// A failed choice must leave the earlier file in place, both its path and its heading, or the next
// start would use a file that could not be read.
void PlayStateTest::chooseFileFailureChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(FileProblem, problem);
    const QString good = write(QStringLiteral("good.tst"), {header("Хороший", 1)});
    const QString bad = QDir(dir_->path()).filePath(QStringLiteral("x.tst"));
    // The kind \"removed\" has no branch here: x.tst is then simply not created. The damaged file
    // has a heading that claims 65535 bytes, far more than an 800-byte record can hold.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native(bad).c_str(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("x.tst")));
    else if (kind == QLatin1String("damaged"))
        fixtures::writeBytes(dir_->path(), QStringLiteral("x.tst"), fixtures::textField({}, 0xFFFF));

    PlayState state;
    QVERIFY(!state.chooseFile(native(good)));
    const std::optional<FileError> error = state.chooseFile(native(bad));
    QVERIFY(error);
    QCOMPARE(error->problem, problem);
    // The error names the file that was refused, while testFilePath() still names the good one.
    QCOMPARE(error->path, native(bad));
    QCOMPARE(state.testFilePath(), native(good));
    QCOMPARE(state.currentRecord().text, std::string("Хороший"));
}

void PlayStateTest::startWithNothingChosen()
{
    PlayState state;
    FileError error;
    // Having no file is an outcome of its own, separate from Failed, which stands for a file that
    // could not be used.
    QCOMPARE(state.startTest(&error), PlayState::Start::NothingChosen);
    QVERIFY(!state.testRunning());
    QCOMPARE(state.currentQuestion(), 0);
}

// Follows one run from choice to result. Option 1 of the first question scores 3 and option 4 of
// the second scores 5, so the total goes 3, then 8. The results cover -100 up to 8 and 8 up to
// 100.
void PlayStateTest::wholeTest()
{
    const QString path = write(QStringLiteral("t.tst"), {header("Тест", 2), question("Один?", 2, {"Да", "Нет"}, {3, -1}),
                                                         question("Два?", 4, {"a", "b", "c", "d"}, {0, 0, 0, 5}),
                                                         result(-100, 8, {"Мало", "", "", ""}), result(8, 100, {"Много", "", "", ""})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    QCOMPARE(state.runningHeading(), std::string("Тест"));
    QCOMPARE(int(state.questionCount()), 2);
    QCOMPARE(state.currentQuestion(), 1);
    QCOMPARE(state.questionRecord().text, std::string("Один?"));
    answer(state, 1);
    QCOMPARE(int(state.runningTotal()), 3);
    QCOMPARE(state.nextQuestion(), PlayState::Step::NextQuestion);
    QCOMPARE(state.questionRecord().text, std::string("Два?"));
    answer(state, 4);
    QCOMPARE(int(state.runningTotal()), 8);
    QCOMPARE(state.nextQuestion(), PlayState::Step::Finished);
    // After the last question the number stands one past the count: 3 for a test of two questions.
    QCOMPARE(state.currentQuestion(), 3);
    // This local hides the fixture function result() for the rest of the case, so records have to
    // be built before it.
    const PlayState::Result result = state.findResult();
    QCOMPARE(result.kind, PlayState::ResultKind::Found);
    // The bound of a range does not belong to it, so 8 falls in the second result. The text is its
    // four pieces joined by single blanks; three empty pieces leave three blanks at the end.
    QCOMPARE(result.text, std::string("Много   "));
    // findResult also ends the run; until then the test counted as running, even after its last
    // question.
    QVERIFY(!state.testRunning());
}

// Counts of 0, 1 and below all lead to one question asked. -32768 is the lowest number the field
// can hold.
void PlayStateTest::questionCountBelowTwo_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("-5") << -5;
    QTest::newRow("-32768") << -32768;
}

void PlayStateTest::questionCountBelowTwo()
{
    // The first question is always asked; the results are then read from record 3 on.
    QFETCH(int, count);
    const QString path = write(QStringLiteral("t.tst"), {header("H", count), question("Единственный?", 2, {"Да", "Нет"}, {4, 0}),
                                                         result(4, 5, {"Четыре", "", "", ""})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    QCOMPARE(state.questionRecord().text, std::string("Единственный?"));
    answer(state, 1);
    // With one question asked, the first answer already finishes the test. Its score of 4 lies in
    // the range 4 up to 5, which holds no other total.
    QCOMPARE(state.nextQuestion(), PlayState::Step::Finished);
    const PlayState::Result result = state.findResult();
    QCOMPARE(result.kind, PlayState::ResultKind::Found);
    QCOMPARE(result.text, std::string("Четыре   "));
}

// The heading promises three questions, but the file ends after the first. The missing two are
// asked as blank questions rather than stopping the run.
void PlayStateTest::fewerQuestionsThanPromised()
{
    const QString path = write(QStringLiteral("t.tst"), {header("H", 3), question("Первый?", 2, {"Да", "Нет"}, {2, 0})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    answer(state, 1);
    for (int question = 2; question <= 3; ++question) {
        QCOMPARE(state.nextQuestion(), PlayState::Step::NextQuestion);
        QCOMPARE(state.questionRecord(), TstRecord{});  // empty text, two empty answers, scores 0
        // A blank question has a count of 0 and still shows two options, so option 1 can be
        // chosen. It scores 0, which keeps the total at the 2 from the first question.
        answer(state, 1);
    }
    QCOMPARE(int(state.runningTotal()), 2);
    QCOMPARE(state.nextQuestion(), PlayState::Step::Finished);
    // With three questions asked, results would start at record 5. The file has two records, so
    // there is nothing to search, and that is NoMatch, not Failed.
    QCOMPARE(state.findResult().kind, PlayState::ResultKind::NoMatch);
}

// The question stores four scores but shows two options. The hidden scores 30 and 40 are large so
// that a wrongly accepted option would show in the total.
void PlayStateTest::hiddenOptionIsNotScored()
{
    const QString path = write(QStringLiteral("t.tst"), {header("H", 1), question("q", 2, {"a", "b", "c", "d"}, {1, 2, 30, 40})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    // 3 and 4 are stored but not shown; 5 and -1 are outside the four altogether. All are refused
    // alike, and submitting with nothing chosen adds 0.
    for (int hidden : {3, 4, 5, -1}) {
        answer(state, hidden);
        QCOMPARE(state.chosenOption(), 0);  // refused: nothing was chosen before
        QCOMPARE(int(state.runningTotal()), 0);
    }
    answer(state, 2);
    // Four submissions without a choice have left no trace: the first valid option brings the
    // total from 0 to 2.
    QCOMPARE(int(state.runningTotal()), 2);
}

// Choosing and running are kept apart: currentRecord() follows the chooser, while
// questionRecord(), the scores and the results belong to the test that was started. B's scores of
// 500 would give the mix-up away at once.
void PlayStateTest::runningTestKeepsItsFile()
{
    const QString a = write(QStringLiteral("a.tst"), {header("A", 2), question("A1", 2, {"x", "y"}, {1, 0}),
                                                      question("A2", 2, {"x", "y"}, {10, 0}), result(0, 100, {"A", "", "", ""})});
    const QString b = write(QStringLiteral("b.tst"), {header("B", 5), question("B1", 2, {"x", "y"}, {500, 0}),
                                                      question("B2", 2, {"x", "y"}, {500, 0}), result(0, 2000, {"B", "", "", ""})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(a)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    QVERIFY(!state.chooseFile(native(b)));  // clicked in the chooser while A runs
    QCOMPARE(state.currentRecord().text, std::string("B"));
    answer(state, 1);
    QCOMPARE(int(state.runningTotal()), 1);  // A1's score, not B's header fields
    QCOMPARE(state.nextQuestion(), PlayState::Step::NextQuestion);
    QCOMPARE(state.questionRecord().text, std::string("A2"));
    answer(state, 1);
    // A finishes after its own two questions, although B's heading says five. Its total is 1 + 10
    // = 11, inside A's range of 0 up to 100.
    QCOMPARE(state.nextQuestion(), PlayState::Step::Finished);
    QCOMPARE(state.findResult().text, std::string("A   "));
    // The next start takes the file chosen last.
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    QCOMPARE(state.runningHeading(), std::string("B"));
}

// A start must not give up the running test until the new file has been opened and read. Otherwise
// a file that vanished would cost the user the answers already given.
void PlayStateTest::failedStartKeepsTheRunningTest()
{
    const QString path = write(QStringLiteral("a.tst"), {header("A", 2), question("A1", 2, {"x", "y"}, {1, 0}),
                                                         question("A2", 2, {"x", "y"}, {10, 0})});
    const QString copy = write(QStringLiteral("b.tst"), {header("B", 1)});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    answer(state, 1);
    QVERIFY(!state.chooseFile(native(copy)));
    // The file is removed after it was chosen, so the choice succeeds and the failure first
    // appears in startTest, which goes to the disk again.
    QVERIFY(QFile::remove(copy));
    FileError error;
    QCOMPARE(state.startTest(&error), PlayState::Start::Failed);
    QCOMPARE(error.problem, FileProblem::NotFound);
    QVERIFY(state.testRunning());
    QCOMPARE(state.runningHeading(), std::string("A"));
    QCOMPARE(int(state.runningTotal()), 1);
    QCOMPARE(state.nextQuestion(), PlayState::Step::NextQuestion);
    // The old run is not just kept in name: it still moves on to its second question, with the
    // first answer's point in the total.
    QCOMPARE(state.questionRecord().text, std::string("A2"));
}

void PlayStateTest::fileRemovedDuringTest_data()
{
    QTest::addColumn<bool>("replaced");  // another test put under its name, or nothing
    QTest::newRow("removed") << false;
    QTest::newRow("replaced by another test") << true;
}

// The running test reads the file it started on to its end, whatever is done to its name.
void PlayStateTest::fileRemovedDuringTest()
{
    QFETCH(bool, replaced);
    const QString path = write(QStringLiteral("t.tst"), {header("H", 2), question("1", 2, {"x", "y"}, {1, 0}),
                                                         question("2", 2, {"x", "y"}, {1, 0}), result(0, 10, {"fine", "", "", ""})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    if (replaced) {
        const QString other = write(QStringLiteral("other.tst"), {header("O", 3), question("other 1", 2, {"x", "y"}, {5, 5}),
                                                                   question("other 2", 2, {"x", "y"}, {5, 5}),
                                                                   question("other 3", 2, {"x", "y"}, {5, 5}),
                                                                   result(0, 100, {"other", "", "", ""})});
        // The system's rename() puts the new file over the existing name in one step.
        // QFile::rename would refuse because the target exists.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    } else {
        QVERIFY(QFile::remove(path));
    }
    state.chooseOption(1);
    QVERIFY(state.submitAnswer());
    QCOMPARE(state.nextQuestion(), PlayState::Step::NextQuestion);
    QCOMPARE(state.questionRecord().text, std::string("2"));
    QCOMPARE(state.runningHeading(), std::string("H"));
    // No new click is needed here: the second question also shows option 1, so the choice carries
    // over. The total becomes 1 + 1 = 2, which the result 0 up to 10 holds. The other file would
    // have given 5 points a question.
    QVERIFY(state.submitAnswer());
    QCOMPARE(state.nextQuestion(), PlayState::Step::Finished);
    const PlayState::Result found = state.findResult();
    QCOMPARE(found.kind, PlayState::ResultKind::Found);
    QCOMPARE(found.text, std::string("fine   "));
    QVERIFY(!state.testRunning());
}

// Damage is found when a record is reached, not when the test starts: choosing reads record 1,
// starting reads record 2, and the broken record 3 shows up at the next step.
void PlayStateTest::damagedQuestionRecord()
{
    // The two sound records are encoded as usual, 800 bytes each, so that the broken bytes added
    // after them begin exactly at record 3.
    const QByteArray good = [] {
        const EncodedRecord heading = encodeRecord(header("H", 3));
        const EncodedRecord first = encodeRecord(question("1", 2, {"x", "y"}, {1, 0}));
        return QByteArray(reinterpret_cast<const char *>(heading.bytes.data()), 800)
               + QByteArray(reinterpret_cast<const char *>(first.bytes.data()), 800);
    }();
    // A heading of 790 bytes with its 2-byte length would fit by itself, but it leaves 8 bytes of
    // the 800, too few for the count, four answers and four scores.
    const QString path = fixtures::writeBytes(dir_->path(), QStringLiteral("t.tst"),
                                              good + fixtures::padded(fixtures::textField("x", 790)));
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    FileError error;
    QCOMPARE(state.nextQuestion(&error), PlayState::Step::Failed);
    QCOMPARE(error.problem, FileProblem::DamagedRecord);
    // Errors count records of the file, not questions: the second question is record 3.
    QCOMPARE(error.record, 3);
    // Unlike a failed start, a failed step ends the run, since there is no question left to show.
    QVERIFY(!state.testRunning());
}

// The sound result in record 3 already holds the total of 1, and the search fails all the same. A
// later record may replace an earlier match, so one that can't be read leaves the outcome open.
void PlayStateTest::damagedResultRecord()
{
    const QString path = write(QStringLiteral("t.tst"), {header("H", 1), question("1", 2, {"x", "y"}, {1, 0}),
                                                         result(0, 10, {"r", "", "", ""})});
    QFile file(path);
    // The file consists of whole records, so appending starts precisely at the next boundary and
    // makes the new bytes record 4.
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write(fixtures::padded(fixtures::textField("r") + fixtures::numberField(0) + fixtures::textField({}, 900)))
            == 800);
    // Closing flushes QFile's buffer. Without it the appended record might not be on disk when the
    // play state opens the file.
    file.close();
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    answer(state, 1);
    QCOMPARE(state.nextQuestion(), PlayState::Step::Finished);
    const PlayState::Result result = state.findResult();
    QCOMPARE(result.kind, PlayState::ResultKind::Failed);
    QCOMPARE(result.error.record, 4);
    QCOMPARE(result.error.damage.field, RecordField::Answer1);
}

void PlayStateTest::totalStaysInRange()
{
    std::vector<TstRecord> records = {header("H", 6)};
    for (int i = 0; i < 3; ++i)
        records.push_back(question("up", 2, {"x", "y"}, {32767, 0}));
    for (int i = 0; i < 3; ++i)
        records.push_back(question("down", 2, {"x", "y"}, {-32768, 0}));
    // This range holds a single total, -32768, so the result is found only if the total really
    // ended at the bottom.
    records.push_back(result(-32768, -32767, {"bottom", "", "", ""}));
    const QString path = write(QStringLiteral("t.tst"), records);
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    // Three times up stays at 32767; then 32767 - 32768 = -1, and -1 - 32768 is held at -32768.
    // Summing first and limiting at the end would give -3, so the limit has to act at each answer.
    const int expected[] = {32767, 32767, 32767, -1, -32768, -32768};
    for (int total : expected) {
        answer(state, 1);
        QCOMPARE(int(state.runningTotal()), total);
        state.nextQuestion();
    }
    QCOMPARE(state.findResult().text, std::string("bottom   "));
}


// A chosen option is kept for the next question if that question shows it, and otherwise dropped
// to 0. With 2 chosen and two options shown, the scores are 10 + 200. With 3 chosen and two shown,
// the second submission adds nothing and the total stays 30.
void PlayStateTest::choiceCarriesOverWhenShown_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("nextCount");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("secondTotal");  // the total after "Далее" on the next question
    QTest::newRow("2 of 4, next shows 2") << 2 << 2 << 2 << 10 + 200;
    QTest::newRow("3 of 4, next shows 3") << 3 << 3 << 3 << 30 + 300;
    QTest::newRow("4 of 4, next shows 4") << 4 << 4 << 4 << 40 + 400;
    QTest::newRow("3 of 4, next shows 2") << 3 << 2 << 0 << 30;
    QTest::newRow("4 of 4, next shows 3") << 4 << 3 << 0 << 40;
    // A count of 0 shows two options, so option 4 is dropped just as it is for a count of 2.
    QTest::newRow("4 of 4, Count 0 shows 2") << 4 << 0 << 0 << 40;
    QTest::newRow("nothing chosen") << 0 << 4 << 0 << 0;
}

void PlayStateTest::choiceCarriesOverWhenShown()
{
    QFETCH(int, chosen);
    QFETCH(int, nextCount);
    QFETCH(int, kept);
    QFETCH(int, secondTotal);
    const QString path = write(QStringLiteral("t.tst"), {header("H", 2), question("1", 4, {"a", "b", "c", "d"}, {1, 10, 30, 40}),
                                                         question("2", nextCount, {"a", "b", "c", "d"}, {100, 200, 300, 400})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    answer(state, chosen);
    QCOMPARE(state.nextQuestion(), PlayState::Step::NextQuestion);
    QCOMPARE(state.chosenOption(), kept);
    // Submitting is accepted with or without a choice carried over; only the total tells the two
    // apart.
    QVERIFY(state.submitAnswer().has_value());  // "Далее" again without a new click
    QCOMPARE(int(state.runningTotal()), secondTotal);
}

void PlayStateTest::answerGivesHintAndTotal()
{
    std::vector<TstRecord> records{header("H", 12)};
    for (int k = 1; k <= 12; ++k)
        records.push_back(question("q", 2, {"a", "b"}, {-1, 0}));
    PlayState state;
    QVERIFY(!state.chooseFile(native(write(QStringLiteral("t.tst"), records))));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    // Chosen once for all twelve questions; it carries over because each of them shows two
    // options.
    state.chooseOption(1);
    const HintNotice expected[] = {HintNotice::Unchanged, HintNotice::Unchanged, HintNotice::Unchanged, HintNotice::Unchanged,
                                   HintNotice::Unchanged, HintNotice::NewTests,  HintNotice::NewTests,  HintNotice::NewTests,
                                   HintNotice::NewTests,  HintNotice::NewTests,  HintNotice::Affiliate, HintNotice::Affiliate};
    for (int k = 1; k <= 12; ++k) {
        // This local hides the answer() helper inside the loop, which is why the choice is made
        // directly on the state above.
        const std::optional<PlayState::Answer> answer = state.submitAnswer();
        QVERIFY(answer.has_value());
        QCOMPARE(answer->hint, expected[k - 1]);
        // Each answer scores -1, so after k answers the total is -k, written without a leading
        // blank. Both the hint and the text already include the answer just given.
        QCOMPARE(answer->totalText, "-" + std::to_string(k));
        QCOMPARE(state.nextQuestion(), k < 12 ? PlayState::Step::NextQuestion : PlayState::Step::Finished);
    }
}

// Submitting outside a run gives an empty optional and scores nothing, both before the first start
// and after a test was abandoned. The file alone, once chosen, is not enough.
void PlayStateTest::noAnswerWithoutATest()
{
    PlayState state;
    QVERIFY(!state.submitAnswer().has_value());
    QVERIFY(!state.chooseFile(native(write(QStringLiteral("t.tst"), {header("H", 1), question("q", 2, {"a", "b"}, {5, 0})}))));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    state.abandonTest();
    QVERIFY(!state.submitAnswer().has_value());
    QCOMPARE(int(state.runningTotal()), 0);
}

// The choice outlives a restart but not abandonTest(). Option 3 can be kept on the restart because
// the first question shows four options.
void PlayStateTest::abandonedTestForgetsTheChoice()
{
    const QString path = write(QStringLiteral("t.tst"), {header("H", 1), question("q", 4, {"a", "b", "c", "d"}, {1, 2, 3, 4})});
    PlayState state;
    QVERIFY(!state.chooseFile(native(path)));
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    state.chooseOption(3);
    // A new start while the test runs keeps the choice its first question shows...
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    QCOMPARE(state.chosenOption(), 3);
    // ...a closed question window does not.
    state.abandonTest();
    QCOMPARE(state.chosenOption(), 0);
    QCOMPARE(state.startTest(), PlayState::Start::Started);
    QCOMPARE(state.chosenOption(), 0);
}

// With at least one question asked, results start at record asked + 2, after the heading and the
// questions. For 3 declared and 6 present that is record 5, leaving records 5 and 6 as results.
// Question records are those really in the file, so 3 declared and 3 present gives 2.
void PlayStateTest::layoutFor_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<qint64>("present");
    QTest::addColumn<int>("asked");
    QTest::addColumn<qint64>("questionRecords");
    QTest::addColumn<qint64>("firstResult");
    QTest::addColumn<qint64>("resultRecords");
    QTest::newRow("empty file") << 0 << qint64(0) << 1 << qint64(0) << qint64(3) << qint64(0);
    QTest::newRow("header only") << 3 << qint64(1) << 3 << qint64(0) << qint64(5) << qint64(0);
    QTest::newRow("3 questions, 2 results") << 3 << qint64(6) << 3 << qint64(3) << qint64(5) << qint64(2);
    QTest::newRow("fewer questions than declared") << 3 << qint64(3) << 3 << qint64(2) << qint64(5) << qint64(0);
    QTest::newRow("count 0 asks one") << 0 << qint64(4) << 1 << qint64(1) << qint64(3) << qint64(2);
    QTest::newRow("negative count asks one") << -7 << qint64(3) << 1 << qint64(1) << qint64(3) << qint64(1);
    // The first result would be record 32769, beyond a 16-bit number, so record numbers need a
    // wider type than the count in the heading.
    QTest::newRow("largest count") << 32767 << qint64(10) << 32767 << qint64(9) << qint64(32769) << qint64(0);
}

void PlayStateTest::layoutFor()
{
    QFETCH(int, declared);
    QFETCH(qint64, present);
    const TestLayout layout = mentrix::layoutFor(std::int16_t(declared), present);
    // The declared count is handed back as it stands, -7 included; only the asked count is raised
    // to 1.
    QCOMPARE(layout.declaredQuestions, declared);
    // QTEST fetches the expected value from the named column of the current row, so the strings
    // must match the columns added above.
    QTEST(layout.askedQuestions, "asked");
    QTEST(qint64(layout.questionRecords), "questionRecords");
    QTEST(qint64(layout.firstResult), "firstResult");
    QTEST(qint64(layout.resultRecords), "resultRecords");
}

// Runs the cases without creating an application object, since nothing here needs an event loop or
// a window. The .moc file is included below because the class with Q_OBJECT is defined in this
// source file.
QTEST_APPLESS_MAIN(PlayStateTest)
#include "tst_mentrix12_state.moc"
