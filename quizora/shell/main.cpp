// quizora: the catalogue of built-in self-tests.
#include "GlawForm.h"
#include "Links.h"
#include "Proga.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("quizora"));
    QApplication::setQuitOnLastWindowClosed(false);  // the catalogue's close ends the program

    quizora::TGlawForm catalogue;  // created first: the main window
    quizora::TProga about;         // hidden until "О программе..."
    catalogue.SetAbout(&about);
    quizora::CenterOnScreen(&catalogue);
    catalogue.show();
    return app.exec();
}
