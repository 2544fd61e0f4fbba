// The player and the check agree on the totals: every test file of the table is played
// through the play state in every way a user can click it, and the totals it ends with are
// exactly those that the check computes, no more and no fewer.
#include "ToolFixtures.h"

#include "authoring/Image.h"
#include "tstfile/PlayState.h"
#include "authoring/Totals.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using fixtures::record;
using Records = std::vector<mentrix::TstRecord>;

Q_DECLARE_METATYPE(Records)

namespace {

struct Played {
    QSet<int> answered;  // ends where every question had an option chosen at "Далее"
    QSet<int> all;
};

QSet<int> setOf(const tsttool::TotalSet &set)
{
    QSet<int> totals;
    for (std::size_t slot = 0; slot < tsttool::kTotals; ++slot) {
        if (set[slot])
            totals.insert(tsttool::totalAt(slot));
    }
    return totals;
}

// One play: at question k the user clicks option clicks[k - 1] (0: clicks nothing, and
// whatever was chosen before stays as the state keeps it), then "Далее".
bool play(const std::string &path, const std::vector<int> &clicks, Played &played)
{
    mentrix::PlayState state;
    if (state.chooseFile(path) || state.startTest() != mentrix::PlayState::Start::Started)
        return false;
    bool everyAnswered = true;
    for (int click : clicks) {
        if (click > 0)
            state.chooseOption(click);
        everyAnswered = everyAnswered && state.chosenOption() > 0;
        if (!state.submitAnswer())
            return false;
        const mentrix::PlayState::Step step = state.nextQuestion();
        if (step == mentrix::PlayState::Step::Failed)
            return false;
        if (step == mentrix::PlayState::Step::Finished) {
            played.all.insert(state.runningTotal());
            if (everyAnswered)
                played.answered.insert(state.runningTotal());
            return true;
        }
    }
    return false;  // more questions than clicks
}

// Every sequence of clicks: for each question "nothing" or one of the four options (a
// hidden one cannot be clicked; the state refuses it as the window would).
void playEveryWay(const std::string &path, int questions, Played &played)
{
    std::vector<int> clicks(static_cast<std::size_t>(questions), 0);
    for (;;) {
        QVERIFY(play(path, clicks, played));
        std::size_t i = 0;
        while (i < clicks.size() && clicks[i] == 4)
            clicks[i++] = 0;
        if (i == clicks.size())
            return;
        ++clicks[i];
    }
}

mentrix::TstRecord asked(int count, std::vector<int> scores)
{
    scores.resize(4, 0);
    return record("?", count, {"a", "b", "c", "d"}, scores);
}

// A test of a few questions drawn from the seed: counts in and out of 2..4, small scores,
// now and then one near the end of the range, and the header's count sometimes off.
Records drawn(unsigned seed, int &askedCount)
{
    std::mt19937 random(seed);
    const auto pick = [&](int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(random); };
    const int present = pick(1, 4);
    const int declared = pick(0, 5) == 0 ? pick(-2, present + 1) : present;
    askedCount = std::max(declared, 1);
    Records records{record("Тест", declared)};
    for (int k = 0; k < present; ++k) {
        std::vector<int> scores;
        for (int a = 0; a < 4; ++a)
            scores.push_back(pick(0, 9) == 0 ? pick(0, 1) ? 32000 : -32000 : pick(-3, 3));
        records.push_back(asked(pick(0, 6) - 1, scores));
    }
    return records;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void sameTotals_data();
    void sameTotals();
};

void PlayTest::sameTotals_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("asked");  // questions the player asks
    const auto header = [](int count) { return record("Тест", count); };
    QTest::newRow("choice carries over") << Records{header(2), asked(2, {1, 2}), asked(2, {10, 20})} << 2;
    QTest::newRow("a choice the next hides is cleared")
        << Records{header(2), asked(4, {1, 2, 3, 4}), asked(2, {10, 20, 30, 40})} << 2;
    QTest::newRow("Count below 2 shows two") << Records{header(2), asked(-3, {1, 2, 3, 4}), asked(1, {5, 6, 7, 8})} << 2;
    QTest::newRow("Count above 4 shows four") << Records{header(1), asked(9, {1, 2, 3, 4})} << 1;
    QTest::newRow("header count 0 asks one") << Records{header(0), asked(3, {-1, 0, 1}), asked(3, {50, 50, 50})} << 1;
    QTest::newRow("missing questions are empty") << Records{header(3), asked(3, {4, 5, 6})} << 3;
    QTest::newRow("held at the top") << Records{header(3), asked(2, {32767, 1}), asked(2, {32767, -5}), asked(2, {-1, 3})} << 3;
    QTest::newRow("held at the bottom") << Records{header(2), asked(2, {-32768, -1}), asked(3, {-32768, 2, 7})} << 2;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        int asked = 0;
        const Records records = drawn(seed, asked);
        QTest::addRow("drawn %u", seed) << records << asked;
    }
}

void PlayTest::sameTotals()
{
    QFETCH(Records, records);
    QFETCH(int, asked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("t.tst")).toStdString();
    const std::string bytes = fixtures::encode(records);
    {
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }
    Played played;
    playEveryWay(path, asked, played);
    if (QTest::currentTestFailed())
        return;
    const std::unique_ptr<tsttool::Reach> reach = tsttool::reachOfTest(tsttool::decodeImage(bytes));
    QCOMPARE(played.all, setOf(reach->possible));
    QCOMPARE(played.answered, setOf(reach->answered));
}

QTEST_APPLESS_MAIN(PlayTest)
#include "tst_tsttool_play.moc"
