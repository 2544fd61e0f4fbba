// The player's program-wide state without windows: choosing a file, starting, answering,
// the end of a test, and everything that can go wrong on the way.
#include "ProgramState.h"
#include "TstFixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace mentrix;
using fixtures::Header;
using fixtures::Native;
using fixtures::Question;
using fixtures::Result;

Q_DECLARE_METATYPE(mentrix::FileProblem)

class ProgramStateTest : public QObject {
    Q_OBJECT
private slots:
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
    void fileRemovedDuringTest();
    void damagedQuestionRecord();
    void damagedResultRecord();
    void totalStaysInRange();

private:
    QString Write(const QString &name, const std::vector<TstRecord> &records)
    {
        return fixtures::WriteTest(dir_->path(), name, records);
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

void ProgramStateTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void ProgramStateTest::totalText_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << 7 << " 7";
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("32767") << 32767 << " 32767";
    QTest::newRow("-32768") << -32768 << "-32768";
}

void ProgramStateTest::totalText()
{
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(TotalText(std::int16_t(total))), text);
}

void ProgramStateTest::joinFolderAndName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("the root gets no second separator") << "/" << "/a.tst";
    QTest::newRow("a folder gets one") << "/home/anna" << "/home/anna/a.tst";
    QTest::newRow("three characters are not a root here") << "/ab" << "/ab/a.tst";
    QTest::newRow("a folder that ends in a separator") << "/media/usb/" << "/media/usb/a.tst";
    QTest::newRow("no folder") << "" << "a.tst";
}

void ProgramStateTest::joinFolderAndName()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(QString::fromStdString(JoinFolderAndName(folder.toStdString(), "a.tst")), joined);
}

void ProgramStateTest::hintAfterAnswer_data()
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

void ProgramStateTest::hintAfterAnswer()
{
    QFETCH(int, question);
    QFETCH(HintNotice, notice);
    QCOMPARE(HintAfterAnswer(question), notice);
}

void ProgramStateTest::addScoreHoldsTheRange_data()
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
    QTest::newRow("back from the top") << 32767 << -32768 << -1;
}

void ProgramStateTest::addScoreHoldsTheRange()
{
    QFETCH(int, total);
    QFETCH(int, score);
    QFETCH(int, sum);
    QCOMPARE(int(AddScore(std::int16_t(total), std::int16_t(score))), sum);
}

void ProgramStateTest::chooseFileReadsTheHeading()
{
    const QString path = Write(QStringLiteral("a.tst"), {Header("Тест А", 1)});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.TestFilePath(), Native(path));
    QCOMPARE(state.CurrentRecord().Text, std::string("Тест А"));
    QVERIFY(!state.TestRunning());
}

void ProgramStateTest::chooseFileFailureChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileProblem>("problem");
    QTest::newRow("FIFO") << "fifo" << FileProblem::NotRegularFile;
    QTest::newRow("folder") << "folder" << FileProblem::IsDirectory;
    QTest::newRow("removed") << "removed" << FileProblem::NotFound;
    QTest::newRow("damaged heading") << "damaged" << FileProblem::DamagedRecord;
}

void ProgramStateTest::chooseFileFailureChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(FileProblem, problem);
    const QString good = Write(QStringLiteral("good.tst"), {Header("Хороший", 1)});
    const QString bad = QDir(dir_->path()).filePath(QStringLiteral("x.tst"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(Native(bad).c_str(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("x.tst")));
    else if (kind == QLatin1String("damaged"))
        fixtures::WriteBytes(dir_->path(), QStringLiteral("x.tst"), fixtures::TextField({}, 0xFFFF));

    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(good)));
    const std::optional<FileError> error = state.ChooseFile(Native(bad));
    QVERIFY(error);
    QCOMPARE(error->problem, problem);
    QCOMPARE(error->path, Native(bad));
    QCOMPARE(state.TestFilePath(), Native(good));
    QCOMPARE(state.CurrentRecord().Text, std::string("Хороший"));
}

void ProgramStateTest::startWithNothingChosen()
{
    ProgramState state;
    FileError error;
    QCOMPARE(state.StartTest(&error), ProgramState::Start::NothingChosen);
    QVERIFY(!state.TestRunning());
    QCOMPARE(state.CurrentQuestion(), 0);
}

void ProgramStateTest::wholeTest()
{
    const QString path = Write(QStringLiteral("t.tst"), {Header("Тест", 2), Question("Один?", 2, {"Да", "Нет"}, {3, -1}),
                                                         Question("Два?", 4, {"a", "b", "c", "d"}, {0, 0, 0, 5}),
                                                         Result(-100, 8, {"Мало", "", "", ""}), Result(8, 100, {"Много", "", "", ""})});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    QCOMPARE(state.RunningHeading(), std::string("Тест"));
    QCOMPARE(int(state.QuestionCount()), 2);
    QCOMPARE(state.CurrentQuestion(), 1);
    QCOMPARE(state.QuestionRecord().Text, std::string("Один?"));
    state.AddAnswer(1);
    QCOMPARE(int(state.RunningTotal()), 3);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::NextQuestion);
    QCOMPARE(state.QuestionRecord().Text, std::string("Два?"));
    state.AddAnswer(4);
    QCOMPARE(int(state.RunningTotal()), 8);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::Finished);
    QCOMPARE(state.CurrentQuestion(), 3);
    const ProgramState::Result result = state.FindResult();
    QCOMPARE(result.kind, ProgramState::ResultKind::Found);
    QCOMPARE(result.text, std::string("Много   "));
    QVERIFY(!state.TestRunning());
}

void ProgramStateTest::questionCountBelowTwo_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("-5") << -5;
    QTest::newRow("-32768") << -32768;
}

void ProgramStateTest::questionCountBelowTwo()
{
    // The first question is always asked; the results are then read from record 3 on.
    QFETCH(int, count);
    const QString path = Write(QStringLiteral("t.tst"), {Header("H", count), Question("Единственный?", 2, {"Да", "Нет"}, {4, 0}),
                                                         Result(4, 5, {"Четыре", "", "", ""})});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    QCOMPARE(state.QuestionRecord().Text, std::string("Единственный?"));
    state.AddAnswer(1);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::Finished);
    const ProgramState::Result result = state.FindResult();
    QCOMPARE(result.kind, ProgramState::ResultKind::Found);
    QCOMPARE(result.text, std::string("Четыре   "));
}

void ProgramStateTest::fewerQuestionsThanPromised()
{
    const QString path = Write(QStringLiteral("t.tst"), {Header("H", 3), Question("Первый?", 2, {"Да", "Нет"}, {2, 0})});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    state.AddAnswer(1);
    for (int question = 2; question <= 3; ++question) {
        QCOMPARE(state.NextQuestion(), ProgramState::Step::NextQuestion);
        QCOMPARE(state.QuestionRecord(), TstRecord{});  // empty text, two empty answers, scores 0
        state.AddAnswer(1);
    }
    QCOMPARE(int(state.RunningTotal()), 2);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::Finished);
    QCOMPARE(state.FindResult().kind, ProgramState::ResultKind::NoMatch);
}

void ProgramStateTest::hiddenOptionIsNotScored()
{
    const QString path = Write(QStringLiteral("t.tst"), {Header("H", 1), Question("q", 2, {"a", "b", "c", "d"}, {1, 2, 30, 40})});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    for (int hidden : {3, 4, 5, -1}) {
        state.AddAnswer(hidden);
        QCOMPARE(int(state.RunningTotal()), 0);
    }
    state.AddAnswer(2);
    QCOMPARE(int(state.RunningTotal()), 2);
}

void ProgramStateTest::runningTestKeepsItsFile()
{
    const QString a = Write(QStringLiteral("a.tst"), {Header("A", 2), Question("A1", 2, {"x", "y"}, {1, 0}),
                                                      Question("A2", 2, {"x", "y"}, {10, 0}), Result(0, 100, {"A", "", "", ""})});
    const QString b = Write(QStringLiteral("b.tst"), {Header("B", 5), Question("B1", 2, {"x", "y"}, {500, 0}),
                                                      Question("B2", 2, {"x", "y"}, {500, 0}), Result(0, 2000, {"B", "", "", ""})});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(a)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    QVERIFY(!state.ChooseFile(Native(b)));  // clicked in the chooser while A runs
    QCOMPARE(state.CurrentRecord().Text, std::string("B"));
    state.AddAnswer(1);
    QCOMPARE(int(state.RunningTotal()), 1);  // A1's score, not B's header fields
    QCOMPARE(state.NextQuestion(), ProgramState::Step::NextQuestion);
    QCOMPARE(state.QuestionRecord().Text, std::string("A2"));
    state.AddAnswer(1);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::Finished);
    QCOMPARE(state.FindResult().text, std::string("A   "));
    // The next start takes the file chosen last.
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    QCOMPARE(state.RunningHeading(), std::string("B"));
}

void ProgramStateTest::failedStartKeepsTheRunningTest()
{
    const QString path = Write(QStringLiteral("a.tst"), {Header("A", 2), Question("A1", 2, {"x", "y"}, {1, 0}),
                                                         Question("A2", 2, {"x", "y"}, {10, 0})});
    const QString copy = Write(QStringLiteral("b.tst"), {Header("B", 1)});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    state.AddAnswer(1);
    QVERIFY(!state.ChooseFile(Native(copy)));
    QVERIFY(QFile::remove(copy));
    FileError error;
    QCOMPARE(state.StartTest(&error), ProgramState::Start::Failed);
    QCOMPARE(error.problem, FileProblem::NotFound);
    QVERIFY(state.TestRunning());
    QCOMPARE(state.RunningHeading(), std::string("A"));
    QCOMPARE(int(state.RunningTotal()), 1);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::NextQuestion);
    QCOMPARE(state.QuestionRecord().Text, std::string("A2"));
}

void ProgramStateTest::fileRemovedDuringTest()
{
    const QString path = Write(QStringLiteral("t.tst"), {Header("H", 2), Question("1", 2, {"x", "y"}, {1, 0}),
                                                         Question("2", 2, {"x", "y"}, {1, 0})});
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    QVERIFY(QFile::remove(path));
    FileError error;
    QCOMPARE(state.NextQuestion(&error), ProgramState::Step::Failed);
    QCOMPARE(error.problem, FileProblem::NotFound);
    QCOMPARE(error.path, Native(path));
    QVERIFY(!state.TestRunning());
}

void ProgramStateTest::damagedQuestionRecord()
{
    const QByteArray good = [] {
        const EncodedRecord header = EncodeRecord(Header("H", 3));
        const EncodedRecord first = EncodeRecord(Question("1", 2, {"x", "y"}, {1, 0}));
        return QByteArray(reinterpret_cast<const char *>(header.bytes.data()), 800)
               + QByteArray(reinterpret_cast<const char *>(first.bytes.data()), 800);
    }();
    const QString path = fixtures::WriteBytes(dir_->path(), QStringLiteral("t.tst"),
                                              good + fixtures::Padded(fixtures::TextField("x", 790)));
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    FileError error;
    QCOMPARE(state.NextQuestion(&error), ProgramState::Step::Failed);
    QCOMPARE(error.problem, FileProblem::DamagedRecord);
    QCOMPARE(error.record, 3);
    QVERIFY(!state.TestRunning());
}

void ProgramStateTest::damagedResultRecord()
{
    const QString path = Write(QStringLiteral("t.tst"), {Header("H", 1), Question("1", 2, {"x", "y"}, {1, 0}),
                                                         Result(0, 10, {"r", "", "", ""})});
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write(fixtures::Padded(fixtures::TextField("r") + fixtures::NumberField(0) + fixtures::TextField({}, 900)))
            == 800);
    file.close();
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    state.AddAnswer(1);
    QCOMPARE(state.NextQuestion(), ProgramState::Step::Finished);
    const ProgramState::Result result = state.FindResult();
    QCOMPARE(result.kind, ProgramState::ResultKind::Failed);
    QCOMPARE(result.error.record, 4);
    QCOMPARE(result.error.damage.field, RecordField::Answer1);
}

void ProgramStateTest::totalStaysInRange()
{
    std::vector<TstRecord> records = {Header("H", 6)};
    for (int i = 0; i < 3; ++i)
        records.push_back(Question("up", 2, {"x", "y"}, {32767, 0}));
    for (int i = 0; i < 3; ++i)
        records.push_back(Question("down", 2, {"x", "y"}, {-32768, 0}));
    records.push_back(Result(-32768, -32767, {"bottom", "", "", ""}));
    const QString path = Write(QStringLiteral("t.tst"), records);
    ProgramState state;
    QVERIFY(!state.ChooseFile(Native(path)));
    QCOMPARE(state.StartTest(), ProgramState::Start::Started);
    const int expected[] = {32767, 32767, 32767, -1, -32768, -32768};
    for (int total : expected) {
        state.AddAnswer(1);
        QCOMPARE(int(state.RunningTotal()), total);
        state.NextQuestion();
    }
    QCOMPARE(state.FindResult().text, std::string("bottom   "));
}

QTEST_APPLESS_MAIN(ProgramStateTest)
#include "tst_mentrix12_state.moc"
