// mentrix12-editor: writes and edits tests for the player.
#include "EditorWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("mentrix12-editor"));
    QApplication::setOrganizationName(QStringLiteral("mentrix12"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор тестов Mentrix"));
    QApplication::setDesktopFileName(QStringLiteral("mentrix12-editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Редактор тестов для плеера mentrix12: файлы *.tst и исходные тексты *.tsts."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Показать версию программы."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ"), QStringLiteral("Тест, который нужно открыть (.tst или .tsts)."), QStringLiteral("[ФАЙЛ]"));
    parser.process(app);
    if (parser.isSet(help)) {
        fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        fputs("mentrix12-editor " MENTRIX_EDITOR_VERSION "\n", stdout);
        return 0;
    }

    editor::EditorWindow window(editor::EditorServices::Desktop());
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.OpenFile(parser.positionalArguments().constFirst());
    return app.exec();
}
