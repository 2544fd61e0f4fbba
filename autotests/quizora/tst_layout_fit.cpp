// Every text of the built-in library fits its control at the real fonts: question lines,
// slot captions, continuation lines, result texts, frame captions, descriptions, titles.
#include "Catalogue.h"
#include "Fonts.h"
#include "LayoutTable.h"
#include "TestForm.h"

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

QString Q8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Height that a word-wrapped text takes in a given width.
int WrappedHeight(const QFont &font, int width, const QString &text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text).height();
}

// Width that a radio button needs for its indicator and a caption.
int RadioWidth(const QRadioButton *slot, const QString &caption)
{
    const QStyle *style = slot->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, slot)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, slot)
        + QFontMetrics(slot->font()).horizontalAdvance(caption);
}

}  // namespace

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

void LayoutFit::fontsAreInstalled()
{
    // The measurements below mean something only at the fonts the windows really use.
    QCOMPARE(QFontInfo(FontFor(QStringLiteral("MS Sans Serif"), 15)).family(), QStringLiteral("PT Sans"));
    // The description's face draws Russian letters itself rather than through a fallback.
    for (const QString &family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Comic Sans MS")}) {
        const QFont font = FontFor(family, 15);
        const QRawFont face = QRawFont::fromFont(font);
        QVERIFY2(face.supportsCharacter(QChar(u'ж')) && face.supportsCharacter(QChar(u'Ё')), qPrintable(family));
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("PT Sans"));
    }
    QVERIFY(QFontInfo(FontFor(QStringLiteral("MS Sans Serif"), 15)).italic());
    QVERIFY(QFontInfo(FontFor(QStringLiteral("MS Sans Serif"), 15)).bold());
}

void LayoutFit::test_data()
{
    QTest::addColumn<QString>("key");
    for (const TTestDefinition *definition : BuiltDefinitions())
        QTest::newRow(definition->Key.data()) << Q8(definition->Key);
}

void LayoutFit::test()
{
    QFETCH(QString, key);
    const TTestDefinition &definition = *FindDefinition(key.toStdString());
    const TLayoutRow &layout = *FindLayout(definition.Key);
    TTestForm form(definition, layout, nullptr);
    QStringList faults;

    const QFont frameFont = form.GroupBox1()->font();
    if (QFontMetrics(frameFont).horizontalAdvance(Q8(definition.FrameCaption)) > layout.ClientWidth - 16)
        faults << QStringLiteral("frame caption too wide");

    const QFont voprFont = form.VoprView()->font();
    int n = 0;
    for (const TQuestion &question : definition.Questions) {
        ++n;
        const QString line = QString::fromStdString(QuestionLine(n, question.Text));
        const int height = WrappedHeight(voprFont, layout.VoprWidth, line);
        if (height > kVoprHeight)
            faults << QStringLiteral("question %1: %2 px high, %3 px available").arg(n).arg(height).arg(kVoprHeight);
        int slot = 0;
        for (const TAnswerOption &option : question.Options()) {
            ++slot;
            const QRadioButton *button = form.Slots().value(slot - 1);
            if (!button)
                break;
            const QString caption = definition.FixedCaptions.empty()
                ? Q8(option.Caption)
                : Q8(definition.FixedCaptions[static_cast<std::size_t>(slot - 1)]);
            const int width = layout.Slots[static_cast<std::size_t>(slot - 1)].Width;
            if (RadioWidth(button, caption) > width)
                faults << QStringLiteral("question %1, slot %2: caption needs %3 px of %4: %5")
                              .arg(n).arg(slot).arg(RadioWidth(button, caption)).arg(width).arg(caption);
            if (!option.Continuation.empty()) {
                const int available = layout.ClientWidth - kContinuationX - 8;
                const int needed = QFontMetrics(button->font()).horizontalAdvance(Q8(option.Continuation));
                if (needed > available)
                    faults << QStringLiteral("question %1, slot %2: continuation needs %3 px of %4")
                                  .arg(n).arg(slot).arg(needed).arg(available);
            }
        }
    }

    const QFont resultFont = form.ResultView()->font();
    int band = 0;
    for (const TResultBand &result : definition.Bands) {
        ++band;
        const int height = WrappedHeight(resultFont, layout.ResultWidth, Q8(result.Text));
        // The result area must not reach under the buttons' row.
        const int available = std::min(layout.ResultHeight, layout.ButtonTop - kResultTop);
        if (height > available)
            faults << QStringLiteral("band %1: result %2 px high, %3 px available").arg(band).arg(height).arg(available);
    }

    const QFont descriptionFont = FontFor(QStringLiteral("Comic Sans MS"), 15);
    const int descriptionHeight = WrappedHeight(descriptionFont, 361, Q8(definition.Description));
    if (descriptionHeight > 425)
        faults << QStringLiteral("description %1 px high, 425 px available").arg(descriptionHeight);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
}

void LayoutFit::catalogue()
{
    QStringList faults;
    for (const TCatalogueEntry &entry : CatalogueEntries()) {
        const int width = QFontMetrics(FontFor(QStringLiteral("MS Sans Serif"), entry.FontPx)).horizontalAdvance(Q8(entry.Title));
        if (entry.X + width > 393 - 4)
            faults << QStringLiteral("%1: %2 px wide").arg(Q8(entry.Label)).arg(width);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(LayoutFit)
#include "tst_layout_fit.moc"
