// mentrix12-editor-screenshots OUTPUT_FOLDER: renders the editor's window to PNG with a sample
// test open, a question selected and the check's findings shown, and again with a result
// selected, a damaged file and a new test.
#include "editor/EditorWindow.h"
#include "editor/TotalsStrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

editor::EditorServices quiet()
{
    editor::EditorServices s;
    s.chooseFileToOpen = [](QWidget *, const QString &) { return QString(); };
    s.chooseFileToSave = [](QWidget *, const QString &) { return QString(); };
    s.tell = [](QWidget *, const QString &text) { QTextStream(stderr) << text << "\n"; };
    s.askToSave = [](QWidget *, const QString &) { return editor::SaveChoice::Discard; };
    s.confirm = [](QWidget *, const QString &) { return true; };
    s.startPlayer = [](const QString &, QString *) { return true; };
    s.writeFile = editor::systemFileWriter();
    s.loadRecent = [] { return QStringList(); };
    s.storeRecent = [](const QStringList &) {};
    return s;
}

bool shoot(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 2) {
        std::fprintf(stderr, "usage: mentrix12-editor-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool good = true;

    editor::EditorWindow window(quiet());
    window.resize(1280, 800);
    window.show();
    if (!window.openFile(QStringLiteral(SAMPLES_SOURCE_DIR "/son.tsts")))
        return 1;
    // A gap in the ranges, so that the strip and the findings have something to show.
    window.document().setResultRange(1, 1, 2);
    window.showQuestion(1);
    window.updateNow();
    good &= shoot(window, QDir(out).filePath(QStringLiteral("editor-question.png")));

    window.showResult(1);
    window.updateNow();
    good &= shoot(window, QDir(out).filePath(QStringLiteral("editor-result.png")));

    // The keyboard on the strip, on its first stretch that no result takes.
    if (auto *strip = window.findChild<editor::TotalsStrip *>(QStringLiteral("totalsStrip")); strip && strip->selectFirstProblem()) {
        window.activateWindow();
        strip->setFocus();
        good &= shoot(window, QDir(out).filePath(QStringLiteral("editor-strip-keyboard.png")));
    }

    QTemporaryDir folder;
    const QString damaged = QDir(folder.path()).filePath(QStringLiteral("повреждённый.tst"));
    QFile file(damaged);
    QByteArray bytes(1600, '\0');
    bytes[0] = 4;  // a heading of 4 letters, then a record whose question claims 900 bytes
    bytes.replace(2, 4, QByteArray("\xD2\xE5\xF1\xF2", 4));  // "Тест" in Windows-1251
    bytes[6] = 1;
    bytes[800] = char(900 & 0xFF);
    bytes[801] = char(900 >> 8);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();
    window.document().undoStack()->clear();
    window.openFile(damaged);
    window.updateNow();
    good &= shoot(window, QDir(out).filePath(QStringLiteral("editor-damaged.png")));

    window.newTest();
    window.updateNow();
    good &= shoot(window, QDir(out).filePath(QStringLiteral("editor-new.png")));
    return good ? 0 : 1;
}
