// mentrix12: plays the tests stored in test files.
#include "Player.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("mentrix12"));

    mentrix::Player player(mentrix::PlayerServices::Desktop());
    player.show();
    return app.exec();
}
