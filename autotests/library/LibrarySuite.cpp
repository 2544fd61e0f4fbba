/*
 * Runs table-driven Qt Test checks that compare quiz definitions with expected values. Each check
 * has a data function that declares the columns and then calls a row function such as shapeRows,
 * which the group's own source file defines; the check then runs once per row, finds the
 * definition by its key and compares. The order and types of the columns are therefore a contract
 * with the row files. Each group needs an executable of its own, because two groups linked
 * together would define the same row functions twice.
 */
#include "LibrarySuite.h"

#include "LibraryChecks.h"

using namespace quizora;
using namespace quizora::checks;

namespace {

// Expands the compact score text into one vector per question: "*2:4 3 0|1 2" gives {4, 3, 0}, {4,
// 3, 0} and {1, 2}. Empty parts between bars are kept, so a stray bar at the end adds an empty row
// and changes the row count.
std::vector<std::vector<int>> parseScores(const QString &text)
{
    std::vector<std::vector<int>> table;
    for (const QString &part : text.split(u'|')) {
        int repeat = 1;
        QString row = part.trimmed();
        if (row.startsWith(u'*')) {
            const qsizetype colon = row.indexOf(u':');
            // In "*15:4 3 0 0 0" the colon is at index 3, so mid(1, 2) reads "15" and the scores
            // start at index 4.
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

void addCaptionRows(std::initializer_list<CaptionRow> rows)
{
    for (const CaptionRow &row : rows) {
        // The tag, for example "TTest2 q8 slot 3", is what identifies the row in a failure
        // message.
        const QByteArray tag = QByteArray(row.key) + " q" + QByteArray::number(row.question) + " slot "
                               + QByteArray::number(row.slot);
        // Captions hold Cyrillic and must be decoded as UTF-8; Latin-1 is enough for the ASCII
        // keys.
        QTest::newRow(tag.constData()) << QString::fromLatin1(row.key) << row.question << row.slot
                                       << QString::fromUtf8(row.caption) << QString::fromUtf8(row.continuation);
    }
}

void addBoundaryRows(std::initializer_list<BoundaryRow> rows)
{
    for (const BoundaryRow &row : rows) {
        const QByteArray tag = QByteArray(row.key) + " " + QByteArray::number(row.total);
        QTest::newRow(tag.constData()) << QString::fromLatin1(row.key) << row.total << row.band;
    }
}

}  // namespace quizora::checks

// A table that a group leaves without rows has nothing to check.
#define SKIP_WITHOUT_ROWS()                                                                        \
    if (!QTest::currentDataTag())                                                                  \
    QSKIP("no rows in this group")

// Qt Test pairs a check with its table by name, so a slot and its _data partner must be renamed
// together.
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
    shapeRows();
}

void LibrarySuite::shape()
{
    // Qt Test still calls the check once when its table has no rows. This must come before the
    // first QFETCH, which needs a current row.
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

    const TestDefinition &definition = definitionOf(key);
    QCOMPARE(QString::fromUtf8(definition.title), title);
    QCOMPARE(QString::fromUtf8(definition.frameCaption), frame);
    QCOMPARE(static_cast<int>(definition.questions.size()), questions);
    QCOMPARE(definition.slotCount, slotCount);
    QStringList fixed;
    for (std::string_view caption : definition.fixedCaptions)
        fixed << QString::fromUtf8(caption);
    QCOMPARE(fixed, fixedCaptions);
    // A bound is the first total that no longer belongs to its band: with bounds 23, 48 and 150, a
    // total of 22 is in band 1 and 23 is in band 2.
    QList<int> actualBounds;
    for (const ResultBand &band : definition.bands)
        actualBounds << band.bound;
    QCOMPARE(actualBounds, bounds);

    // A std::set is sorted, so its two ends are the lowest and highest totals.
    const std::set<int> reachable = reachableTotals(definition);
    QCOMPARE(*reachable.begin(), lowest);
    QCOMPARE(*reachable.rbegin(), highest);
    QCOMPARE(static_cast<int>(reachable.size()), reachableCount);
    // Both extremes are checked a second way, by answering a concrete path, so the set of totals
    // and the run of a test must agree.
    QCOMPARE(runPath(definition, lowestPath(definition)).total, lowest);
    QCOMPARE(runPath(definition, highestPath(definition)).total, highest);
    // Totals are gathered in ascending order, so a row has to list its emptyTotals in that order
    // too.
    QList<int> empty;
    for (int total : reachable) {
        if (selectBand(total, definition.bands).empty())
            empty << total;
    }
    QCOMPARE(empty, emptyTotals);
}

void LibrarySuite::scores_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    scoreRows();
}

void LibrarySuite::scores()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(QString, table);
    // Comparing whole tables also catches a missing question or an option too many, not just a
    // wrong score.
    QCOMPARE(scoreTable(definitionOf(key)), parseScores(table));
}

void LibrarySuite::captions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("continuation");
    captionRows();
}

void LibrarySuite::captions()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(int, question);
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, continuation);
    const TestDefinition &definition = definitionOf(key);
    // Rows count questions and slots from 1. A failed QVERIFY leaves the function, so the indexing
    // below is not reached with a number out of range.
    QVERIFY(question >= 1 && question <= static_cast<int>(definition.questions.size()));
    const auto options = definition.questions[static_cast<std::size_t>(question - 1)].options();
    QVERIFY(slot >= 1 && slot <= static_cast<int>(options.size()));
    const AnswerOption &option = options[static_cast<std::size_t>(slot - 1)];
    QCOMPARE(QString::fromUtf8(option.caption), caption);
    QCOMPARE(QString::fromUtf8(option.continuation), continuation);
}

void LibrarySuite::paths_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("band");
    pathRows();
}

void LibrarySuite::paths()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(QList<int>, path);
    QFETCH(int, total);
    QFETCH(int, band);
    const TestDefinition &definition = definitionOf(key);
    // Rejects a path that is one answer short or long, an easy slip in a row with 18 numbers.
    QVERIFY(path.size() == 1 || path.size() == static_cast<int>(definition.questions.size()));
    const PathResult result = runPath(definition, std::vector<int>(path.begin(), path.end()));
    QCOMPARE(result.total, total);
    // The result counts bands from 0 and the row from 1; an index of -1, for no band, becomes 0.
    QCOMPARE(result.band + 1, band);
    // The test on band keeps 0 from becoming index -1, which the cast would turn into a huge
    // number.
    QCOMPARE(result.text, band > 0 ? std::string(definition.bands[static_cast<std::size_t>(band - 1)].text) : std::string());
}

void LibrarySuite::boundaries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("band");
    boundaryRows();
}

void LibrarySuite::boundaries()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, key);
    QFETCH(int, total);
    QFETCH(int, band);
    const TestDefinition &definition = definitionOf(key);
    // Checks the choice of band by total alone, without answering any questions; the next
    // comparison then pins the text itself.
    QCOMPARE(bandShown(definition, selectBand(total, definition.bands)) + 1, band);
    QCOMPARE(QString::fromUtf8(selectBand(total, definition.bands)),
             band > 0 ? QString::fromUtf8(definition.bands[static_cast<std::size_t>(band - 1)].text) : QString());
}

// The checks need no application object. The moc file must be included below because the Q_OBJECT
// class is declared in this source file.
QTEST_APPLESS_MAIN(LibrarySuite)
#include "LibrarySuite.moc"
