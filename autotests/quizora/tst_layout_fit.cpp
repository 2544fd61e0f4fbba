// Every text of the built-in library fits its control at the real fonts: question lines,
// slot captions, continuation lines, result texts, frame captions, descriptions, titles.
#include "library/BuiltInTest.h"
#include "window/Fonts.h"
#include "engine/TestGeometry.h"
#include "window/TestWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace quizora;

namespace {

// Height that a word-wrapped text takes in a given width.
int wrappedHeight(const QFont &font, int width, const QString &text)
{
    // Only the width steers the wrapping; the very tall rectangle leaves room for many lines, so
    // the result is the height the text asks for, to be compared with a control's height by the
    // caller.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text).height();
}

// width that a radio button needs for its indicator and a caption.
int radioWidth(const QRadioButton *slot, const QString &caption)
{
    // The two metrics come from the style in force on the slot, so the sum changes with the style;
    // initTestCase sets Fusion before any measuring starts. The slot's own font is used for the
    // caption.
    const QStyle *style = slot->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, slot)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, slot)
        + QFontMetrics(slot->font()).horizontalAdvance(caption);
}

}  // namespace

// Measures texts against the geometry tables and the fonts of real windows. The test functions
// collect misfits in a list and fail once at the end, so one run names each text that is too
// large.
class LayoutFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fontsAreInstalled();
    void test_data();
    void test();
    void catalogue();
};

void LayoutFit::initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

// Guards the other tests: if a family resolved to another face, the widths and heights measured
// later would belong to that face and a pass would say little about the real windows.
void LayoutFit::fontsAreInstalled()
{
    // The measurements below mean something only at the fonts the windows really use.
    QCOMPARE(QFontInfo(fontFor(QStringLiteral("MS Sans Serif"), 15)).family(), QStringLiteral("PT Sans"));
    // The description's face draws Russian letters itself rather than through a fallback.
    for (const QString &family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Comic Sans MS")}) {
        const QFont font = fontFor(family, 15);
        // A raw font stands for one physical face, so its answer about a character leaves out the
        // fallback fonts that QFont would quietly bring in.
        const QRawFont face = QRawFont::fromFont(font);
        QVERIFY2(face.supportsCharacter(QChar(u'ж')) && face.supportsCharacter(QChar(u'Ё')), qPrintable(family));
        // Both requested names must end at the same installed family, which also covers the
        // description font that test() builds from the second name.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("PT Sans"));
    }
    // QFontInfo reports the face that was matched, not the one requested. Bold and slanted glyphs
    // have other widths than regular ones, so the style has to be right too.
    QVERIFY(QFontInfo(fontFor(QStringLiteral("MS Sans Serif"), 15)).italic());
    QVERIFY(QFontInfo(fontFor(QStringLiteral("MS Sans Serif"), 15)).bold());
}

void LayoutFit::test_data()
{
    QTest::addColumn<QString>("key");
    // One row per built-in test, named by its key, so a failure points at the test concerned.
    // newRow takes a C string, hence the key's data must end with a null character.
    for (const BuiltInTest *test : builtInTests())
        QTest::newRow(test->definition.key.data()) << QString::fromUtf8(test->definition.key);
}

void LayoutFit::test()
{
    QFETCH(QString, key);
    const TestDefinition &definition = findBuiltInTest(key.toStdString())->definition;
    const TestGeometry &layout = findBuiltInTest(definition.key)->geometry;
    // The window is built but not shown: fonts and slot objects are available after construction,
    // and the limits are read from the geometry row.
    TestWindow form(definition, layout, nullptr);
    QStringList faults;

    const QFont frameFont = form.frame()->font();
    if (QFontMetrics(frameFont).horizontalAdvance(QString::fromUtf8(definition.frameCaption)) > layout.clientWidth - 16)
        faults << QStringLiteral("frame caption too wide");

    const QFont questionFont = form.questionView()->font();
    int n = 0;
    for (const Question &question : definition.questions) {
        ++n;
        // The line is measured with its number in front, as the window shows it, because the
        // prefix can push a word onto another line.
        const QString line = QString::fromStdString(questionLine(n, question.text));
        const int height = wrappedHeight(questionFont, layout.questionWidth, line);
        if (height > kQuestionHeight)
            faults << QStringLiteral("question %1: %2 px high, %3 px available").arg(n).arg(height).arg(kQuestionHeight);
        int slot = 0;
        for (const AnswerOption &option : question.options()) {
            ++slot;
            // Slots count from 1 in the messages and from 0 in the list. value() gives null past
            // the end, so surplus options of a question end the loop instead of reading out of
            // range.
            const QRadioButton *button = form.answerSlots().value(slot - 1);
            if (!button)
                break;
            // Captions fixed for the whole test take the place of the options' own ones and are
            // picked by slot position.
            const QString caption = definition.fixedCaptions.empty()
                ? QString::fromUtf8(option.caption)
                : QString::fromUtf8(definition.fixedCaptions[static_cast<std::size_t>(slot - 1)]);
            const int width = layout.slotPlaces[static_cast<std::size_t>(slot - 1)].width;
            if (radioWidth(button, caption) > width)
                faults << QStringLiteral("question %1, slot %2: caption needs %3 px of %4: %5")
                              .arg(n).arg(slot).arg(radioWidth(button, caption)).arg(width).arg(caption);
            if (!option.continuation.empty()) {
                // A continuation line is held to the space from its left edge to 8 px before the
                // window's right edge, and is measured as a single unwrapped line in the slot's
                // font.
                const int available = layout.clientWidth - kContinuationX - 8;
                const int needed = QFontMetrics(button->font()).horizontalAdvance(QString::fromUtf8(option.continuation));
                if (needed > available)
                    faults << QStringLiteral("question %1, slot %2: continuation needs %3 px of %4")
                                  .arg(n).arg(slot).arg(needed).arg(available);
            }
        }
    }

    const QFont resultFont = form.resultView()->font();
    int band = 0;
    // Each band's text is checked, whatever totals the questions can reach, since any of them may
    // be put into the same result area.
    for (const ResultBand &result : definition.bands) {
        ++band;
        const int height = wrappedHeight(resultFont, layout.resultWidth, QString::fromUtf8(result.text));
        // The result area must not reach under the buttons' row.
        const int available = std::min(layout.resultHeight, layout.buttonTop - kResultTop);
        if (height > available)
            faults << QStringLiteral("band %1: result %2 px high, %3 px available").arg(band).arg(height).arg(available);
    }

    // The description is not part of the test window, so its font and its 361 by 425 px area are
    // given here directly and must be kept in step with the place that shows it.
    const QFont descriptionFont = fontFor(QStringLiteral("Comic Sans MS"), 15);
    const int descriptionHeight = wrappedHeight(descriptionFont, 361, QString::fromUtf8(definition.description));
    if (descriptionHeight > 425)
        faults << QStringLiteral("description %1 px high, 425 px available").arg(descriptionHeight);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
}

void LayoutFit::catalogue()
{
    QStringList faults;
    for (const BuiltInTest *test : builtInTests()) {
        const CataloguePlacement &entry = test->placement;
        // Each entry has its own font size and left edge. The text must end at x 389 or before: an
        // entry at x 200 may be 189 px wide.
        const int width = QFontMetrics(fontFor(QStringLiteral("MS Sans Serif"), entry.fontPx)).horizontalAdvance(QString::fromUtf8(test->definition.title));
        if (entry.x + width > 393 - 4)
            faults << QStringLiteral("%1: %2 px wide").arg(QString::fromUtf8(entry.labelName)).arg(width);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(LayoutFit)
#include "tst_layout_fit.moc"
