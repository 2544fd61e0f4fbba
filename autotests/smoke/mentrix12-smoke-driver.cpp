// Drives the player's windows as main() creates them, on whatever platform the environment
// names (scripts/smoke-wayland runs it in a Wayland compositor): the start window shows,
// "Выбор теста" opens the chooser, "Отмена" closes it and "Выход" ends the program.
#include "SmokeSteps.h"

#include "ChooserWindow.h"
#include "Player.h"
#include "StartWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("mentrix12"));
    smoke::Steps steps;
    smoke::Steps::Watchdog();

    mentrix::Player player(mentrix::PlayerServices::Desktop());
    player.show();

    QTimer::singleShot(0, &app, [&] {
        QWidget *start = player.startWindow();
        if (!steps.Shown(start, "the start window is shown")) {
            QCoreApplication::exit(1);
            return;
        }
        auto *choose = start->findChild<QPushButton *>(QStringLiteral("Command1"));
        auto *exit = start->findChild<QPushButton *>(QStringLiteral("Command2"));
        if (!steps.Check(choose && exit, "the start window has \"Выбор теста\" and \"Выход\"")) {
            QCoreApplication::exit(1);
            return;
        }
        QTest::mouseClick(choose, Qt::LeftButton);
        if (steps.Shown(player.chooserWindow(), "\"Выбор теста\" opens the chooser")) {
            auto *cancel = player.chooserWindow()->findChild<QPushButton *>(QStringLiteral("Command2"));
            if (steps.Check(cancel, "the chooser has \"Отмена\""))
                QTest::mouseClick(cancel, Qt::LeftButton);
            steps.Check(smoke::Steps::WaitFor([&] { return !player.chooserWindow(); }), "\"Отмена\" closes the chooser");
        }
        QTest::mouseClick(exit, Qt::LeftButton);
    });
    return steps.Status(app.exec());
}
