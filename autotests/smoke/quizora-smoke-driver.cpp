// Drives the catalogue's windows as main() creates them, on whatever platform the environment
// names (scripts/smoke-wayland runs it in a Wayland compositor): the catalogue shows, a click
// on the first title opens that test, "На главную" closes it, the catalogue comes back and its
// close ends the program.
#include "SmokeSteps.h"

#include "shell/CatalogueWindow.h"
#include "shell/Desktop.h"
#include "common/WindowLook.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    look::prepareApplication(QStringLiteral("quizora"));
    QApplication::setQuitOnLastWindowClosed(false);
    smoke::Steps steps;
    smoke::Steps::watchdog();

    quizora::CatalogueWindow catalogue;  // builds its about window when first asked, as in main()
    quizora::centerOnScreen(&catalogue);
    catalogue.show();

    QTimer::singleShot(0, &app, [&] {
        if (!steps.shown(&catalogue, "the catalogue is shown")) {
            QCoreApplication::exit(1);
            return;
        }
        auto *title = catalogue.findChild<QLabel *>(QStringLiteral("Testik1"));
        if (!steps.check(title, "the catalogue has its first title")) {
            catalogue.close();
            return;
        }
        // The test window runs its own modal loop: it is driven from inside that loop.
        bool opened = false;
        QTimer::singleShot(0, &app, [&] {
            QDialog *test = nullptr;
            smoke::Steps::waitFor([&] { return (test = qobject_cast<QDialog *>(QApplication::activeModalWidget())); });
            opened = steps.shown(test, "a click on the title opens its test window");
            if (!test)
                return;
            auto *back = test->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
            if (steps.check(back && back->isVisible(), "the test window offers \"На главную\""))
                QTest::mouseClick(back, Qt::LeftButton);
            else
                test->reject();
        });
        QTest::mouseClick(title, Qt::LeftButton);
        steps.check(opened && !QApplication::activeModalWidget(), "\"На главную\" closes the test window");
        steps.shown(&catalogue, "the catalogue is shown again");
        catalogue.close();
    });
    return steps.status(app.exec());
}
