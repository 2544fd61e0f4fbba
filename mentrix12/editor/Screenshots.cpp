// mentrix12-editor-screenshots OUTPUT_FOLDER: renders the editor's window to PNG with a sample
// test open, a question selected and the check's findings shown, and again with a result
// selected, a damaged file and a new test. SCREENSHOT_PALETTE names a desktop palette to
// render them under (DesktopPalettes.h).
#include "common/DesktopPalettes.h"
#include "editor/EditorScenes.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 2) {
        std::fprintf(stderr, "usage: mentrix12-editor-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    if (const QString name = qEnvironmentVariable("SCREENSHOT_PALETTE"); !name.isEmpty()) {
        const std::optional<QPalette> palette = look::paletteNamed(name);
        if (!palette) {
            std::fprintf(stderr, "mentrix12-editor-screenshots: no palette named %s\n", qPrintable(name));
            return 2;
        }
        QApplication::setPalette(*palette);
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir scratch;
    if (!QDir().mkpath(out) || !scratch.isValid()) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const bool good = editor::drawScenes(QStringLiteral(SAMPLES_SOURCE_DIR), scratch.path(), [&out](QWidget *window, const QString &name) {
        const QString path = QDir(out).filePath(name + QStringLiteral(".png"));
        if (window->grab().save(path))
            return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    });
    return good ? 0 : 1;
}
