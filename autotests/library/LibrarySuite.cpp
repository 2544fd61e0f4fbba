#include "LibrarySuite.h"

#include "LibraryChecks.h"

using namespace quizora;
using namespace quizora::checks;

namespace {

QString Q8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::vector<std::vector<int>> ParseScores(const QString &text)
{
    std::vector<std::vector<int>> table;
    for (const QString &part : text.split(u'|')) {
        int repeat = 1;
        QString row = part.trimmed();
        if (row.startsWith(u'*')) {
            const qsizetype colon = row.indexOf(u':');
            repeat = row.mid(1, colon - 1).toInt();
            row = row.mid(colon + 1);
        }
        std::vector<int> scores;
        for (const QString &score : row.split(u' ', Qt::SkipEmptyParts))
            scores.push_back(score.toInt());
        for (int i = 0; i < repeat; ++i)
            table.push_back(scores);
    }
    return table;
}

}  // namespace

namespace quizora::checks {

void AddCaptionRows(std::initializer_list<TCaptionRow> rows)
{
    for (const TCaptionRow &row : rows) {
        const QByteArray tag = QByteArray(row.key) + " q" + QByteArray::number(row.question) + " slot "
                               + QByteArray::number(row.slot);
        QTest::newRow(tag.constData()) << QString::fromLatin1(row.key) << row.question << row.slot
                                       << QString::fromUtf8(row.caption) << QString::fromUtf8(row.continuation);
    }
}

void AddBoundaryRows(std::initializer_list<TBoundaryRow> rows)
{
    for (const TBoundaryRow &row : rows) {
        const QByteArray tag = QByteArray(row.key) + " " + QByteArray::number(row.total);
        QTest::newRow(tag.constData()) << QString::fromLatin1(row.key) << row.total << row.band;
    }
}

}  // namespace quizora::checks

// A table that a group leaves without rows has nothing to check.
#define SKIP_WITHOUT_ROWS()                                                                        \
    if (!QTest::currentDataTag())                                                                  \
    QSKIP("no rows in this group")

class LibrarySuite : public QObject {
    Q_OBJECT
private slots:
    void shape_data();
    void shape();
    void scores_data();
    void scores();
    void captions_data();
    void captions();
    void paths_data();
    void paths();
    void boundaries_data();
    void boundaries();
};

void LibrarySuite::shape_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QStringList>("fixedCaptions");
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("reachableCount");
    QTest::addColumn<QList<int>>("emptyTotals");
    ShapeRows();
}

void LibrarySuite::shape()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, frame);
    QFETCH(int, questions);
    QFETCH(int, slotCount);
    QFETCH(QStringList, fixedCaptions);
    QFETCH(QList<int>, bounds);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, reachableCount);
    QFETCH(QList<int>, emptyTotals);

    const TTestDefinition &definition = Definition(key);
    QCOMPARE(Q8(definition.CatalogueTitle), title);
    QCOMPARE(Q8(definition.FrameCaption), frame);
    QCOMPARE(static_cast<int>(definition.Questions.size()), questions);
    QCOMPARE(definition.SlotCount, slotCount);
    QStringList fixed;
    for (std::string_view caption : definition.FixedCaptions)
        fixed << Q8(caption);
    QCOMPARE(fixed, fixedCaptions);
    QList<int> actualBounds;
    for (const TResultBand &band : definition.Bands)
        actualBounds << band.Bound;
    QCOMPARE(actualBounds, bounds);

    const std::set<int> reachable = ReachableTotals(definition);
    QCOMPARE(*reachable.begin(), lowest);
    QCOMPARE(*reachable.rbegin(), highest);
    QCOMPARE(static_cast<int>(reachable.size()), reachableCount);
    QCOMPARE(RunPath(definition, LowestPath(definition)).Total, lowest);
    QCOMPARE(RunPath(definition, HighestPath(definition)).Total, highest);
    QList<int> empty;
    for (int total : reachable) {
        const int band = BandFor(definition, total);
        if (band < 0 || definition.Bands[static_cast<std::size_t>(band)].Text.empty())
            empty << total;
    }
    QCOMPARE(empty, emptyTotals);
}

void LibrarySuite::scores_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    ScoreRows();
}

void LibrarySuite::scores()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(QString, table);
    QCOMPARE(ScoreTable(Definition(key)), ParseScores(table));
}

void LibrarySuite::captions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("continuation");
    CaptionRows();
}

void LibrarySuite::captions()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(int, question);
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, continuation);
    const TTestDefinition &definition = Definition(key);
    QVERIFY(question >= 1 && question <= static_cast<int>(definition.Questions.size()));
    const auto options = definition.Questions[static_cast<std::size_t>(question - 1)].Options();
    QVERIFY(slot >= 1 && slot <= static_cast<int>(options.size()));
    const TAnswerOption &option = options[static_cast<std::size_t>(slot - 1)];
    QCOMPARE(Q8(option.Caption), caption);
    QCOMPARE(Q8(option.Continuation), continuation);
}

void LibrarySuite::paths_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("band");
    PathRows();
}

void LibrarySuite::paths()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(QList<int>, path);
    QFETCH(int, total);
    QFETCH(int, band);
    const TTestDefinition &definition = Definition(key);
    QVERIFY(path.size() == 1 || path.size() == static_cast<int>(definition.Questions.size()));
    const TPathResult result = RunPath(definition, std::vector<int>(path.begin(), path.end()));
    QCOMPARE(result.Total, total);
    QCOMPARE(result.Band + 1, band);
    QCOMPARE(result.Text, band > 0 ? std::string(definition.Bands[static_cast<std::size_t>(band - 1)].Text) : std::string());
}

void LibrarySuite::boundaries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("band");
    BoundaryRows();
}

void LibrarySuite::boundaries()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(int, total);
    QFETCH(int, band);
    const TTestDefinition &definition = Definition(key);
    QCOMPARE(BandFor(definition, total) + 1, band);
    QCOMPARE(Q8(SelectBand(total, definition.Bands)),
             band > 0 ? Q8(definition.Bands[static_cast<std::size_t>(band - 1)].Text) : QString());
}

QTEST_APPLESS_MAIN(LibrarySuite)
#include "LibrarySuite.moc"
