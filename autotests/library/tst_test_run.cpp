// The run of a test on small made-up definitions: stages, totals, wrapping, band choice.
#include "TestModel.h"

#include <QTest>

using namespace quizora;

namespace {

constexpr TQuestion kThreeQuestions[] = {
    Q("Первый", {250, 1}),
    Q("Второй", {10, 2}),
    Q("Третий", {0, 3}),
};
constexpr TResultBand kTenTwentyThirty[] = {{10, "A"}, {20, "B"}, {30, "C"}};
constexpr TTestDefinition kWrapping = {
    .Key = "TWrap", .SlotCount = 2, .FixedCaptions = kYesNoCaptions, .Questions = kThreeQuestions,
    .Bands = kTenTwentyThirty};

constexpr TQuestion kSigned[] = {Q("Минус", {-5, 0}), Q("Минус", {-5, 0})};
constexpr TResultBand kSignedBands[] = {{0, "ниже нуля"}, {256, "остальное"}};
constexpr TTestDefinition kSignedTest = {
    .Key = "TSigned", .SlotCount = 2, .FixedCaptions = kYesNoCaptions, .Questions = kSigned,
    .Bands = kSignedBands, .SignedTotal = true};

std::string Band(int total, std::span<const TResultBand> bands) { return std::string(SelectBand(total, bands)); }

}  // namespace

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

void TestRunTests::selectBand_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "A";
    QTest::newRow("9") << 9 << "A";
    QTest::newRow("10 is not below 10") << 10 << "B";
    QTest::newRow("29") << 29 << "C";
    QTest::newRow("30: no band") << 30 << "";
    QTest::newRow("255: no band") << 255 << "";
}

void TestRunTests::selectBand()
{
    QFETCH(int, total);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Band(total, kTenTwentyThirty)), expected);

    // A band with bound 0 never matches a byte total; a bound of 300 after 185 takes the rest.
    constexpr TResultBand zeroFirst[] = {{0, "never"}, {185, "low"}, {300, "high"}};
    QCOMPARE(Band(0, zeroFirst), std::string("low"));
    QCOMPARE(Band(185, zeroFirst), std::string("high"));
    QCOMPARE(Band(255, zeroFirst), std::string("high"));
}

void TestRunTests::questionLine_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << 1 << "Вопрос?" << "1. Вопрос?";
    QTest::newRow("25") << 25 << "Вопрос?" << "25. Вопрос?";
    QTest::newRow("prefix cut to four characters") << 100 << "Вопрос?" << "100.Вопрос?";
    QTest::newRow("long line cut at 255 characters")
        << 1 << QString(300, QChar(u'ж')) << QStringLiteral("1. ") + QString(252, QChar(u'ж'));
}

void TestRunTests::questionLine()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, line);
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(QString::fromStdString(QuestionLine(n, std::string_view(utf8.constData(), utf8.size()))), line);
}

void TestRunTests::stagesAndTotal()
{
    TTestRun run(kWrapping);
    QCOMPARE(run.Stage(), TStage::Answering);
    QCOMPARE(run.QuestionNo(), 1);
    QCOMPARE(run.Total(), 0);
    QCOMPARE(run.OptionScore(1), 250);
    QCOMPARE(run.OptionScore(2), 1);
    run.Advance(2);
    QCOMPARE(run.QuestionNo(), 2);
    QCOMPARE(run.OptionScore(1), 10);
    run.Advance(2);
    run.Advance(2);
    QCOMPARE(run.Stage(), TStage::Finished);
    QCOMPARE(run.QuestionNo(), 3);  // kept after the questions
    QCOMPARE(run.Total(), 6);
    QVERIFY(run.ResultText().empty());
    run.Advance(std::nullopt);
    QCOMPARE(run.Stage(), TStage::ResultShown);
    QCOMPARE(std::string(run.ResultText()), std::string("A"));
}

void TestRunTests::noSlotChosenAddsNothing()
{
    TTestRun run(kWrapping);
    run.Advance(std::nullopt);
    QCOMPARE(run.Total(), 0);
    QCOMPARE(run.QuestionNo(), 2);
}

void TestRunTests::byteTotalWraps()
{
    TTestRun run(kWrapping);
    run.Advance(1);  // 250
    run.Advance(1);  // 260 wraps to 4
    QCOMPARE(run.Total(), 4);
    run.Advance(2);
    run.Advance(std::nullopt);
    QCOMPARE(std::string(run.ResultText()), std::string("A"));
}

void TestRunTests::signedTotalGoesBelowZero()
{
    TTestRun run(kSignedTest);
    run.Advance(1);
    run.Advance(1);
    QCOMPARE(run.Total(), -10);
    run.Advance(std::nullopt);
    QCOMPARE(std::string(run.ResultText()), std::string("ниже нуля"));
}

void TestRunTests::advanceAfterResultChangesNothing()
{
    TTestRun run(kWrapping);
    for (int i = 0; i < 4; ++i)
        run.Advance(2);
    QCOMPARE(run.Stage(), TStage::ResultShown);
    const int total = run.Total();
    const std::string text(run.ResultText());
    run.Advance(1);
    QCOMPARE(run.Stage(), TStage::ResultShown);
    QCOMPARE(run.Total(), total);
    QCOMPARE(std::string(run.ResultText()), text);
}

QTEST_APPLESS_MAIN(TestRunTests)
#include "tst_test_run.moc"
