// Every text of the quizora windows, in every scene the screenshots show and with the buttons
// under the pointer, read from the rendered pixels under dark and high-contrast desktops.
#include "ContrastCheck.h"
#include "QuizoraScenes.h"

#include "AboutWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTest>

class tst_quizora_contrast : public QObject {
    Q_OBJECT
private slots:
    void everyTextReads_data();
    void everyTextReads();
};

void tst_quizora_contrast::everyTextReads_data()
{
    QTest::addColumn<QString>("desktop");
    for (const contrast::Desktop &desktop : contrast::desktops())
        QTest::newRow(qPrintable(desktop.name)) << desktop.name;
}

void tst_quizora_contrast::everyTextReads()
{
    QFETCH(QString, desktop);
    const contrast::SceneSource scenes = [](const contrast::Shot &shot) {
        bool good = quizora::drawScenes(shot);
        // Beyond the screenshots: the about window's links under the pointer.
        quizora::AboutWindow about;
        about.show();
        for (const char *name : {"Label5", "Label8"}) {
            auto *link = about.findChild<QLabel *>(QLatin1String(name));
            if (!link)
                return false;
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(link, &move);
        }
        good &= shot(&about, QStringLiteral("about-links-hovered"));
        return good;
    };
    QString skip;
    const QString failed = contrast::check(desktop, scenes, {}, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

int main(int argc, char *argv[])
{
    contrast::askForGtkTheme();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    tst_quizora_contrast suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_quizora_contrast.moc"
