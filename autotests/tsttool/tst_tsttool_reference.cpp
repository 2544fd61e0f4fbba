// The check, the reachable totals and the reading of stray bytes against their first, plain
// forms (reference/): on a few thousand generated test files, read from memory and from a
// file, the same report, the same findings in the same order, the same totals.
#include "reference/RandomTests.h"
#include "reference/ReferenceCheck.h"

#include "authoring/Check.h"
#include "authoring/Image.h"
#include "authoring/Totals.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <random>

using namespace tsttool;

namespace {

struct Generator {
    std::mt19937 engine;
    std::uint8_t operator()() { return static_cast<std::uint8_t>(engine() & 0xFF); }
};

QString describe(const CheckOutcome &outcome)
{
    QString text = QString::fromStdString(outcome.report);
    for (const Diagnostic &d : outcome.diagnostics)
        text += QStringLiteral("\n%1 %2:%3 #%4 %5")
                    .arg(int(d.severity))
                    .arg(d.place.line)
                    .arg(d.place.column)
                    .arg(d.place.record)
                    .arg(QString::fromStdString(d.message));
    return text;
}

// Places for every record, as the editor gives them, so that findings name lines and fields.
std::vector<RecordPlaces> placesFor(std::size_t records)
{
    std::vector<RecordPlaces> places(records);
    for (std::size_t i = 0; i < records; ++i) {
        const int line = int(i + 1);
        places[i].block = {line, 1, 0};
        places[i].text = {line, 2, 0};
        for (int a = 0; a < 4; ++a)
            places[i].answers[std::size_t(a)] = {line, 3 + a, 0};
    }
    return places;
}

}  // namespace

class ReferenceTest_ : public QObject {
    Q_OBJECT
private slots:
    void checkAgreesWithReference_data();
    void checkAgreesWithReference();
    void strayBytesAgreeWithReference();
    void totalsByQuestionAgreeWithReference_data();
    void totalsByQuestionAgreeWithReference();
};

void ReferenceTest_::checkAgreesWithReference_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("limit");
    QTest::newRow("small files") << 1u << 3000 << 12;
    QTest::newRow("files of some results") << 2u << 600 << 80;
    QTest::newRow("files of many results") << 3u << 40 << 2000;
}

void ReferenceTest_::checkAgreesWithReference()
{
    QFETCH(unsigned, seed);
    QFETCH(int, files);
    QFETCH(int, limit);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("t.tst")).toStdString();
    Generator next{std::mt19937(seed)};
    for (int n = 0; n < files; ++n) {
        const std::string bytes = reference::randomTestFile(next, limit);
        const TestImage image = decodeImage(bytes);
        const QString expected = describe(reference::checkTest(image));
        QCOMPARE(describe(checkTest(image)), expected);
        const std::vector<RecordPlaces> places = placesFor(image.records.size());
        QCOMPARE(describe(checkTest(image, &places)), describe(reference::checkTest(image, &places)));

        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        std::string problem;
        const std::optional<TestImage> opened = TestImage::open(path, &problem);
        QVERIFY2(opened, problem.c_str());
        QCOMPARE(describe(checkTest(*opened)), expected);

        const std::unique_ptr<Reach> reach = reachOfTest(image);
        const std::unique_ptr<Reach> plain = reference::reachOfTest(image);
        QVERIFY(reach->answered == plain->answered);
        QVERIFY(reach->possible == plain->possible);
        QCOMPARE(reach->saturates, plain->saturates);
    }
}

void ReferenceTest_::strayBytesAgreeWithReference()
{
    Generator next{std::mt19937(7)};
    for (int n = 0; n < 20000; ++n) {
        mentrix::EncodedRecord encoded = mentrix::encodeRecord(reference::randomRecord(next, n % 2 == 1));
        // Bytes of every kind in the texts (0x98 among them), then now and then a stray one.
        for (std::size_t i = 2; i < 40; ++i) {
            if (next() % 4 == 0)
                encoded.bytes[i] = next();
        }
        if (next() % 3 == 0)
            encoded.bytes[std::size_t(40 + next() % 760)] = next();
        const std::string_view bytes(reinterpret_cast<const char *>(encoded.bytes.data()), next() % 5 == 0 ? 400 + next() : 800);
        QCOMPARE(decodeImageRecord(1, bytes).freeBytesUsed, reference::freeBytesUsed(bytes));
    }
}

void ReferenceTest_::totalsByQuestionAgreeWithReference_data()
{
    // Which scores the questions give: any (sums scattered over the range), or small ones,
    // whose sums soon fill every total between the lowest and the highest (kept as one run),
    // now and then with one far out that breaks the run or drives it to a bound.
    QTest::addColumn<int>("scores");
    QTest::newRow("any scores") << 0;
    QTest::newRow("small scores") << 1;
    QTest::newRow("small scores and far ones") << 2;
}

void ReferenceTest_::totalsByQuestionAgreeWithReference()
{
    QFETCH(int, scores);
    // Edits as an editor makes them: a question changed, one added or taken away at the end,
    // now and then all of them made anew. After each, the totals are those worked out from
    // the start, and only the questions from the changed one on (and the few before it, back
    // to the state kept last) are gone through again.
    Generator next{std::mt19937(11)};
    ReachByQuestion byQuestion;
    std::vector<AskedQuestion> questions;
    const auto question = [&] {
        AskedQuestion q;
        q.visible = next() % 5;
        for (std::int16_t &s : q.scores) {
            if (scores == 0 || (scores == 2 && next() % 40 == 0))
                s = reference::randomScore(next);
            else
                s = std::int16_t(int(next() % 6) - 2);
        }
        return q;
    };
    for (int edit = 0; edit < 400; ++edit) {
        std::size_t changed = questions.size();
        const int kind = next() % 8;
        if (kind == 0 || questions.empty()) {
            questions.clear();
            for (int n = next() % 120; n > 0; --n)
                questions.push_back(question());
            changed = 0;
        } else if (kind == 1) {
            questions.pop_back();
            changed = questions.size();
        } else if (kind == 2) {
            questions.push_back(question());
            changed = questions.size() - 1;
        } else {
            changed = std::size_t(next() * 256 + next()) % questions.size();
            questions[changed] = question();
        }
        const Reach &reach = byQuestion.update(questions);
        const Reach plain = reference::reachableTotals(questions);
        QVERIFY2(reach.answered == plain.answered && reach.possible == plain.possible && reach.saturates == plain.saturates,
                 qPrintable(QStringLiteral("edit %1").arg(edit)));
        if (kind != 0)
            QVERIFY(byQuestion.questionsGoneThrough() <= questions.size() - std::min(changed, questions.size()) + ReachByQuestion::kStride);
    }
}

QTEST_APPLESS_MAIN(ReferenceTest_)
#include "tst_tsttool_reference.moc"
