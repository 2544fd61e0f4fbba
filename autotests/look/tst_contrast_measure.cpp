// The contrast measure itself: texts of known colours on known backgrounds, painted by the
// style and read back from the pixels, come out at the ratios WCAG's own examples give.
#include "ContrastCheck.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

class tst_contrast_measure : public QObject {
    Q_OBJECT
private slots:
    void knownPairs_data();
    void knownPairs();
    void thresholds_data();
    void thresholds();
    void failuresNameSceneControlAndRatio();
    void patternDotsAreNoText();
};

void tst_contrast_measure::knownPairs_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("expected");
    // Figures from the WCAG examples and common checkers: #767676 is the lightest grey that
    // reads on white, #777777 the first that does not.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("navy on pale yellow") << QColor(0, 0, 0x80) << QColor(0xFF, 0xFF, 0xDC) << 15.70;
    QTest::newRow("white on pale yellow") << QColor(Qt::white) << QColor(0xFF, 0xFF, 0xC0) << 1.03;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
}

void tst_contrast_measure::knownPairs()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, expected);
    QWidget window;
    window.resize(300, 120);
    auto *label = new QLabel(QStringLiteral("Умеете ли Вы отдыхать?"), &window);
    label->setObjectName(QStringLiteral("probe"));
    label->setGeometry(10, 10, 280, 40);
    QFont font = label->font();
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    window.show();
    QApplication::processEvents();
    const QList<contrast::TextArea> areas = contrast::textAreas(&window);
    QCOMPARE(areas.size(), 1);
    QVERIFY(areas[0].control.startsWith(QLatin1String("probe")));
    const contrast::Measure measure = contrast::measureArea(window.grab().toImage().convertToFormat(QImage::Format_RGB32), areas[0]);
    QCOMPARE(measure.background, background.rgb() & 0xFFFFFF);
    QVERIFY2(std::abs(measure.ratio - expected) < 0.02, qPrintable(QString::number(measure.ratio)));
}

void tst_contrast_measure::thresholds_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("required");
    // 14 pt is 18.67 px, 18 pt is 24 px at 96 dpi.
    QTest::newRow("13 px") << 13 << false << 4.5;
    QTest::newRow("18 px bold") << 18 << true << 4.5;
    QTest::newRow("19 px bold") << 19 << true << 3.0;
    QTest::newRow("23 px") << 23 << false << 4.5;
    QTest::newRow("24 px") << 24 << false << 3.0;
}

void tst_contrast_measure::thresholds()
{
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(double, required);
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    QCOMPARE(contrast::requiredRatio(font), required);
}

void tst_contrast_measure::failuresNameSceneControlAndRatio()
{
    QWidget window;
    window.resize(300, 120);
    auto *button = new QPushButton(QStringLiteral("Выход"), &window);
    button->setObjectName(QStringLiteral("Command2"));
    button->setGeometry(10, 10, 120, 40);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    auto *disabled = new QPushButton(QStringLiteral("Далее >>"), &window);
    disabled->setObjectName(QStringLiteral("GoBtn"));
    disabled->setGeometry(150, 10, 120, 40);
    disabled->setPalette(palette);
    disabled->setEnabled(false);
    const contrast::Survey made = contrast::survey([&window](const contrast::Shot &shot) {
        window.show();
        return shot(&window, QStringLiteral("Form1"));
    });
    QVERIFY(made.drawn);
    QCOMPARE(made.scenesTaken, 1);
    // The pointer's look was drawn: the hovered figures are of another picture.
    QCOMPARE(made.hoverChanged, 1);
    const QStringList lines = contrast::failures(made);
    // The enabled button, as it is and under the pointer; the disabled one may read less.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Form1: Command2 «Выход» 1.")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Form1 (hovered): Command2 «Выход» 1.")), qPrintable(lines[1]));
}

// A dash in the background's own colour over grey dots, as the totals strip paints a stretch
// no way through a test ends on: the dots stand out from the background, the dash does not.
void tst_contrast_measure::patternDotsAreNoText()
{
    class Dotted : public QWidget {
    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::black);
            painter.fillRect(rect(), QBrush(QColor(0x80, 0x80, 0x80), Qt::Dense6Pattern));
            painter.setPen(Qt::black);
            QFont font = painter.font();
            font.setPixelSize(20);
            font.setStyleStrategy(QFont::NoAntialias);  // as the surveys read every text
            painter.setFont(font);
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("— 12 —"));
        }
    };
    Dotted dotted;
    dotted.resize(120, 40);
    dotted.show();
    QApplication::processEvents();
    const QImage image = dotted.grab().toImage().convertToFormat(QImage::Format_RGB32);
    contrast::TextArea area{QStringLiteral("dash"), QRect(20, 8, 80, 24), QRect(10, 2, 100, 36), dotted.font(), false, &dotted};
    QVERIFY2(contrast::measureArea(image, area).ratio > 4.5, "without the pattern known, the dots read as text");
    area.patterned = true;
    QCOMPARE(contrast::measureArea(image, area).ratio, 1.0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    tst_contrast_measure suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_contrast_measure.moc"
