// The test being edited: every edit is one undoable step, undoing all of them gives back the
// bytes that were opened, saving keeps unchanged files byte for byte and a failed save
// changes nothing.
#include "TestDocument.h"
#include "EditorFixtures.h"
#include "ToolFixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;
using fixtures::Result;
using namespace editorfixtures;
using Part = TestDocument::Part;

namespace {

bool Load(TestDocument &document, const QString &path)
{
    OpenOutcome outcome = OpenTestFile(path.toStdString());
    if (!outcome.opened)
        return false;
    document.Load(path, std::move(outcome.test));
    return true;
}

QByteArray BytesOf(const TestDocument &document, FileKind kind)
{
    std::string bytes, problem;
    if (!document.Bytes(kind, bytes, &problem))
        return QByteArray("(cannot write: ") + problem.c_str() + ")";
    return B(bytes);
}

// One of every kind of edit, on a test of at least two questions and two results.
void EditEverything(TestDocument &d)
{
    d.SetHeading("Новый заголовок");
    d.SetQuestionText(0, "Другой вопрос?");
    d.SetAnswerText(0, 2, "Другой ответ");
    d.SetScore(0, 1, -7);
    d.SetAnswerCount(1, 4);
    d.SetAnswerText(1, 4, "Четвёртый");
    d.SetAnswerCount(0, 2);
    d.SetResultText(0, "Совсем другой итог теста.");
    d.SetResultRange(1, -3, 40);
    d.InsertQuestion(1);
    d.DuplicateQuestion(0);
    d.MoveQuestion(0, 2);
    d.RemoveQuestion(1);
    d.InsertResult(0);
    d.DuplicateResult(1);
    d.MoveResult(2, 0);
    d.RemoveResult(1);
}

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void newTest();
    void samplesSaveByteIdentical_data();
    void samplesSaveByteIdentical();
    void undoToTheStartGivesTheOriginalBytes_data();
    void undoToTheStartGivesTheOriginalBytes();
    void typingIsOneStep();
    void typingTakenBackLeavesNoStep();
    void fewerAnswersClearTheHiddenOnes();
    void headerCountFollowsTheQuestions();
    void structureEdits_data();
    void structureEdits();
    void newResultsTakeTheNextTotals();
    void editsOutsideTheListsAreIgnored();
    void failedSaveChangesNothing();
    void saveAsOtherFormAndBack();
    void keptBytesOfAnInexactFile();
};

void DocumentTest::newTest()
{
    TestDocument d;
    QVERIFY(!d.Modified());
    QVERIFY(d.Path().isEmpty());
    QCOMPARE(d.Content().questions.size(), std::size_t(1));
    QCOMPARE(d.Content().questions[0].Count, std::int16_t(2));
    QCOMPARE(d.Content().header.Count, std::int16_t(1));
    QVERIFY(d.Content().results.empty());
    d.SetHeading("т");
    QVERIFY(d.Modified());
    d.UndoStack()->undo();
    QVERIFY(!d.Modified());
}

void DocumentTest::samplesSaveByteIdentical_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : SampleFiles())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void DocumentTest::samplesSaveByteIdentical()
{
    QFETCH(QString, path);
    TestDocument d;
    QVERIFY(Load(d, path));
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    std::string problem;
    QVERIFY2(d.Save(copy, SystemFileWriter(), &problem), problem.c_str());
    QCOMPARE(ReadAll(copy), ReadAll(path));
    QVERIFY(!d.Modified());
    QCOMPARE(d.Path(), copy);
}

void DocumentTest::undoToTheStartGivesTheOriginalBytes_data() { samplesSaveByteIdentical_data(); }

void DocumentTest::undoToTheStartGivesTheOriginalBytes()
{
    QFETCH(QString, path);
    TestDocument d;
    QVERIFY(Load(d, path));
    const TestContent original = d.Content();
    const FileKind kind = d.Kind();
    EditEverything(d);
    QVERIFY(d.Modified());
    QVERIFY(d.Content() != original);
    QVERIFY(BytesOf(d, kind) != ReadAll(path));
    const TestContent edited = d.Content();

    while (d.UndoStack()->canUndo())
        d.UndoStack()->undo();
    QVERIFY(!d.Modified());
    QVERIFY(d.Content() == original);
    QCOMPARE(BytesOf(d, kind), ReadAll(path));

    // And redo brings every edit back.
    while (d.UndoStack()->canRedo())
        d.UndoStack()->redo();
    QVERIFY(d.Content() == edited);
}

void DocumentTest::typingIsOneStep()
{
    TestDocument d;
    QString typed;
    for (QChar c : QStringLiteral("Спите ли Вы днём?")) {
        typed += c;
        d.SetQuestionText(0, typed.toStdString());
    }
    d.SetAnswerText(0, 1, "Д");
    d.SetAnswerText(0, 1, "Да");
    QCOMPARE(d.UndoStack()->count(), 2);  // the question, then the answer
    d.UndoStack()->undo();
    QCOMPARE(d.Content().questions[0].Answer1, std::string());
    QCOMPARE(d.Content().questions[0].Text, std::string("Спите ли Вы днём?"));
    d.UndoStack()->undo();
    QCOMPARE(d.Content().questions[0].Text, std::string());

    // After a save, typing on starts a new step, so that undo returns to the saved text.
    QTemporaryDir folder;
    d.SetQuestionText(0, "а");
    std::string problem;
    QVERIFY(d.Save(folder.filePath(QStringLiteral("t.tsts")), SystemFileWriter(), &problem));
    d.SetQuestionText(0, "аб");
    d.UndoStack()->undo();
    QVERIFY(!d.Modified());
    QCOMPARE(d.Content().questions[0].Text, std::string("а"));
}

void DocumentTest::typingTakenBackLeavesNoStep()
{
    TestDocument d;
    d.SetHeading("x");
    d.SetHeading("");
    QCOMPARE(d.UndoStack()->count(), 0);
    QVERIFY(!d.Modified());
    d.SetHeading("");  // no change, no step
    QCOMPARE(d.UndoStack()->count(), 0);
}

void DocumentTest::fewerAnswersClearTheHiddenOnes()
{
    TestDocument d;
    d.SetAnswerCount(0, 4);
    d.SetAnswerText(0, 4, "Четвёртый");
    d.SetScore(0, 4, 9);
    d.SetAnswerCount(0, 3);
    const Record &q = d.Content().questions[0];
    QCOMPARE(q.Count, std::int16_t(3));
    QCOMPARE(q.Answer4, std::string());
    QCOMPARE(q.Score4, std::int16_t(0));
    d.UndoStack()->undo();
    QCOMPARE(d.Content().questions[0].Answer4, std::string("Четвёртый"));
    QCOMPARE(d.Content().questions[0].Score4, std::int16_t(9));
    d.SetAnswerCount(0, 9);  // held at the four the player can show
    QCOMPARE(d.Content().questions[0].Count, std::int16_t(4));
}

void DocumentTest::headerCountFollowsTheQuestions()
{
    TestDocument d;
    d.InsertQuestion(1);
    d.InsertQuestion(0);
    QCOMPARE(d.Content().header.Count, std::int16_t(3));
    d.RemoveQuestion(2);
    QCOMPARE(d.Content().header.Count, std::int16_t(2));
    d.UndoStack()->undo();
    QCOMPARE(d.Content().header.Count, std::int16_t(3));
}

void DocumentTest::structureEdits_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("questions");  // the texts after the edit
    QTest::addColumn<int>("selected");       // what the window is told to show
    QTest::newRow("insert at 1") << 0 << "a,,b,c" << 1;
    QTest::newRow("duplicate 1") << 1 << "a,b,b,c" << 2;
    QTest::newRow("remove the last") << 2 << "a,b" << 1;
    QTest::newRow("move 0 down") << 3 << "b,a,c" << 1;
    QTest::newRow("move 2 up") << 4 << "a,c,b" << 1;
    QTest::newRow("move past the end does nothing") << 5 << "a,b,c" << -2;
}

void DocumentTest::structureEdits()
{
    QFETCH(int, edit);
    QFETCH(QString, questions);
    QFETCH(int, selected);
    TestDocument d;
    d.SetQuestionText(0, "a");
    d.InsertQuestion(1);
    d.SetQuestionText(1, "b");
    d.InsertQuestion(2);
    d.SetQuestionText(2, "c");
    const int steps = d.UndoStack()->count();
    QSignalSpy spy(&d, &TestDocument::structureChanged);
    switch (edit) {
    case 0: d.InsertQuestion(1); break;
    case 1: d.DuplicateQuestion(1); break;
    case 2: d.RemoveQuestion(2); break;
    case 3: d.MoveQuestion(0, 1); break;
    case 4: d.MoveQuestion(2, 1); break;
    case 5: d.MoveQuestion(2, 3); break;
    }
    QStringList texts;
    for (const Record &q : d.Content().questions)
        texts << QString::fromStdString(q.Text);
    QCOMPARE(texts.join(QLatin1Char(',')), questions);
    if (selected == -2) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(d.UndoStack()->count(), steps);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), selected);
    d.UndoStack()->undo();
    texts.clear();
    for (const Record &q : d.Content().questions)
        texts << QString::fromStdString(q.Text);
    QCOMPARE(texts.join(QLatin1Char(',')), QStringLiteral("a,b,c"));
}

void DocumentTest::newResultsTakeTheNextTotals()
{
    TestDocument d;
    d.SetScore(0, 1, 3);
    d.SetScore(0, 2, -1);
    d.InsertResult(0);  // the first covers every total: -1 to 3
    QCOMPARE(RangeFrom(d.Content().results[0]), -1);
    QCOMPARE(RangeTo(d.Content().results[0]), 3);
    d.SetResultRange(0, -1, 0);
    d.InsertResult(1);  // the next begins after it and runs to the highest
    QCOMPARE(RangeFrom(d.Content().results[1]), 1);
    QCOMPARE(RangeTo(d.Content().results[1]), 3);
    d.SetResultRange(1, 1, 32766);
    d.InsertResult(2);  // nothing is left above: one total, the highest nameable
    QCOMPARE(RangeFrom(d.Content().results[2]), 32766);
    QCOMPARE(RangeTo(d.Content().results[2]), 32766);
}

void DocumentTest::editsOutsideTheListsAreIgnored()
{
    TestDocument d;
    d.MoveResult(0, 1);
    d.MoveQuestion(-1, 0);
    QCOMPARE(d.UndoStack()->count(), 0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, d.RemoveResult(0));
}

void DocumentTest::failedSaveChangesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    const QByteArray old = B(fixtures::Encode(fixtures::CleanTest()));
    QVERIFY(WriteAll(path, old));
    TestDocument d;
    QVERIFY(Load(d, path));
    d.SetHeading("Изменённый");
    QSignalSpy moved(&d, &TestDocument::pathChanged);
    const FileWriter full = [](const std::string &, std::string_view, std::string *problem) {
        *problem = "на диске нет места";
        return false;
    };
    std::string problem;
    QVERIFY(!d.Save(folder.filePath(QStringLiteral("other.tsts")), full, &problem));
    QCOMPARE(QString::fromStdString(problem), QStringLiteral("на диске нет места"));
    QVERIFY(d.Modified());
    QCOMPARE(d.Path(), path);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(d.Content().header.Text, std::string("Изменённый"));
    QCOMPARE(ReadAll(path), old);

    // A record over its budget cannot be written at all.
    d.SetQuestionText(0, std::string(790, 'a'));
    QVERIFY(!d.Save(path, SystemFileWriter(), &problem));
    QVERIFY2(QString::fromStdString(problem).contains(QStringLiteral("вопрос 1")), problem.c_str());
    QCOMPARE(ReadAll(path), old);
}

void DocumentTest::saveAsOtherFormAndBack()
{
    QTemporaryDir folder;
    const QString tst = folder.filePath(QStringLiteral("t.tst"));
    QVERIFY(WriteAll(tst, B(fixtures::Encode(fixtures::CleanTest()))));
    TestDocument d;
    QVERIFY(Load(d, tst));
    d.SetResultText(1, "Очень много баллов.");
    std::string problem;
    const QString tsts = folder.filePath(QStringLiteral("t.tsts"));
    QVERIFY(d.Save(tsts, SystemFileWriter(), &problem));
    QCOMPARE(d.Kind(), FileKind::Source);
    QVERIFY(ReadAll(tsts).contains(QStringLiteral("Результат от 2 до 3: Очень много баллов.").toUtf8()));

    TestDocument again;
    QVERIFY(Load(again, tsts));
    QVERIFY(again.Content() == d.Content());
    QCOMPARE(BytesOf(again, FileKind::TestFile), BytesOf(d, FileKind::TestFile));
}

void DocumentTest::keptBytesOfAnInexactFile()
{
    // A last record cut short and bytes in a record's free part: the editor cannot write
    // them back, so it keeps them while the test is unchanged, in that form only.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odd.tst"));
    std::string bytes = fixtures::Encode(fixtures::CleanTest());
    bytes[800 + 790] = '\x55';
    bytes.resize(bytes.size() - 100);
    QVERIFY(WriteAll(path, B(bytes)));
    TestDocument d;
    QVERIFY(Load(d, path));
    QCOMPARE(BytesOf(d, FileKind::TestFile), B(bytes));
    d.SetHeading("x");
    const QByteArray rebuilt = BytesOf(d, FileKind::TestFile);
    QCOMPARE(rebuilt.size(), qsizetype(5 * 800));
    QCOMPARE(rebuilt.at(800 + 790), '\0');
    d.UndoStack()->undo();
    QCOMPARE(BytesOf(d, FileKind::TestFile), B(bytes));
}

QTEST_MAIN(DocumentTest)
#include "tst_editor_document.moc"
