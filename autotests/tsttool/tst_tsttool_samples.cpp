// The sample tests shipped with the player: each reads without errors, checks clean, uses
// questions of two, three and four answers and negative scores, and has three or four
// results whose ranges cover exactly the totals the player can end with.
#include "ToolFixtures.h"

#include "authoring/Check.h"
#include "authoring/Image.h"
#include "authoring/Source.h"
#include "authoring/Totals.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace tsttool;

// Holds each sample source to the standard of a finished test. The source is parsed, encoded and
// decoded again, so the checks run on the image a test file would give and not on the parsed text.
// The questions read from that image are then put through reachableTotals, and the outer ends of
// the result ranges must meet the lowest and highest total it finds.
class SamplesTest : public QObject {
    Q_OBJECT
private slots:
    void atLeastSix();
    void sample_data();
    void sample();
};

void SamplesTest::atLeastSix()
{
    const QStringList names = QDir(QStringLiteral(SAMPLES_SOURCE_DIR)).entryList({QStringLiteral("*.tsts")}, QDir::Files);
    QVERIFY2(names.size() >= 6, qPrintable(names.join(QLatin1Char(' '))));
}

void SamplesTest::sample_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SAMPLES_SOURCE_DIR));
    for (const QString &name : folder.entryList({QStringLiteral("*.tsts")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void SamplesTest::sample()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ParsedSource parsed = parseSource(file.readAll().toStdString());
    QCOMPARE(fixtures::lines(parsed.errors), QStringList());
    const TestImage image = decodeImage(mentrix::encodeTestFile(parsed.records).value());
    // The places from the parser go along so that a finding names a line of the sample.
    QCOMPARE(fixtures::lines(checkTest(image, &parsed.places).diagnostics), QStringList());

    const mentrix::TestLayout layout = layoutOf(image);
    QVERIFY(layout.declaredQuestions >= 5);
    QSet<int> answerCounts;
    bool negative = false;
    std::vector<AskedQuestion> asked;
    for (int k = 1; k <= layout.declaredQuestions; ++k) {
        // Record 1 is the header, so question k is record k + 1.
        const mentrix::TstRecord q = image.at(k + 1).record;
        answerCounts.insert(q.count);
        AskedQuestion a;
        a.visible = q.count;
        for (int i = 1; i <= q.count; ++i) {
            negative = negative || q.score(i) < 0;
            a.scores[std::size_t(i - 1)] = q.score(i);
        }
        asked.push_back(a);
    }
    // Equal sets mean that each of the three counts occurs and that no other does.
    QCOMPARE(answerCounts, (QSet<int>{2, 3, 4}));
    QVERIFY(negative);

    QVERIFY(layout.resultRecords == 3 || layout.resultRecords == 4);
    std::vector<std::pair<int, int>> ranges;
    // In a result record the first two scores are the range: its first total and one past its
    // last.
    for (std::int64_t n = layout.firstResult; n <= image.count(); ++n)
        ranges.emplace_back(image.at(n).record.scores[0], image.at(n).record.scores[1]);
    // Results may stand in any order in the file; sorted, neighbours can be compared. Ranges 0 to
    // 3 and 3 to 7 meet, as the first ends at total 2.
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i)
        QCOMPARE(ranges[i].first, ranges[i - 1].second);  // back to back: no gap, no overlap
    const auto reach = std::make_unique<Reach>(reachableTotals(asked));
    // The bounds start crossed, so the first possible total found replaces both.
    int lowest = kHighestTotal, highest = kLowestTotal;
    for (std::size_t slot = 0; slot < kTotals; ++slot) {
        // The possible set also counts plays where a question was passed with nothing chosen, so
        // the ranges must cover those totals too.
        if (reach->possible[slot]) {
            lowest = std::min(lowest, totalAt(slot));
            highest = std::max(highest, totalAt(slot));
        }
    }
    QCOMPARE(ranges.front().first, lowest);
    QCOMPARE(ranges.back().second - 1, highest);
}

QTEST_APPLESS_MAIN(SamplesTest)
#include "tst_tsttool_samples.moc"
