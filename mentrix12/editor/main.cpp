// mentrix12-editor: writes and edits tests for the player.
#include "CommandLine.h"
#include "EditorWindow.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

namespace {

// The editor reads the player's command line: --help, --version and one file.
const mentrix::ProgramTexts &EditorTexts()
{
    static const mentrix::ProgramTexts texts{
        QStringLiteral("mentrix12-editor"),
        QStringLiteral("Использование: mentrix12-editor [параметры] [файл]\n"
                       "\n"
                       "Редактор тестов для проигрывателя mentrix12: файлы тестов *.tst и их\n"
                       "исходные тексты *.tsts. Если указан файл, он открывается в редакторе;\n"
                       "без файла редактор начинает новый тест.\n"
                       "\n"
                       "Параметры:\n"
                       "  -h, --help     показать эту справку и выйти\n"
                       "  -v, --version  показать версию программы и выйти\n"
                       "\n"
                       "Аргументы:\n"
                       "  файл           тест (*.tst) или исходный текст теста (*.tsts)\n"),
        QStringLiteral("mentrix12-editor, версия %1\n").arg(QStringLiteral(MENTRIX_EDITOR_VERSION))};
    return texts;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (const auto status = mentrix::answerInfoOptions(argc, argv, EditorTexts()))
        return *status;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("mentrix12-editor"));
    QApplication::setOrganizationName(QStringLiteral("mentrix12"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор тестов Mentrix"));
    QApplication::setDesktopFileName(QStringLiteral("mentrix12-editor"));
    const mentrix::CommandLine command = mentrix::readCommandLine(QCoreApplication::arguments(), EditorTexts());
    if (const auto status = mentrix::answer(command))
        return *status;

    editor::EditorWindow window(editor::EditorServices::Desktop());
    window.show();
    // Once the window is up, the file opens as «Открыть…» would open it, its problems told
    // in a message over the window.
    if (!command.file.isEmpty())
        QTimer::singleShot(0, &window, [&] { window.OpenFile(command.file); });
    return app.exec();
}
