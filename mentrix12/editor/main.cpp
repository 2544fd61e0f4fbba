// mentrix12-editor: writes and edits tests for the player.
#include "editor/EditorWindow.h"
#include "common/ProgramStart.h"

#include <QTimer>

namespace {

// --help, --version and one file to open.
const commandline::ProgramTexts &editorTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("mentrix12-editor"),
        QStringLiteral("Редактор тестов для плеера mentrix12: файлы тестов *.tst и их\n"
                       "исходные тексты *.tsts. Если указан файл, он открывается в редакторе;\n"
                       "без файла редактор начинает новый тест."),
        QStringLiteral("файл теста (*.tst) или его исходный текст (*.tsts)")};
    return texts;
}

}  // namespace

int main(int argc, char *argv[])
{
    const programstart::Started started = programstart::start(argc, argv, editorTexts());
    if (!started.application)
        return started.status;
    QApplication::setOrganizationName(QStringLiteral("mentrix12"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор тестов Mentrix"));
    QApplication::setDesktopFileName(QStringLiteral("mentrix12-editor"));

    editor::EditorWindow window(editor::EditorServices::desktop());
    window.show();
    // Once the window is up, the file opens as «Открыть…» would open it, its problems told
    // in a message over the window.
    const QString file = started.command.file;
    if (!file.isEmpty()) {
        const QByteArray raw = commandline::rawFileName(argc, argv, file);
        QTimer::singleShot(0, &window, [&window, file, raw] { window.openGivenFile(file, raw); });
    }
    return QApplication::exec();
}
