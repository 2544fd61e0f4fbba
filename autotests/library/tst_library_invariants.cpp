// What every built-in definition must keep: its window geometry, its slots, its scores, its bands,
// and the catalogue's labels; and the typography of every text a reader sees, built-in or the
// programs' own: guillemets, dashes, and the reader addressed as «Вы».
#include "LibraryChecks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    // Works on a QString so that isSpace sees whole characters and not UTF-8 bytes. The empty test
    // has to come first, since front and back need at least one character. An empty text counts as
    // untidy, so callers test optional texts for emptiness before they ask.
    const QString s = QString::fromUtf8(text);
    return !s.isEmpty() && !s.front().isSpace() && !s.back().isSpace() && !s.contains(QLatin1String("  "));
}

// A text as it reaches the reader, with where it comes from.
struct Shown {
    QString where;
    QString text;
};

// Typography that a reader sees as a slip, told mechanically: straight quotation marks where
// guillemets belong, and a hyphen standing alone between words where a dash is meant.
QStringList typographySlips(const QString &text)
{
    QStringList slips;
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\'')))
        slips << QStringLiteral("straight quotation marks (write «…»)");
    if (text.contains(QLatin1String(" - ")))
        slips << QStringLiteral("a hyphen between spaces (write a dash: «—»)");
    return slips;
}

// The reader is always «Вы», with a capital, inside a sentence as at its start. A lower-case
// «вы» is right only where a test speaks to a group («Каковы вы, мужчины?»).
QStringList lowerCaseYou(const QString &text)
{
    static const QRegularExpression you(
        QStringLiteral("(?<!\\p{L})(вы|вас|вам|вами|ваш|ваша|ваше|ваши|вашего|вашей|вашему|вашим|ваших|вашими|вашу|вашем)"
                       "(?!\\p{L})(, (?:мужчины|женщины|девушки|юноши|друзья|родители|коллеги)(?!\\p{L}))?"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (auto match = you.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(2).isEmpty())
            found << m.captured(1);
    }
    return found;
}

QList<Shown> textsOf(const TestDefinition &definition)
{
    const auto q = [](std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); };
    QList<Shown> texts{{QStringLiteral("title"), q(definition.title)},
                       {QStringLiteral("frame caption"), q(definition.frameCaption)},
                       {QStringLiteral("description"), q(definition.description)}};
    int slotNo = 0;
    for (std::string_view caption : definition.fixedCaptions)
        texts.append({QStringLiteral("fixed caption %1").arg(++slotNo), q(caption)});
    int questionNo = 0;
    for (const Question &question : definition.questions) {
        const QString where = QStringLiteral("question %1").arg(++questionNo);
        texts.append({where, q(question.text)});
        int slot = 0;
        for (const AnswerOption &option : question.options()) {
            ++slot;
            // A caption and its second line read as one answer.
            texts.append({where + QStringLiteral(", slot %1").arg(slot),
                          (q(option.caption) + QLatin1Char(' ') + q(option.continuation)).trimmed()});
        }
    }
    int bandNo = 0;
    for (const ResultBand &band : definition.bands)
        texts.append({QStringLiteral("band %1").arg(++bandNo), q(band.text)});
    return texts;
}

// The Russian string literals of a C++ source: what its windows, messages and help show.
QList<Shown> russianLiterals(const QString &path, const QString &source)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"), QRegularExpression::UseUnicodePropertiesOption);
    QList<Shown> literals;
    int line = 1;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (c == QLatin1Char('/') && i + 1 < source.size() && source[i + 1] == QLatin1Char('/')) {
            while (i + 1 < source.size() && source[i + 1] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < source.size() && source[i + 1] == QLatin1Char('*')) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? source.size() : end + 1;
            line += int(QStringView(source).mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
        } else if (c == QLatin1Char('\'')) {
            // A character literal ('"', '\\'); a digit separator (1'000) ends at once.
            qsizetype j = i + 1;
            if (j < source.size() && source[j] == QLatin1Char('\\'))
                ++j;
            if (j + 1 < source.size() && source[j + 1] == QLatin1Char('\''))
                i = j + 1;
        } else if (c == QLatin1Char('"')) {
            QString text;
            qsizetype j = i + 1;
            for (; j < source.size() && source[j] != QLatin1Char('"') && source[j] != QLatin1Char('\n'); ++j) {
                if (source[j] == QLatin1Char('\\') && j + 1 < source.size()) {
                    ++j;
                    // An escaped quotation mark is a straight one on screen.
                    text += source[j] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : source[j];
                } else {
                    text += source[j];
                }
            }
            if (text.contains(cyrillic))
                literals.append({QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(line), text});
            i = j;
        }
    }
    return literals;
}

// The Russian lines of a desktop entry, a metainfo template or a sample test, without markup.
QList<Shown> russianLines(const QString &path, const QString &content)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    QList<Shown> lines;
    int number = 0;
    for (const QString &raw : content.split(QLatin1Char('\n'))) {
        ++number;
        QString text = raw;
        text.remove(markup);
        if (path.endsWith(QLatin1String(".desktop")))
            text = text.section(QLatin1Char('='), 1);
        if (text.contains(cyrillic))
            lines.append({QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(number), text.trimmed()});
    }
    return lines;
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
    void builtInTypography_data();
    void builtInTypography();
    void programTypography_data();
    void programTypography();
};

void LibraryInvariants::definition_data()
{
    QTest::addColumn<QString>("key");
    // The key's data is passed on as a C string, here and in the messages of the layout check, so
    // a key must end with a null character, as a string literal does.
    for (const BuiltInTest *test : builtInTests())
        QTest::newRow(test->definition.key.data()) << QString::fromUtf8(test->definition.key);
}

void LibraryInvariants::definition()
{
    QFETCH(QString, key);
    const TestDefinition &definition = definitionOf(key);
    // Geometry is stored beside the definition in the same entry, so the definition's own key
    // leads to it.
    const TestGeometry *layout = &findBuiltInTest(definition.key)->geometry;
    QVERIFY2(layout->clientWidth > 0 && layout->clientHeight > 0, "every test gives its window geometry");
    // The number of slots is recorded twice, in the definition and in the geometry; a change to
    // one needs the other.
    QCOMPARE(definition.slotCount, layout->slotRows);
    QVERIFY(definition.slotCount >= 2 && definition.slotCount <= kMaxSlots);
    // Fixed captions are all or nothing: either none, or one for each slot.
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
        // A question may use fewer slots than the test has, but not more.
        QVERIFY2(question.optionCount >= 2 && question.optionCount <= definition.slotCount, qPrintable(where));
        int slot = 0;
        for (const AnswerOption &option : question.options()) {
            ++slot;
            const QString at = where + QStringLiteral(", slot %1").arg(slot);
            // A test with a signed total may hold negative scores, down to -128; the others must
            // start at 0, which the sum of best scores further down relies on.
            if (definition.signedTotal)
                QVERIFY2(option.score >= -128 && option.score <= 255, qPrintable(at));
            else
                QVERIFY2(option.score >= 0 && option.score <= 255, qPrintable(at));
            // Captions come from one source: the test's fixed list or the options themselves. With
            // a fixed list, text in an option is rejected.
            if (definition.fixedCaptions.empty())
                QVERIFY2(!option.caption.empty(), qPrintable(at + QStringLiteral(": every shown slot has a caption")));
            else
                QVERIFY2(option.caption.empty() && option.continuation.empty(),
                         qPrintable(at + QStringLiteral(": fixed captions leave the options without text")));
            if (!option.caption.empty())
                QVERIFY2(tidy(option.caption), qPrintable(at + QStringLiteral(": caption")));
            if (!option.continuation.empty()) {
                QVERIFY2(tidy(option.continuation), qPrintable(at + QStringLiteral(": second line")));
                // The slot limit is tested first so that the index stays within the three label
                // names; slot 4 fails without reading a name.
                QVERIFY2(slot <= 3 && !layout->continuationNames[static_cast<std::size_t>(slot - 1)].empty(),
                         qPrintable(at + QStringLiteral(": a continuation line needs a label under its slot")));
            }
        }
        // The numbered line holds the whole question: nothing is cut at 255 characters.
        QVERIFY2(QString::fromStdString(questionLine(questionNo, question.text)).endsWith(QString::fromUtf8(question.text)), qPrintable(where));
    }
    // As tidy rejects an empty text, no band can be mistaken for the empty result that the suites
    // write as band 0.
    int bandNo = 0;
    for (const ResultBand &band : definition.bands) {
        ++bandNo;
        QVERIFY2(tidy(band.text), qPrintable(QStringLiteral("band %1").arg(bandNo)));
    }
    // No total of a byte-total test wraps: every path stays within 0..255.
    if (!definition.signedTotal) {
        // Adds the best score of each question: rows of "4 16" and "18 5" give 16 + 18 = 34.
        // Starting best at 0 is right because scores here are not negative, and for the same
        // reason no partial sum can exceed the final one.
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
    // Cutting four characters removes ".cpp": "TTest16.cpp" becomes "TTest16".
    for (const QString &file : folder.entryList({QStringLiteral("TTest*.cpp")}, QDir::Files))
        modules << file.chopped(4);
    QStringList listed;
    for (const BuiltInTest *test : builtInTests())
        listed << QString::fromUtf8(test->definition.key);
    // One list comes in folder order and the other in catalogue order. Sorting both as text makes
    // them comparable, and the comparison then finds a module without an entry as well as an entry
    // without a module.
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
            // The slot's right edge may touch the window's edge but not pass it.
            QVERIFY2(slot.width > 0 && kSlotX + slot.width <= row.clientWidth, key);
            // The slot's bottom may touch the top of the button but not overlap it.
            QVERIFY2(slot.top + kSlotHeight <= row.buttonTop, key);
        }
    }
}

void LibraryInvariants::builtInTypography_data() { definition_data(); }

void LibraryInvariants::builtInTypography()
{
    QFETCH(QString, key);
    QStringList slips;
    for (const Shown &shown : textsOf(definitionOf(key))) {
        for (const QString &slip : typographySlips(shown.text))
            slips << shown.where + QStringLiteral(": ") + slip + QStringLiteral(": ") + shown.text;
        for (const QString &you : lowerCaseYou(shown.text))
            slips << shown.where + QStringLiteral(": «") + you + QStringLiteral("» addresses the reader: ") + shown.text;
    }
    QVERIFY2(slips.isEmpty(), qPrintable(slips.join(QLatin1Char('\n'))));
}

void LibraryInvariants::programTypography_data()
{
    // Every Russian text of the programs: windows, messages, help, desktop entries and
    // metainfo; and the sample tests, which speak to the reader as the built-in ones do.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("test");
    const QDir root(QStringLiteral(PROJECT_SOURCE_DIR));
    for (const char *folder : {"common", "quizora/shell", "quizora/window", "mentrix12/player", "mentrix12/editor",
                               "mentrix12/tstfile", "tools/tsttool", "packaging", "samples"}) {
        QVERIFY2(root.exists(QString::fromLatin1(folder)), folder);
        QDirIterator files(root.filePath(QString::fromLatin1(folder)),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.desktop"),
                            QStringLiteral("*.metainfo.xml.in"), QStringLiteral("*.tsts")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(root.relativeFilePath(path))) << path << path.endsWith(QLatin1String(".tsts"));
        }
    }
}

void LibraryInvariants::programTypography()
{
    QFETCH(QString, path);
    QFETCH(bool, test);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString content = QString::fromUtf8(file.readAll());
    const bool code = path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h"));
    QStringList slips;
    for (const Shown &shown : code ? russianLiterals(path, content) : russianLines(path, content)) {
        for (const QString &slip : typographySlips(shown.text))
            slips << shown.where + QStringLiteral(": ") + slip + QStringLiteral(": ") + shown.text;
        if (test)
            for (const QString &you : lowerCaseYou(shown.text))
                slips << shown.where + QStringLiteral(": «") + you + QStringLiteral("» addresses the reader: ") + shown.text;
    }
    QVERIFY2(slips.isEmpty(), qPrintable(slips.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(LibraryInvariants)
#include "tst_library_invariants.moc"
