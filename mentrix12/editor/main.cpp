// mentrix12-editor: writes and edits tests for the player.
#include "ProgramCommandLine.h"
#include "EditorWindow.h"
#include "Termination.h"
#include "WindowLook.h"

#include <QApplication>
#include <QTimer>

namespace {

// --help, --version and one file to open.
const commandline::ProgramTexts &editorTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("mentrix12-editor"),
        QStringLiteral("Редактор тестов для проигрывателя mentrix12: файлы тестов *.tst и их\n"
                       "исходные тексты *.tsts. Если указан файл, он открывается в редакторе;\n"
                       "без файла редактор начинает новый тест."),
        QStringLiteral("тест (*.tst) или исходный текст теста (*.tsts)")};
    return texts;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (const auto status = commandline::answerInfoOptions(argc, argv, editorTexts()))
        return *status;
    QApplication app(argc, argv);
    look::prepareApplication(QStringLiteral("mentrix12-editor"));
    termination::exitOnTerminateRequest();
    QApplication::setOrganizationName(QStringLiteral("mentrix12"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор тестов Mentrix"));
    QApplication::setDesktopFileName(QStringLiteral("mentrix12-editor"));
    const commandline::CommandLine command = commandline::readCommandLine(QCoreApplication::arguments(), editorTexts());
    if (const auto status = commandline::answer(command))
        return *status;

    editor::EditorWindow window(editor::EditorServices::desktop());
    window.show();
    // Once the window is up, the file opens as «Открыть…» would open it, its problems told
    // in a message over the window.
    if (!command.file.isEmpty())
        QTimer::singleShot(0, &window, [&] { window.openGivenFile(command.file, commandline::rawFileName(argc, argv, command.file)); });
    return app.exec();
}
