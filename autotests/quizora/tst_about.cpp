// The about window: its labels, the two links with their colours and addresses, closing
// and showing again.
#include "window/Fonts.h"
#include "shell/AboutWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTest>

using namespace quizora;

namespace {

// Reads the Active group whatever state the window is in, so a test gets the same answer whether
// or not the window manager has activated it.
QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::Active, QPalette::WindowText); }

// Hands one synthetic mouse event straight to the widget, with `pos` in that widget's own
// coordinates. sendEvent returns after the event has been handled, so a colour can be compared on
// the next line.
void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton)
{
    // Qt's `buttons` is the state after the event: a press reports its button as held, while a
    // release or a move reports none, so a move counts as hovering and not as a drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget *widget)
{
    send(widget, QEvent::MouseButtonPress, widget->rect().center(), Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, widget->rect().center(), Qt::LeftButton);
}

}  // namespace

// Each test function builds its own AboutWindow on the stack, so a red link or a counted closing
// never reaches the next test; just the application style is shared.
class AboutTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void labels_data();
    void labels();
    void window();
    void linksOpenTheirAddresses();
    void linkColours();
    void closeCallsClosingAndHides();
};

void AboutTests::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("px");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QPoint(88, 0) << 19 << "Roridid uruvoz";
    QTest::newRow("Label9") << "Label9" << QPoint(136, 32) << 11 << "22.03.2003";
    QTest::newRow("Label2") << "Label2" << QPoint(16, 56) << 13 << "";
    QTest::newRow("Label3") << "Label3" << QPoint(120, 72) << 12 << "";
    QTest::newRow("Label4") << "Label4" << QPoint(72, 104) << 15 << "Огромная благодарность:";
    QTest::newRow("Label6") << "Label6" << QPoint(56, 128) << 13 << "";
    QTest::newRow("Label7") << "Label7" << QPoint(72, 152) << 15 << "";
    QTest::newRow("Label5") << "Label5" << QPoint(8, 192) << 13 << QUIZORA_TEST_WEB_HOST;
    QTest::newRow("Label8") << "Label8" << QPoint(192, 192) << 13 << QUIZORA_TEST_MAIL_ADDRESS;
}

void AboutTests::labels()
{
    // The names and types fetched here must match the columns added in labels_data().
    QFETCH(QString, name);
    QFETCH(QPoint, pos);
    QFETCH(int, px);
    QFETCH(QString, text);
    AboutWindow about;
    auto *label = about.findChild<QLabel *>(name);
    // QVERIFY returns from the function on failure, so a missing label ends the row before it is
    // dereferenced below.
    QVERIFY(label);
    QCOMPARE(label->pos(), pos);
    QCOMPARE(label->font().pixelSize(), px);
    QVERIFY(!label->font().bold());
    QVERIFY(!label->text().isEmpty());
    // An empty expected text means that the wording is not compared; the label must still show
    // something, which the line above has checked.
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
    // Every label lies wholly inside the window.
    QVERIFY2(QRect(0, 0, 339, 221).contains(label->geometry()), qPrintable(label->text()));
}

void AboutTests::window()
{
    AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе..."));
    QCOMPARE(about.size(), QSize(339, 221));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The catalogue is blocked by being disabled while this window is up, as the catalogue's tests
    // check, and not by modality.
    QVERIFY(!about.isModal());
}

void AboutTests::linksOpenTheirAddresses()
{
    AboutWindow about;
    QList<QUrl> opened;
    // Records the addresses in click order in place of opening them, so the list compared below
    // must hold the web address first and the mail address second.
    about.setUrlOpener([&](const QUrl &url) { opened << url; });
    about.show();
    click(about.webLink());
    click(about.mailLink());
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("http://") + about.webLink()->text()),
                                  QUrl(QStringLiteral("mailto:") + about.mailLink()->text())}));
    // Indexing is in range here: the comparison above has already returned unless exactly two
    // addresses were recorded.
    QCOMPARE(opened[0].scheme(), QStringLiteral("http"));
    QCOMPARE(opened[1].scheme(), QStringLiteral("mailto"));
    QCOMPARE(about.webLink()->cursor().shape(), Qt::PointingHandCursor);
    // An opener that finds no handler changes nothing in the window and shows nothing.
    about.setUrlOpener([](const QUrl &) {});
    click(about.webLink());
    QVERIFY(about.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

void AboutTests::linkColours()
{
    AboutWindow about;
    about.setUrlOpener([](const QUrl &) {});
    about.show();
    QCOMPARE(textColour(about.webLink()), kBlue);
    send(about.webLink(), QEvent::MouseMove, QPoint(2, 2));
    QCOMPARE(textColour(about.webLink()), kRed);
    QCOMPARE(textColour(about.mailLink()), kBlue);
    // A move over another label leaves the link red; the window's background resets both.
    auto *credit = about.findChild<QLabel *>(QStringLiteral("Label2"));
    // The move is sent to the window itself, at a point within the label's rectangle, so the
    // window has to tell a label from its background by position.
    send(&about, QEvent::MouseMove, credit->geometry().center());
    QCOMPARE(textColour(about.webLink()), kRed);
    send(about.mailLink(), QEvent::MouseMove, QPoint(2, 2));
    QCOMPARE(textColour(about.mailLink()), kRed);
    send(&about, QEvent::MouseMove, QPoint(330, 10));
    QCOMPARE(textColour(about.webLink()), kBlue);
    QCOMPARE(textColour(about.mailLink()), kBlue);
}

void AboutTests::closeCallsClosingAndHides()
{
    AboutWindow about;
    int closings = 0;
    about.setClosingHandler([&] { ++closings; });
    about.show();
    // Reddens the link before closing, so that the check after the second show() can tell a kept
    // state from a fresh one.
    send(about.webLink(), QEvent::MouseMove, QPoint(2, 2));
    QVERIFY(about.close());
    QCOMPARE(closings, 1);
    QVERIFY(!about.isVisible());
    // Shown again as it was left: the link is still red.
    about.show();
    QCOMPARE(textColour(about.webLink()), kRed);
    // Escape has to take the same path as close(): the handler runs once more, taking the count
    // from 1 to 2, and the window hides.
    QTest::keyClick(&about, Qt::Key_Escape);
    QCOMPARE(closings, 2);
    QVERIFY(!about.isVisible());
}

// Supplies main() with a QApplication and runs the private slots; the .moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AboutTests)
#include "tst_about.moc"
