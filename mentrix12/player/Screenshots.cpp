// mentrix12-screenshots OUTPUT_FOLDER: renders every window of the player to PNG, taking a
// small test from a temporary folder through the chooser, two questions and the result.
// SCREENSHOT_PALETTE names a desktop palette to render them under (DesktopPalettes.h).
#include "common/DesktopPalettes.h"
#include "player/PlayerScenes.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>

namespace {

// A scratch folder at a fixed path, emptied when made and removed when done.
class TestsFolder {
public:
    explicit TestsFolder(const QString &path) : path_(path)
    {
        // Clears what an interrupted run may have left, so that stray files don't turn up in the
        // chooser's pictures. A folder that isn't there yet is no problem here; valid_ rests on
        // mkpath alone.
        QDir(path_).removeRecursively();
        valid_ = QDir().mkpath(path_);
    }
    // Runs on the early returns of main() as well, since the folder object is a local there;
    // ending the program with exit() would skip it.
    ~TestsFolder() { QDir(path_).removeRecursively(); }
    bool isValid() const { return valid_; }
    QString path() const { return path_; }

private:
    QString path_;
    bool valid_ = false;
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 2) {
        std::fprintf(stderr, "usage: mentrix12-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    if (const QString name = qEnvironmentVariable("SCREENSHOT_PALETTE"); !name.isEmpty()) {
        const std::optional<QPalette> palette = look::paletteNamed(name);
        if (!palette) {
            std::fprintf(stderr, "mentrix12-screenshots: no palette named %s\n", qPrintable(name));
            return 2;
        }
        QApplication::setPalette(*palette);
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // A fixed folder, so that the chooser shows the same path on every run and two runs
    // give identical pictures.
    TestsFolder tests(QDir::temp().filePath(QStringLiteral("mentrix12-screenshots")));
    if (!QDir().mkpath(out) || !tests.isValid()) {
        std::fprintf(stderr, "mentrix12-screenshots: cannot prepare the folders\n");
        return 1;
    }
    const bool ok = mentrix::drawScenes(tests.path(), [&out](QWidget *window, const QString &name) {
        const QString path = QDir(out).filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "mentrix12-screenshots: cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    });
    return ok ? 0 : 1;
}
