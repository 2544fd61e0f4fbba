// Every text of the player's windows, in every scene the screenshots show and with the buttons
// under the pointer, read from the rendered pixels under dark and high-contrast desktops.
#include "ContrastCheck.h"
#include "player/PlayerScenes.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

class tst_mentrix12_contrast : public QObject {
    Q_OBJECT
private slots:
    void everyTextReads_data();
    void everyTextReads();
};

void tst_mentrix12_contrast::everyTextReads_data()
{
    QTest::addColumn<QString>("desktop");
    for (const contrast::Desktop &desktop : contrast::desktops())
        QTest::newRow(qPrintable(desktop.name)) << desktop.name;
}

void tst_mentrix12_contrast::everyTextReads()
{
    QFETCH(QString, desktop);
    QTemporaryDir tests;
    QVERIFY(tests.isValid());
    const contrast::SceneSource scenes = [&tests](const contrast::Shot &shot) { return mentrix::drawScenes(tests.path(), shot); };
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
    tst_mentrix12_contrast suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_mentrix12_contrast.moc"
