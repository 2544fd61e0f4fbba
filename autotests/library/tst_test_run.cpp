// The run of a test on small made-up definitions: stages, totals, wrapping, band choice.
#include "engine/TestRun.h"

#include <QTest>

using namespace quizora;

namespace {

// The braces hold the scores of slots 1 and 2. Slot 1 of the first two questions gives 250 + 10,
// which overflows a byte, while slot 2 throughout gives 1 + 2 + 3 = 6 and stays in band "A".
constexpr Question kThreeQuestions[] = {
    q("Первый", {250, 1}),
    q("Второй", {10, 2}),
    q("Третий", {0, 3}),
};
constexpr ResultBand kTenTwentyThirty[] = {{10, "A"}, {20, "B"}, {30, "C"}};
constexpr TestDefinition kWrapping = {
    .key = "TWrap", .slotCount = 2, .fixedCaptions = kYesNoCaptions, .questions = kThreeQuestions,
    .bands = kTenTwentyThirty};

// With .signedTotal set below, two first answers make -10. As a byte that would be 246 and would
// pick the second band instead of the first.
constexpr Question kSigned[] = {q("Минус", {-5, 0}), q("Минус", {-5, 0})};
constexpr ResultBand kSignedBands[] = {{0, "ниже нуля"}, {256, "остальное"}};
constexpr TestDefinition kSignedTest = {
    .key = "TSigned", .slotCount = 2, .fixedCaptions = kYesNoCaptions, .questions = kSigned,
    .bands = kSignedBands, .signedTotal = true};

// Stands outside the class because inside it the test method selectBand() hides the function of
// the same name. It also turns the result into a string of its own for the comparison.
std::string band(int total, std::span<const ResultBand> bands) { return std::string(selectBand(total, bands)); }

}  // namespace

// Qt Test runs each private slot as a test and feeds a slot the rows of its partner ending in
// _data. The tests share no state: each one that needs a TestRun builds its own.
class TestRunTests : public QObject {
    Q_OBJECT
private slots:
    void selectBand_data();
    void selectBand();
    void questionLine_data();
    void questionLine();
    void stagesAndTotal();
    void noSlotChosenAddsNothing();
    void byteTotalWraps();
    void signedTotalGoesBelowZero();
    void advanceAfterResultChangesNothing();
};

// A band with bound 0 never matches a byte total; a bound of 300 after 185 takes the rest.
constexpr ResultBand kZeroFirst[] = {{0, "never"}, {185, "low"}, {300, "high"}};

// Rows sit on a bound and next to it, because a band matches only totals strictly below its bound.
// An empty expected text means that no band matched.
void TestRunTests::selectBand_data()
{
    QTest::addColumn<bool>("zeroFirst");  // the bands 0, 185, 300 instead of 10, 20, 30
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << false << 0 << "A";
    QTest::newRow("9") << false << 9 << "A";
    QTest::newRow("10 is not below 10") << false << 10 << "B";
    QTest::newRow("29") << false << 29 << "C";
    QTest::newRow("30: no band") << false << 30 << "";
    QTest::newRow("255: no band") << false << 255 << "";
    QTest::newRow("a bound of 0 never matches 0") << true << 0 << "low";
    QTest::newRow("185 is not below 185") << true << 185 << "high";
    QTest::newRow("a bound of 300 takes 255") << true << 255 << "high";
}

void TestRunTests::selectBand()
{
    QFETCH(bool, zeroFirst);
    QFETCH(int, total);
    QFETCH(QString, expected);
    const std::span<const ResultBand> bands = zeroFirst ? std::span<const ResultBand>(kZeroFirst) : std::span<const ResultBand>(kTenTwentyThirty);
    QCOMPARE(QString::fromStdString(band(total, bands)), expected);
}

void TestRunTests::questionLine_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << 1 << "Вопрос?" << "1. Вопрос?";
    QTest::newRow("25") << 25 << "Вопрос?" << "25. Вопрос?";
    QTest::newRow("prefix cut to four characters") << 100 << "Вопрос?" << "100.Вопрос?";
    // The limit counts characters, not bytes: the prefix "1. " takes 3 and leaves 252 for the
    // text. Each "ж" is two bytes in UTF-8, so the expected line is 507 bytes long.
    QTest::newRow("long line cut at 255 characters")
        << 1 << QString(300, QChar(u'ж')) << QStringLiteral("1. ") + QString(252, QChar(u'ж'));
}

void TestRunTests::questionLine()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, line);
    const QByteArray utf8 = text.toUtf8();
    // The namespace must be written out, since the plain name would find this test method.
    QCOMPARE(QString::fromStdString(quizora::questionLine(n, std::string_view(utf8.constData(), utf8.size()))), line);
}

// Three questions need four calls of advance(): the third leads to Finished with the total
// complete but no text yet, and only the fourth picks the band and shows the result.
void TestRunTests::stagesAndTotal()
{
    TestRun run(kWrapping);
    QCOMPARE(run.stage(), RunStage::Answering);
    QCOMPARE(run.questionNumber(), 1);
    QCOMPARE(run.total(), 0);
    QCOMPARE(run.optionScore(1), 250);
    QCOMPARE(run.optionScore(2), 1);
    run.advance(2);
    QCOMPARE(run.questionNumber(), 2);
    QCOMPARE(run.optionScore(1), 10);
    run.advance(2);
    run.advance(2);
    QCOMPARE(run.stage(), RunStage::Finished);
    QCOMPARE(run.questionNumber(), 3);  // kept after the questions
    QCOMPARE(run.total(), 6);
    QVERIFY(run.resultText().empty());
    run.advance(std::nullopt);
    QCOMPARE(run.stage(), RunStage::ResultShown);
    QCOMPARE(std::string(run.resultText()), std::string("A"));
}

// Going on without an answer still moves to the next question.
void TestRunTests::noSlotChosenAddsNothing()
{
    TestRun run(kWrapping);
    run.advance(std::nullopt);
    QCOMPARE(run.total(), 0);
    QCOMPARE(run.questionNumber(), 2);
}

void TestRunTests::byteTotalWraps()
{
    TestRun run(kWrapping);
    run.advance(1);  // 250
    run.advance(1);  // 260 wraps to 4
    QCOMPARE(run.total(), 4);
    // Adds 3 to the wrapped 4. The total 7 finds band "A", while an unwrapped 263 would lie above
    // the last bound and find none.
    run.advance(2);
    run.advance(std::nullopt);
    QCOMPARE(std::string(run.resultText()), std::string("A"));
}

void TestRunTests::signedTotalGoesBelowZero()
{
    TestRun run(kSignedTest);
    run.advance(1);
    run.advance(1);
    QCOMPARE(run.total(), -10);
    run.advance(std::nullopt);
    QCOMPARE(std::string(run.resultText()), std::string("ниже нуля"));
}

void TestRunTests::advanceAfterResultChangesNothing()
{
    TestRun run(kWrapping);
    // Three calls answer the questions and the fourth shows the result, so the call after the loop
    // comes when the run is already over.
    for (int i = 0; i < 4; ++i)
        run.advance(2);
    QCOMPARE(run.stage(), RunStage::ResultShown);
    const int total = run.total();
    // Taken as a string of its own before the extra call, so that the comparison below holds
    // against the earlier text.
    const std::string text(run.resultText());
    run.advance(1);
    QCOMPARE(run.stage(), RunStage::ResultShown);
    QCOMPARE(run.total(), total);
    QCOMPARE(std::string(run.resultText()), text);
}

// Runs the tests without an application object. The moc file has to be included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestRunTests)
#include "tst_test_run.moc"
