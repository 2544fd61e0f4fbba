// Renders the quizora windows to PNG files in the folder given as the first argument:
// the catalogue's pages and a hovered title, the about window, and the stages of test
// windows (every key named after the folder, or a representative set). SCREENSHOT_PALETTE
// names a desktop palette to render them under (DesktopPalettes.h).
#include "common/DesktopPalettes.h"
#include "shell/QuizoraScenes.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (const QString name = qEnvironmentVariable("SCREENSHOT_PALETTE"); !name.isEmpty()) {
        const std::optional<QPalette> palette = look::paletteNamed(name);
        if (!palette) {
            std::fprintf(stderr, "quizora-screenshots: no palette named %s\n", qPrintable(name));
            return 2;
        }
        QApplication::setPalette(*palette);
    }
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    QStringList keys;
    for (int i = 2; i < argc; ++i)
        keys << QString::fromLocal8Bit(argv[i]);
    quizora::drawScenes(
        [&dir](QWidget *window, const QString &name) {
            const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
            if (window->grab().save(path))
                return true;
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        },
        keys);
    return 0;
}
