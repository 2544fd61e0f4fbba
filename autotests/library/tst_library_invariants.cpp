// What every built-in definition must keep: its window geometry, its slots, its scores, its bands,
// and the catalogue's labels.
#include "LibraryChecks.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace quizora;
using namespace quizora::checks;

namespace {

// A text joined from several literals shows a missing or doubled space at a seam; a second line
// starts at the left edge of its label in every test, never indented.
bool tidy(std::string_view text)
{
    const QString s = QString::fromUtf8(text);
    return !s.isEmpty() && !s.front().isSpace() && !s.back().isSpace() && !s.contains(QLatin1String("  "));
}

}  // namespace

class LibraryInvariants : public QObject {
    Q_OBJECT
private slots:
    void definition_data();
    void definition();
    void catalogueMatchesDefinitions();
    void everyModuleIsListed();
    void layoutCoversEveryKey();
};

void LibraryInvariants::definition_data()
{
    QTest::addColumn<QString>("key");
    for (const BuiltInTest *test : builtInTests())
        QTest::newRow(test->definition.key.data()) << QString::fromUtf8(test->definition.key);
}

void LibraryInvariants::definition()
{
    QFETCH(QString, key);
    const TestDefinition &definition = definitionOf(key);
    const TestGeometry *layout = &findBuiltInTest(definition.key)->geometry;
    QVERIFY2(layout->clientWidth > 0 && layout->clientHeight > 0, "every test gives its window geometry");
    QCOMPARE(definition.slotCount, layout->slotRows);
    QVERIFY(definition.slotCount >= 2 && definition.slotCount <= kMaxSlots);
    QVERIFY(definition.fixedCaptions.empty() || static_cast<int>(definition.fixedCaptions.size()) == definition.slotCount);
    QVERIFY2(tidy(definition.description), "description");
    QVERIFY(!definition.frameCaption.empty());
    QVERIFY(definition.questions.size() >= 5 && definition.questions.size() <= 25);
    QVERIFY(definition.bands.size() >= 2);

    int questionNo = 0;
    for (const Question &question : definition.questions) {
        ++questionNo;
        const QString where = QStringLiteral("question %1").arg(questionNo);
        QVERIFY2(tidy(question.text), qPrintable(where));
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
            if (!option.caption.empty())
                QVERIFY2(tidy(option.caption), qPrintable(at + QStringLiteral(": caption")));
            if (!option.continuation.empty()) {
                QVERIFY2(tidy(option.continuation), qPrintable(at + QStringLiteral(": second line")));
                QVERIFY2(slot <= 3 && !layout->continuationNames[static_cast<std::size_t>(slot - 1)].empty(),
                         qPrintable(at + QStringLiteral(": a continuation line needs a label under its slot")));
            }
        }
        // The numbered line holds the whole question: nothing is cut at 255 characters.
        QVERIFY2(QString::fromStdString(questionLine(questionNo, question.text)).endsWith(QString::fromUtf8(question.text)), qPrintable(where));
    }
    int bandNo = 0;
    for (const ResultBand &band : definition.bands) {
        ++bandNo;
        QVERIFY2(tidy(band.text), qPrintable(QStringLiteral("band %1").arg(bandNo)));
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
    const auto tests = builtInTests();
    QVERIFY(!tests.empty());
    QCOMPARE(cataloguePages().size(), std::size_t(kPageCount));
    int perPage[kPageCount + 1] = {};
    int lastOnPage[kPageCount + 1] = {};
    QSet<QString> keys, labels, titles;
    int lastPage = 1, lastPosition = 0;
    for (const BuiltInTest *test : tests) {
        const CataloguePlacement &entry = test->placement;
        const QString key = QString::fromUtf8(test->definition.key);
        QVERIFY2(entry.page >= 1 && entry.page <= kPageCount, qPrintable(key));
        ++perPage[entry.page];
        // The list runs in catalogue order: page by page, each from its first title down.
        if (entry.page == lastPage) {
            QVERIFY2(entry.position == lastPosition + 1, qPrintable(key));
        } else {
            QVERIFY2(entry.page == lastPage + 1 && entry.position == 1, qPrintable(key));
        }
        lastPage = entry.page;
        lastPosition = entry.position;
        lastOnPage[entry.page] = entry.position;
        QVERIFY2(findBuiltInTest(test->definition.key) == test, qPrintable(key + QStringLiteral(": keys are unique")));
        QVERIFY2(!test->definition.title.empty(), qPrintable(key));
        keys << key;
        labels << QString::fromUtf8(entry.labelName);
        titles << QString::fromUtf8(test->definition.title);
    }
    // Every page has titles, each position once.
    for (int page = 1; page <= kPageCount; ++page) {
        QVERIFY2(perPage[page] > 0, qPrintable(QStringLiteral("page %1").arg(page)));
        QCOMPARE(perPage[page], lastOnPage[page]);
    }
    QCOMPARE(keys.size(), qsizetype(tests.size()));
    QCOMPARE(labels.size(), qsizetype(tests.size()));
    QCOMPARE(titles.size(), qsizetype(tests.size()));
    // What a hovered title turns back to navy, or leaves as it is, names titles of its page.
    for (const BuiltInTest *test : tests) {
        for (const std::span<const std::string_view> list : {test->placement.navyOnHover, test->placement.keptOnHover}) {
            for (std::string_view label : list) {
                const bool onPage = std::any_of(tests.begin(), tests.end(), [&](const BuiltInTest *other) {
                    return other != test && other->placement.labelName == label && other->placement.page == test->placement.page;
                });
                QVERIFY2(onPage, qPrintable(QString::fromUtf8(test->definition.key) + QStringLiteral(": ") + QString::fromUtf8(label)));
            }
        }
    }
    QVERIFY(!findBuiltInTest("TTest3"));
}

void LibraryInvariants::everyModuleIsListed()
{
    // Each module of the library folder is named after the key of the test it defines; a
    // module left out of the list would build and never be shown.
    const QDir folder(QStringLiteral(QUIZORA_LIBRARY_DIR));
    QVERIFY2(folder.exists(), QUIZORA_LIBRARY_DIR);
    QStringList modules;
    for (const QString &file : folder.entryList({QStringLiteral("TTest*.cpp")}, QDir::Files))
        modules << file.chopped(4);
    QStringList listed;
    for (const BuiltInTest *test : builtInTests())
        listed << QString::fromUtf8(test->definition.key);
    modules.sort();
    listed.sort();
    QCOMPARE(listed, modules);
}

void LibraryInvariants::layoutCoversEveryKey()
{
    for (const BuiltInTest *test : builtInTests()) {
        const TestGeometry &row = test->geometry;
        const char *key = test->definition.key.data();
        QVERIFY2(row.slotRows >= 2, key);
        for (int i = 0; i < row.slotRows; ++i) {
            const SlotPlace &slot = row.slotPlaces[static_cast<std::size_t>(i)];
            QVERIFY2(slot.width > 0 && kSlotX + slot.width <= row.clientWidth, key);
            QVERIFY2(slot.top + kSlotHeight <= row.buttonTop, key);
        }
    }
}

QTEST_APPLESS_MAIN(LibraryInvariants)
#include "tst_library_invariants.moc"
