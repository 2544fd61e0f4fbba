// The test being edited: every edit is one undoable step, undoing all of them gives back the
// bytes that were opened, saving keeps unchanged files byte for byte and a failed save
// changes nothing.
#include "editor/TestDocument.h"
#include "EditorFixtures.h"
#include "ToolFixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;
using fixtures::result;
using namespace editorfixtures;
using Part = TestDocument::Part;

namespace {

// Returns false when the file cannot be opened and leaves the document as it was. Tests wrap the
// call in QVERIFY, so a missing file stops the test before anything is compared.
bool load(TestDocument &document, const QString &path)
{
    OpenOutcome outcome = openTestFile(path.toStdString());
    if (!outcome.opened)
        return false;
    document.load(path, std::move(outcome.test));
    return true;
}

// A test that cannot be encoded gives the reason as its bytes instead of an empty array, so a
// failing QCOMPARE prints the cause and two refusals are not mistaken for empty files.
QByteArray bytesOf(const TestDocument &document, FileKind kind)
{
    std::string bytes, problem;
    if (!document.bytes(kind, bytes, &problem))
        return QByteArray("(cannot write: ") + problem.c_str() + ")";
    return fixtures::toBytes(bytes);
}

// One of every kind of edit, on a test of at least two questions and two results.
void editEverything(TestDocument &d)
{
    // Questions and results are numbered from 0 but answers from 1: setAnswerText(1, 4, ...)
    // writes answers[3].
    d.setHeading("Новый заголовок");
    d.setQuestionText(0, "Другой вопрос?");
    d.setAnswerText(0, 2, "Другой ответ");
    d.setScore(0, 1, -7);
    // The count is raised before the fourth answer is written, so that the text goes into an
    // answer in use.
    d.setAnswerCount(1, 4);
    d.setAnswerText(1, 4, "Четвёртый");
    d.setAnswerCount(0, 2);
    d.setResultText(0, "Совсем другой итог теста.");
    d.setResultRange(1, -3, 40);
    // For questions A, B the four calls give A,new,B, then A,A,new,B, then A,new,A,B, then A,A,B.
    // The net gain of one question keeps the result different from the original, which the caller
    // checks.
    d.insertQuestion(1);
    d.duplicateQuestion(0);
    d.moveQuestion(0, 2);
    d.removeQuestion(1);
    d.insertResult(0);
    d.duplicateResult(1);
    d.moveResult(2, 0);
    d.removeResult(1);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the rows for
// the slot of the same name. Every test builds its own TestDocument, so none depends on the order
// they run in.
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
    void editsOfALargeTestShareTheRest();
    void newResultsTakeTheNextTotals();
    void editsOutsideTheListsAreIgnored();
    void failedSaveChangesNothing();
    void saveAsOtherFormAndBack();
    void keptBytesOfAnInexactFile();
};

void DocumentTest::newTest()
{
    TestDocument d;
    // A fresh document is not empty: it has one question with two answers, a header count that
    // agrees with it, and no results. Other tests here rely on that question 0.
    QVERIFY(!d.modified());
    QVERIFY(d.path().isEmpty());
    QCOMPARE(d.content().questions.size(), std::size_t(1));
    QCOMPARE(d.content().questions[0].count, std::int16_t(2));
    QCOMPARE(d.content().header.count, std::int16_t(1));
    QVERIFY(d.content().results.empty());
    d.setHeading("т");
    QVERIFY(d.modified());
    d.undoStack()->undo();
    QVERIFY(!d.modified());
}

void DocumentTest::samplesSaveByteIdentical_data() { addSampleRows(); }

void DocumentTest::samplesSaveByteIdentical()
{
    QFETCH(QString, path);
    TestDocument d;
    QVERIFY(load(d, path));
    QTemporaryDir folder;
    // The copy keeps the sample's file name and with it the extension, because the extension takes
    // part in choosing the form that is written: saving to a .tsts name gives FileKind::Source.
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    std::string problem;
    QVERIFY2(d.save(copy, systemFileWriter(), &problem), problem.c_str());
    QCOMPARE(fixtures::readFile(copy), fixtures::readFile(path));
    QVERIFY(!d.modified());
    QCOMPARE(d.path(), copy);
}

void DocumentTest::undoToTheStartGivesTheOriginalBytes_data() { samplesSaveByteIdentical_data(); }

void DocumentTest::undoToTheStartGivesTheOriginalBytes()
{
    QFETCH(QString, path);
    TestDocument d;
    QVERIFY(load(d, path));
    // Taken as a copy, not a reference, since the edits below change the document's own content.
    const TestContent original = d.content();
    const FileKind kind = d.kind();
    editEverything(d);
    QVERIFY(d.modified());
    QVERIFY(d.content() != original);
    // Guards the test against passing for nothing: if the edits left the bytes alone, the
    // comparison after the undo would prove little.
    QVERIFY(bytesOf(d, kind) != fixtures::readFile(path));
    const TestContent edited = d.content();

    while (d.undoStack()->canUndo())
        d.undoStack()->undo();
    QVERIFY(!d.modified());
    QVERIFY(d.content() == original);
    QCOMPARE(bytesOf(d, kind), fixtures::readFile(path));

    // And redo brings every edit back.
    while (d.undoStack()->canRedo())
        d.undoStack()->redo();
    QVERIFY(d.content() == edited);
}

// Each keystroke hands over the whole text so far, and consecutive changes of one field merge into
// one step. Changing another field begins the next step.
void DocumentTest::typingIsOneStep()
{
    TestDocument d;
    QString typed;
    for (QChar c : QStringLiteral("Спите ли Вы днём?")) {
        typed += c;
        d.setQuestionText(0, typed.toStdString());
    }
    d.setAnswerText(0, 1, "Д");
    d.setAnswerText(0, 1, "Да");
    QCOMPARE(d.undoStack()->count(), 2);  // the question, then the answer
    // Takes back both changes of the answer at once, from "Да" to empty, and leaves the question's
    // text alone.
    d.undoStack()->undo();
    QCOMPARE(d.content().questions[0].answers[0], std::string());
    QCOMPARE(d.content().questions[0].text, std::string("Спите ли Вы днём?"));
    d.undoStack()->undo();
    QCOMPARE(d.content().questions[0].text, std::string());

    // After a save, typing on starts a new step, so that undo returns to the saved text.
    QTemporaryDir folder;
    d.setQuestionText(0, "а");
    std::string problem;
    QVERIFY(d.save(folder.filePath(QStringLiteral("t.tsts")), systemFileWriter(), &problem));
    // Merging this with the step before the save would leave a single step from empty to "аб"; the
    // undo would then skip "а", and the saved state could no longer be reached.
    d.setQuestionText(0, "аб");
    d.undoStack()->undo();
    QVERIFY(!d.modified());
    QCOMPARE(d.content().questions[0].text, std::string("а"));
}

// Typing and erasing merge into a step that ends where it began, and such a step is dropped from
// the stack, so the document counts as unmodified again.
void DocumentTest::typingTakenBackLeavesNoStep()
{
    TestDocument d;
    d.setHeading("x");
    d.setHeading("");
    QCOMPARE(d.undoStack()->count(), 0);
    QVERIFY(!d.modified());
    d.setHeading("");  // no change, no step
    QCOMPARE(d.undoStack()->count(), 0);
}

void DocumentTest::fewerAnswersClearTheHiddenOnes()
{
    TestDocument d;
    d.setAnswerCount(0, 4);
    d.setAnswerText(0, 4, "Четвёртый");
    d.setScore(0, 4, 9);
    // Lowering the count from 4 to 3 also empties the text and score of answer 4. Both belong to
    // the same step, so the single undo below restores "Четвёртый" and 9 together with the count.
    d.setAnswerCount(0, 3);
    const Record &q = d.content().questions[0];
    QCOMPARE(q.count, std::int16_t(3));
    QCOMPARE(q.answers[3], std::string());
    QCOMPARE(q.scores[3], std::int16_t(0));
    d.undoStack()->undo();
    // The record is fetched again instead of read through q, because a reference taken before an
    // undo need not still name the current record.
    QCOMPARE(d.content().questions[0].answers[3], std::string("Четвёртый"));
    QCOMPARE(d.content().questions[0].scores[3], std::int16_t(9));
    d.setAnswerCount(0, 9);  // held at the four the player can show
    QCOMPARE(d.content().questions[0].count, std::int16_t(4));
}

void DocumentTest::headerCountFollowsTheQuestions()
{
    TestDocument d;
    // Index 1 equals the number of questions, so this appends. The header count goes 1, 2, 3, then
    // 2 after the removal and 3 again after the undo, without being set separately.
    d.insertQuestion(1);
    d.insertQuestion(0);
    QCOMPARE(d.content().header.count, std::int16_t(3));
    d.removeQuestion(2);
    QCOMPARE(d.content().header.count, std::int16_t(2));
    d.undoStack()->undo();
    QCOMPARE(d.content().header.count, std::int16_t(3));
}

void DocumentTest::structureEdits_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("questions");  // the texts after the edit
    // The value -2 stands for an edit that must do nothing: no signal and no new step.
    QTest::addColumn<int>("selected");       // what the window is told to show
    QTest::newRow("insert at 1") << 0 << "a,,b,c" << 1;
    QTest::newRow("duplicate 1") << 1 << "a,b,b,c" << 2;
    // With the last question gone its index 2 is no longer valid, so the selection falls back to
    // 1.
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
    d.setQuestionText(0, "a");
    d.insertQuestion(1);
    d.setQuestionText(1, "b");
    d.insertQuestion(2);
    d.setQuestionText(2, "c");
    // Building a,b,c leaves steps of its own, so the row that does nothing is compared with this
    // count and not with zero.
    const int steps = d.undoStack()->count();
    // Attached only after the list is built, so that it counts the signals of the tested edit
    // alone.
    QSignalSpy spy(&d, &TestDocument::structureChanged);
    switch (edit) {
    case 0: d.insertQuestion(1); break;
    case 1: d.duplicateQuestion(1); break;
    case 2: d.removeQuestion(2); break;
    case 3: d.moveQuestion(0, 1); break;
    case 4: d.moveQuestion(2, 1); break;
    case 5: d.moveQuestion(2, 3); break;
    }
    QCOMPARE(questionTexts(d.content()).join(QLatin1Char(',')), questions);
    if (selected == -2) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(d.undoStack()->count(), steps);
        return;
    }
    QCOMPARE(spy.count(), 1);
    // The second argument of structureChanged carries the index to select.
    QCOMPARE(spy.at(0).at(1).toInt(), selected);
    d.undoStack()->undo();
    QCOMPARE(questionTexts(d.content()).join(QLatin1Char(',')), QStringLiteral("a,b,c"));
}

void DocumentTest::editsOfALargeTestShareTheRest()
{
    // Each step keeps its change, not the test before and after: the records far from every
    // edit stay stored once for the test, the state it was opened in and every step between.
    OpenedTest opened;
    opened.content.header.count = 1;
    opened.content.questions.push_back(Record{});
    for (int i = 0; i < 5000; ++i)
        opened.content.results.push_back(withResultText(withRange(Record{}, i, i), "итог " + std::to_string(i)));
    TestDocument d;
    d.load(QString(), std::move(opened));
    // This copy shares its records with the document, which lets the checks below tell records
    // that were rewritten from those merely equal.
    const TestContent before = d.content();
    d.setResultText(10, "правка");
    d.insertResult(20);
    d.removeResult(30);
    d.moveResult(40, 41);
    d.insertQuestion(0);
    const TestContent after = d.content();
    // One result inserted and one removed cancel out, so the record at 4999 keeps its index and
    // can be compared under the same number on both sides.
    QCOMPARE(after.results.size(), before.results.size());
    QCOMPARE(resultTextOf(after.results[10]), std::string("правка"));
    QVERIFY(after.results.sharesRecordWith(before.results, 4999));
    QVERIFY(!after.results.sharesRecordWith(before.results, 10));
    while (d.undoStack()->canUndo())
        d.undoStack()->undo();
    QVERIFY(d.content() == before);
    QVERIFY(d.content().results.sharesRecordWith(before.results, 4999));
    while (d.undoStack()->canRedo())
        d.undoStack()->redo();
    QVERIFY(d.content() == after);
    QCOMPARE(d.content().header.count, std::int16_t(2));
}

void DocumentTest::newResultsTakeTheNextTotals()
{
    TestDocument d;
    // With a single question the totals are simply its scores, so the lowest is -1 and the highest
    // 3.
    d.setScore(0, 1, 3);
    d.setScore(0, 2, -1);
    d.insertResult(0);  // the first covers every total: -1 to 3
    QCOMPARE(rangeFrom(d.content().results[0]), -1);
    QCOMPARE(rangeTo(d.content().results[0]), 3);
    d.setResultRange(0, -1, 0);
    d.insertResult(1);  // the next begins after it and runs to the highest
    QCOMPARE(rangeFrom(d.content().results[1]), 1);
    QCOMPARE(rangeTo(d.content().results[1]), 3);
    // Stretches the second range up to 32766. Starting the next one after it would give 32767, so
    // the new range is held at 32766 to 32766 and shares that total with the second.
    d.setResultRange(1, 1, 32766);
    d.insertResult(2);  // nothing is left above: one total, the highest nameable
    QCOMPARE(rangeFrom(d.content().results[2]), 32766);
    QCOMPARE(rangeTo(d.content().results[2]), 32766);
}

void DocumentTest::editsOutsideTheListsAreIgnored()
{
    TestDocument d;
    // A new document has no results, so both indexes are outside the list. Moves ignore such
    // indexes without adding a step, while removeResult throws, so its callers must check the
    // index first.
    d.moveResult(0, 1);
    d.moveQuestion(-1, 0);
    QCOMPARE(d.undoStack()->count(), 0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, d.removeResult(0));
}

void DocumentTest::failedSaveChangesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    const QByteArray old = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    QVERIFY(fixtures::writeFile(path, old));
    TestDocument d;
    QVERIFY(load(d, path));
    d.setHeading("Изменённый");
    QSignalSpy moved(&d, &TestDocument::pathChanged);
    // Stands in for a full disk: it writes nothing, fills in the reason and returns false. save
    // must pass that reason on unchanged.
    const FileWriter full = [](const std::string &, std::string_view, std::string *problem, std::string *) {
        *problem = "на диске нет места";
        return false;
    };
    std::string problem;
    // The target differs in both name and form, so a path updated before the writing succeeded
    // would show in the checks below.
    QVERIFY(!d.save(folder.filePath(QStringLiteral("other.tsts")), full, &problem));
    QCOMPARE(QString::fromStdString(problem), QStringLiteral("на диске нет места"));
    QVERIFY(d.modified());
    QCOMPARE(d.path(), path);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(d.content().header.text, std::string("Изменённый"));
    QCOMPARE(fixtures::readFile(path), old);

    // A record over its budget cannot be written at all.
    d.setQuestionText(0, std::string(790, 'a'));
    // The real writer is used here, so the refusal comes from encoding, and the file on disk keeps
    // its old bytes. The message counts questions from 1: index 0 is "вопрос 1".
    QVERIFY(!d.save(path, systemFileWriter(), &problem));
    QVERIFY2(QString::fromStdString(problem).contains(QStringLiteral("вопрос 1")), problem.c_str());
    QCOMPARE(fixtures::readFile(path), old);
}

void DocumentTest::saveAsOtherFormAndBack()
{
    QTemporaryDir folder;
    const QString tst = folder.filePath(QStringLiteral("t.tst"));
    QVERIFY(fixtures::writeFile(tst, fixtures::toBytes(fixtures::encode(fixtures::cleanTest()))));
    TestDocument d;
    QVERIFY(load(d, tst));
    d.setResultText(1, "Очень много баллов.");
    std::string problem;
    const QString tsts = folder.filePath(QStringLiteral("t.tsts"));
    QVERIFY(d.save(tsts, systemFileWriter(), &problem));
    QCOMPARE(d.kind(), FileKind::Source);
    QVERIFY(fixtures::readFile(tsts).contains(QStringLiteral("Результат от 2 до 3: Очень много баллов.").toUtf8()));

    TestDocument again;
    QVERIFY(load(again, tsts));
    QVERIFY(again.content() == d.content());
    // The first document is now of the Source kind, yet bytes can still be asked for in the other
    // form. Equal bytes show that the trip through the text form lost nothing.
    QCOMPARE(bytesOf(again, FileKind::TestFile), bytesOf(d, FileKind::TestFile));
}

void DocumentTest::keptBytesOfAnInexactFile()
{
    // A last record cut short and bytes in a record's free part: the editor cannot write
    // them back, so it keeps them while the test is unchanged, in that form only.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odd.tst"));
    std::string bytes = fixtures::encode(fixtures::cleanTest());
    // Records are 800 bytes long, so this is byte 790 of the second one, at offset 1590.
    bytes[800 + 790] = '\x55';
    bytes.resize(bytes.size() - 100);
    QVERIFY(fixtures::writeFile(path, fixtures::toBytes(bytes)));
    TestDocument d;
    QVERIFY(load(d, path));
    QCOMPARE(bytesOf(d, FileKind::TestFile), fixtures::toBytes(bytes));
    d.setHeading("x");
    const QByteArray rebuilt = bytesOf(d, FileKind::TestFile);
    // Any edit makes the file be built from the content: the cut record is whole again, 5 * 800 =
    // 4000 bytes, and the stray byte is zero.
    QCOMPARE(rebuilt.size(), qsizetype(5 * 800));
    QCOMPARE(rebuilt.at(800 + 790), '\0');
    d.undoStack()->undo();
    // The kept bytes must outlive the edit, since undoing it makes them the right answer again.
    QCOMPARE(bytesOf(d, FileKind::TestFile), fixtures::toBytes(bytes));
}

// A class with Q_OBJECT declared in a .cpp file needs its generated .moc included after it;
// without that the program does not link.
QTEST_MAIN(DocumentTest)
#include "tst_editor_document.moc"
