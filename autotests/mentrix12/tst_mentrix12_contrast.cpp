// Every text of the player's windows, in every scene the screenshots show and with the buttons
// under the pointer, read from the rendered pixels under dark and high-contrast desktops.
#include "ContrastCheck.h"
#include "player/PlayerScenes.h"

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
    contrast::addDesktopRows();
}

void tst_mentrix12_contrast::everyTextReads()
{
    QFETCH(QString, desktop);
    QTemporaryDir tests;
    QVERIFY(tests.isValid());
    const contrast::SceneSource scenes = [&tests](const contrast::Shot &shot) { return mentrix::drawScenes(tests.path(), shot); };
    contrast::verifyDesktop(desktop, scenes);
}

int main(int argc, char *argv[])
{
    tst_mentrix12_contrast suite;
    return contrast::runSuite(&suite, argc, argv);
}

#include "tst_mentrix12_contrast.moc"
