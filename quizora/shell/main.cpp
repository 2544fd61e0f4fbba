// quizora: the catalogue of built-in self-tests.
#include "shell/CatalogueWindow.h"
#include "shell/CommandLine.h"
#include "shell/Desktop.h"
#include "common/ProgramStart.h"

int main(int argc, char *argv[])
{
    const programstart::Started started = programstart::start(argc, argv, quizora::catalogueTexts());
    if (!started.application)
        return started.status;
    QApplication::setQuitOnLastWindowClosed(false);  // the catalogue's close ends the program

    // The main window; it builds the about window on the first "О программе...".
    quizora::CatalogueWindow catalogue;
    quizora::centerOnScreen(&catalogue);
    catalogue.show();
    return QApplication::exec();
}
