// What every built-in definition must keep: its layout row, its slots, its scores, its bands,
// and the catalogue's labels.
#include "TestGeometry.h"
#include "LibraryChecks.h"

#include <QTest>

using namespace quizora;
using namespace quizora::checks;

namespace {


}  // namespace

class LibraryInvariants : public QObject {
    Q_OBJECT
private slots:
    void definition_data();
    void definition();
    void catalogueMatchesDefinitions();
    void layoutCoversEveryKey();
};

void LibraryInvariants::definition_data()
{
    QTest::addColumn<QString>("key");
    for (const TestDefinition *definition : BuiltDefinitions())
        QTest::newRow(definition->key.data()) << QString::fromUtf8(definition->key);
}

void LibraryInvariants::definition()
{
    QFETCH(QString, key);
    const TestDefinition &definition = definitionOf(key);
    const TestGeometry *layout = FindLayout(definition.key);
    QVERIFY2(layout, "every test has a row in the layout table");
    QCOMPARE(definition.slotCount, layout->slotRows);
    QVERIFY(definition.slotCount >= 2 && definition.slotCount <= kMaxSlots);
    QVERIFY(definition.fixedCaptions.empty() || static_cast<int>(definition.fixedCaptions.size()) == definition.slotCount);
    QVERIFY(!definition.description.empty());
    QVERIFY(!definition.frameCaption.empty());
    QVERIFY(definition.questions.size() >= 5 && definition.questions.size() <= 25);
    QVERIFY(definition.bands.size() >= 2);

    int questionNo = 0;
    for (const Question &question : definition.questions) {
        ++questionNo;
        const QString where = QStringLiteral("question %1").arg(questionNo);
        QVERIFY2(!question.text.empty(), qPrintable(where));
        QVERIFY2(question.optionCount >= 2 && question.optionCount <= definition.slotCount, qPrintable(where));
        int slot = 0;
        for (const AnswerOption &option : question.options()) {
            ++slot;
            const QString at = where + QStringLiteral(", slot %1").arg(slot);
            if (definition.signedTotal)
                QVERIFY2(option.score >= -128 && option.score <= 255, qPrintable(at));
            else
                QVERIFY2(option.score >= 0 && option.score <= 255, qPrintable(at));
            if (definition.fixedCaptions.empty())
                QVERIFY2(!option.caption.empty(), qPrintable(at + QStringLiteral(": every shown slot has a caption")));
            else
                QVERIFY2(option.caption.empty() && option.continuation.empty(),
                         qPrintable(at + QStringLiteral(": fixed captions leave the options without text")));
            if (!option.continuation.empty()) {
                QVERIFY2(slot <= 3 && !layout->continuationNames[static_cast<std::size_t>(slot - 1)].empty(),
                         qPrintable(at + QStringLiteral(": a continuation line needs a label under its slot")));
            }
        }
        // The numbered line holds the whole question: nothing is cut at 255 characters.
        QVERIFY2(QString::fromStdString(questionLine(questionNo, question.text)).endsWith(QString::fromUtf8(question.text)), qPrintable(where));
    }
    // No total of a byte-total test wraps: every path stays within 0..255.
    if (!definition.signedTotal) {
        int highest = 0;
        for (const Question &question : definition.questions) {
            int best = 0;
            for (const AnswerOption &option : question.options())
                best = std::max(best, option.score);
            highest += best;
        }
        QVERIFY2(highest <= 255, "no built-in total wraps past 255");
    }
}

void LibraryInvariants::catalogueMatchesDefinitions()
{
    const auto entries = CatalogueEntries();
    QCOMPARE(static_cast<int>(entries.size()), 44);
    int perPage[kPageCount + 1] = {};
    for (const CataloguePlacement &entry : entries) {
        ++perPage[entry.page];
        QCOMPARE(entry.top, 40 + 24 * (entry.position - 1));
        QVERIFY(FindLayout(entry.key));
        const TestDefinition *definition = FindDefinition(entry.key);
        QVERIFY2(definition, entry.key.data());
        QCOMPARE(QString::fromUtf8(definition->title), QString::fromUtf8(entry.title));
    }
    QCOMPARE(perPage[1], 17);
    QCOMPARE(perPage[2], 17);
    QCOMPARE(perPage[3], 10);
    QCOMPARE(static_cast<int>(BuiltDefinitions().size()), 44);
    // The built definitions come in catalogue order.
    std::size_t at = 0;
    for (const CataloguePlacement &entry : entries) {
        if (FindDefinition(entry.key)) {
            QVERIFY(at < BuiltDefinitions().size());
            QCOMPARE(QString::fromUtf8(BuiltDefinitions()[at]->key), QString::fromUtf8(entry.key));
            ++at;
        }
    }
    QCOMPARE(at, BuiltDefinitions().size());
}

void LibraryInvariants::layoutCoversEveryKey()
{
    QCOMPARE(static_cast<int>(LayoutTable().size()), 44);
    for (const TestGeometry &row : LayoutTable()) {
        QVERIFY2(row.slotRows >= 2, row.key.data());
        for (int i = 0; i < row.slotRows; ++i) {
            const SlotPlace &slot = row.slotPlaces[static_cast<std::size_t>(i)];
            QVERIFY2(slot.width > 0 && kSlotX + slot.width <= row.clientWidth, row.key.data());
            QVERIFY2(slot.top + kSlotHeight <= row.buttonTop, row.key.data());
        }
    }
}

QTEST_APPLESS_MAIN(LibraryInvariants)
#include "tst_library_invariants.moc"
