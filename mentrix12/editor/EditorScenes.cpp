#include "editor/EditorScenes.h"

#include "editor/BackgroundCheck.h"
#include "editor/EditorWindow.h"
#include "editor/TotalsStrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <thread>

namespace editor {

namespace {

// Nothing asked; what goes wrong is said on the standard error; a play starts.
EditorServices quiet()
{
    EditorServices s = EditorServices::quiet();
    s.tell = [](QWidget *, const QString &text) { QTextStream(stderr) << text << "\n"; };
    s.startPlayer = [](const QString &, QString *) { return qint64(1); };
    return s;
}

bool take(const Shot &shot, QWidget &window, const QString &name)
{
    QApplication::processEvents();
    return shot(&window, name);
}

}  // namespace

bool drawScenes(const QString &samplesFolder, const QString &scratchFolder, const Shot &shot)
{
    bool good = true;

    EditorWindow window(quiet());
    window.resize(1280, 800);
    window.show();
    if (!window.openFile(QDir(samplesFolder).filePath(QStringLiteral("son.tsts"))))
        return false;
    // A gap in the ranges, so that the strip and the findings have something to show.
    window.document().setResultRange(1, 1, 2);
    window.showQuestion(1);
    window.updateNow();
    good &= take(shot, window, QStringLiteral("editor-question"));

    window.showResult(1);
    window.updateNow();
    good &= take(shot, window, QStringLiteral("editor-result"));

    // The keyboard on the strip, on its first stretch that no result takes.
    if (auto *strip = window.findChild<TotalsStrip *>(QStringLiteral("totalsStrip")); strip && strip->selectFirstProblem()) {
        window.activateWindow();
        strip->setFocus();
        good &= take(shot, window, QStringLiteral("editor-strip-keyboard"));
    }

    const QString damaged = QDir(scratchFolder).filePath(QStringLiteral("повреждённый.tst"));
    QFile file(damaged);
    QByteArray bytes(1600, '\0');
    bytes[0] = 4;  // a heading of 4 letters, then a record whose question claims 900 bytes
    bytes.replace(2, 4, QByteArray("\xD2\xE5\xF1\xF2", 4));  // "Тест" in Windows-1251
    bytes[6] = 1;
    bytes[800] = char(900 & 0xFF);
    bytes[801] = char(900 >> 8);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    window.document().undoStack()->clear();
    window.openFile(damaged);
    window.updateNow();
    good &= take(shot, window, QStringLiteral("editor-damaged"));

    window.newTest();
    window.updateNow();
    good &= take(shot, window, QStringLiteral("editor-new"));
    return good && drawLargeTestScenes(scratchFolder, shot);
}

bool drawLargeTestScenes(const QString &scratchFolder, const Shot &shot)
{
    // A test larger than the window checks at once: two questions, then results that every
    // one but the last is never shown.
    TestContent content;
    content.header.text = "Большой тест";
    content.header.count = 2;
    for (int q = 1; q <= 2; ++q) {
        Record question;
        question.text = "Вопрос " + std::to_string(q) + "?";
        question.count = 2;
        question.answers = {"Нет", "Да", "", ""};
        question.scores = {0, 1, 0, 0};
        content.questions.push_back(question);
    }
    std::vector<Record> results;
    for (std::size_t r = 0; r < EditorWindow::kCheckedAtOnce; ++r)
        results.push_back(withResultText(withRange(Record{}, 0, 2), "Итог " + std::to_string(r + 1) + "."));
    content.results = std::move(results);
    std::string bytes;
    const QString path = QDir(scratchFolder).filePath(QStringLiteral("большой.tst"));
    QFile file(path);
    if (!serialise(content, FileKind::TestFile, bytes, nullptr) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    file.close();

    // The check is held back until the window has been shot while it runs.
    std::atomic<bool> hold{true};
    EditorWindow window(quiet());
    window.backgroundCheck().setBeforeCheck([&hold](const std::atomic<bool> &stop) {
        while (hold && !stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    window.resize(1280, 800);
    window.show();
    if (!window.openFile(path))
        return false;
    bool good = take(shot, window, QStringLiteral("editor-large-checking"));
    hold = false;
    while (window.checkRunning())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The findings scrolled to their end, where a row counts those not listed.
    if (auto *findings = window.findChild<QListWidget *>(QStringLiteral("diagnostics")))
        findings->scrollToBottom();
    return take(shot, window, QStringLiteral("editor-large-findings")) && good;
}

bool drawUnreachableScene(const QString &scratchFolder, const Shot &shot)
{
    // Totals 0, 2 and 4: 1 and 3 are never reached; 3 and 4 have no result.
    const QString path = QDir(scratchFolder).filePath(QStringLiteral("пропуски.tsts"));
    QFile file(path);
    const QByteArray source = QStringLiteral("Тест: Пропуски\n\n"
                                             "Вопрос: Первый?\n   0: Нет\n   2: Да\n\n"
                                             "Вопрос: Второй?\n   0: Нет\n   2: Да\n\n"
                                             "Результат от 0 до 2:\n  Мало.\n")
                                  .toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
        return false;
    file.close();
    EditorWindow window(quiet());
    window.resize(1280, 800);
    window.show();
    if (!window.openFile(path))
        return false;
    window.showResult(0);
    window.updateNow();
    return take(shot, window, QStringLiteral("editor-unreachable"));
}

}  // namespace editor
