// What every built-in definition must keep: its layout row, its slots, its scores, its bands,
// and the catalogue's labels.
#include "LayoutTable.h"
#include "LibraryChecks.h"

#include <QTest>

using namespace quizora;
using namespace quizora::checks;

namespace {

QString Q8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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
    for (const TTestDefinition *definition : BuiltDefinitions())
        QTest::newRow(definition->Key.data()) << Q8(definition->Key);
}

void LibraryInvariants::definition()
{
    QFETCH(QString, key);
    const TTestDefinition &definition = Definition(key);
    const TLayoutRow *layout = FindLayout(definition.Key);
    QVERIFY2(layout, "every test has a row in the layout table");
    QCOMPARE(definition.SlotCount, layout->SlotRows);
    QVERIFY(definition.SlotCount >= 2 && definition.SlotCount <= kMaxSlots);
    QVERIFY(definition.FixedCaptions.empty() || static_cast<int>(definition.FixedCaptions.size()) == definition.SlotCount);
    QVERIFY(!definition.Description.empty());
    QVERIFY(!definition.FrameCaption.empty());
    QVERIFY(definition.Questions.size() >= 5 && definition.Questions.size() <= 25);
    QVERIFY(definition.Bands.size() >= 2);

    int questionNo = 0;
    for (const TQuestion &question : definition.Questions) {
        ++questionNo;
        const QString where = QStringLiteral("question %1").arg(questionNo);
        QVERIFY2(!question.Text.empty(), qPrintable(where));
        QVERIFY2(question.OptionCount >= 2 && question.OptionCount <= definition.SlotCount, qPrintable(where));
        int slot = 0;
        for (const TAnswerOption &option : question.Options()) {
            ++slot;
            const QString at = where + QStringLiteral(", slot %1").arg(slot);
            if (definition.SignedTotal)
                QVERIFY2(option.Score >= -128 && option.Score <= 255, qPrintable(at));
            else
                QVERIFY2(option.Score >= 0 && option.Score <= 255, qPrintable(at));
            if (definition.FixedCaptions.empty())
                QVERIFY2(!option.Caption.empty(), qPrintable(at + QStringLiteral(": every shown slot has a caption")));
            else
                QVERIFY2(option.Caption.empty() && option.Continuation.empty(),
                         qPrintable(at + QStringLiteral(": fixed captions leave the options without text")));
            if (!option.Continuation.empty()) {
                QVERIFY2(slot <= 3 && !layout->ContinuationNames[static_cast<std::size_t>(slot - 1)].empty(),
                         qPrintable(at + QStringLiteral(": a continuation line needs a label under its slot")));
            }
        }
        // The numbered line holds the whole question: nothing is cut at 255 characters.
        QVERIFY2(QString::fromStdString(QuestionLine(questionNo, question.Text)).endsWith(Q8(question.Text)), qPrintable(where));
    }
    // No total of a byte-total test wraps: every path stays within 0..255.
    if (!definition.SignedTotal) {
        int highest = 0;
        for (const TQuestion &question : definition.Questions) {
            int best = 0;
            for (const TAnswerOption &option : question.Options())
                best = std::max(best, option.Score);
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
    for (const TCatalogueEntry &entry : entries) {
        ++perPage[entry.Page];
        QCOMPARE(entry.Top, 40 + 24 * (entry.Position - 1));
        QVERIFY(FindLayout(entry.Key));
        const TTestDefinition *definition = FindDefinition(entry.Key);
        QVERIFY2(definition, entry.Key.data());
        QCOMPARE(Q8(definition->CatalogueTitle), Q8(entry.Title));
    }
    QCOMPARE(perPage[1], 17);
    QCOMPARE(perPage[2], 17);
    QCOMPARE(perPage[3], 10);
    QCOMPARE(static_cast<int>(BuiltDefinitions().size()), 44);
    // The built definitions come in catalogue order.
    std::size_t at = 0;
    for (const TCatalogueEntry &entry : entries) {
        if (FindDefinition(entry.Key)) {
            QVERIFY(at < BuiltDefinitions().size());
            QCOMPARE(Q8(BuiltDefinitions()[at]->Key), Q8(entry.Key));
            ++at;
        }
    }
    QCOMPARE(at, BuiltDefinitions().size());
}

void LibraryInvariants::layoutCoversEveryKey()
{
    QCOMPARE(static_cast<int>(LayoutTable().size()), 44);
    for (const TLayoutRow &row : LayoutTable()) {
        QVERIFY2(row.SlotRows >= 2, row.Key.data());
        for (int i = 0; i < row.SlotRows; ++i) {
            const TSlotPlace &slot = row.Slots[static_cast<std::size_t>(i)];
            QVERIFY2(slot.Width > 0 && kSlotX + slot.Width <= row.ClientWidth, row.Key.data());
            QVERIFY2(slot.Top + kSlotHeight <= row.ButtonTop, row.Key.data());
        }
    }
}

QTEST_APPLESS_MAIN(LibraryInvariants)
#include "tst_library_invariants.moc"
