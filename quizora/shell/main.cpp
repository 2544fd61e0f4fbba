// quizora: the catalogue of built-in self-tests.
#include "CatalogueWindow.h"
#include "CommandLine.h"
#include "Desktop.h"
#include "Termination.h"
#include "WindowLook.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = commandline::answerInfoOptions(argc, argv, quizora::catalogueTexts()))
        return *status;
    QApplication app(argc, argv);
    look::prepareApplication(QStringLiteral("quizora"));
    termination::exitOnTerminateRequest();
    QApplication::setQuitOnLastWindowClosed(false);  // the catalogue's close ends the program
    if (const auto status = commandline::answer(
            commandline::readCommandLine(QCoreApplication::arguments(), quizora::catalogueTexts())))
        return *status;

    // The main window; it builds the about window on the first "О программе...".
    quizora::CatalogueWindow catalogue;
    quizora::centerOnScreen(&catalogue);
    catalogue.show();
    return app.exec();
}
