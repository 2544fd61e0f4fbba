// bench_editor_huge: the editor on a test file of 1,000,000 records (800 MB; a heading, 10
// questions, then short results), each figure against a baseline of the same run:
// - the memory the editor takes after opening the file, after a save of it and after
//   inserting and removing a result, against the file's size;
// - the time from a key typed into the heading until the title shows the «*», and from
//   «Сохранить» until the title loses it, against the same key in a bare text field;
// - the time to show another result, until it is drawn, against the bare field's key;
// - the longest the GUI thread left a 1 ms timer waiting (a probe of the event loop's latency)
//   from that key, from inserting a result and from undoing that, each until the check's
//   findings are shown, against the same probe while the bare field takes a key;
// - opening the file until its first question is shown and until its findings are, against
//   `cat` of the file into nothing (one read of the bytes).
// The file is written record by record, so the bench itself holds no copy of the test.
// RECORDS in the environment asks for another size.
#include "BenchMedian.h"
#include "EditorBench.h"
#include "editor/EditorWindow.h"
#include "editor/TestDocument.h"
#include "tstfile/TstFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using benchEditor::key;
using benchEditor::Probe;
using benchEditor::until;

// Services that never ask, but say what went wrong, and let a save go through.
editor::EditorServices quiet()
{
    editor::EditorServices s = editor::EditorServices::quiet();
    s.tell = [](QWidget *, const QString &text) { std::fprintf(stderr, "bench_editor_huge: %s\n", qPrintable(text)); };
    return s;
}

// The resident memory of the process now, in bytes.
double residentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) * 1024.0;
    return 0;
}

double settledResident()
{
    QApplication::processEvents();
    malloc_trim(0);
    return residentBytes();
}

// A test of the bench's shape, written in slices of records.
bool writeTest(const std::string &path, long records)
{
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](std::string_view bytes) { out.write(bytes.data(), std::streamsize(bytes.size())); };
    std::vector<mentrix::TstRecord> slice;
    mentrix::TstRecord header;
    header.text = "Проверка памяти";
    header.count = 10;
    slice.push_back(header);
    for (int q = 1; q <= 10; ++q) {
        mentrix::TstRecord question;
        question.text = "Вопрос номер " + std::to_string(q) + "?";
        question.count = 2;
        question.answers = {"Нет", "Да", "", ""};
        question.scores = {0, 1, 0, 0};
        slice.push_back(question);
    }
    for (long r = 0; r < records - 11; ++r) {
        mentrix::TstRecord result;
        const int total = int(r % 11);
        result.text = "Итог " + std::to_string(r) + ".";
        result.count = std::int16_t(total);
        result.scores[0] = std::int16_t(total + 1);
        slice.push_back(result);
        if (slice.size() == 10000) {
            if (!mentrix::encodeTestFile(slice, put))
                return false;
            slice.clear();
        }
    }
    return mentrix::encodeTestFile(slice, put) && bool(out.flush());
}

double milliseconds(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// cat of the file into nothing, started without a shell.
double catMilliseconds(const std::string &path)
{
    QElapsedTimer clock;
    clock.start();
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    cat.start(QStringLiteral("cat"), {QString::fromStdString(path)});
    const bool read = cat.waitForFinished(-1) && cat.exitStatus() == QProcess::NormalExit && cat.exitCode() == 0;
    return read ? milliseconds(clock) : -1;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const char *asked = std::getenv("RECORDS");
    const long records = asked && *asked ? std::atol(asked) : 1000000;
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("huge.tst")).toStdString();
    const std::string copy = folder.filePath(QStringLiteral("huge-copy.tst")).toStdString();
    if (!writeTest(file, records)) {
        std::fprintf(stderr, "bench_editor_huge: the test file could not be written\n");
        return 1;
    }
    const double fileBytes = double(records) * 800.0;
    catMilliseconds(file);  // into the page cache

    QPlainTextEdit bare;
    bare.setPlainText(QStringLiteral("Проверка памяти"));
    bare.show();
    std::vector<double> bareKeys;
    QElapsedTimer clock;
    for (int i = 0; i < 20; ++i) {
        clock.start();
        key(&bare, QStringLiteral("а"));
        QApplication::processEvents();
        bareKeys.push_back(milliseconds(clock));
    }
    const double bareKey = bench::median(bareKeys);
    Probe probe;
    probe.start();
    key(&bare, QStringLiteral("б"));
    QApplication::processEvents();
    QApplication::processEvents();
    const double bareStall = probe.stop() / 1000.0;

    const double before = settledResident();
    editor::EditorWindow window(quiet());
    window.show();
    QApplication::processEvents();
    clock.start();
    bool ok = window.openFile(QString::fromStdString(file));
    QApplication::processEvents();
    const double open = milliseconds(clock);
    // The findings of the file as it opened, before anything else is measured.
    until([&] { return !window.checkRunning(); });
    const double openChecked = milliseconds(clock);
    const double cat = catMilliseconds(file);
    const double afterOpen = settledResident() - before;

    auto *heading = window.findChild<QLineEdit *>(QStringLiteral("heading"));
    ok = ok && heading;
    bool checked = false;
    QObject::connect(&window, &editor::EditorWindow::checked, [&] { checked = true; });
    double keyToTitle = 0, saveToTitle = 0, keyAgain = 0, insertToTitle = 0;
    double keyStall = 0, insertStall = 0, undoStall = 0, moveToResult = 0;
    double afterSave = 0, afterInsert = 0;
    if (ok) {
        heading->setFocus();
        heading->end(false);
        checked = false;
        probe.start();
        clock.start();
        key(heading, QStringLiteral("а"));
        until([&] { return window.isWindowModified(); });
        keyToTitle = milliseconds(clock);
        until([&] { return checked; });
        keyStall = probe.stop() / 1000.0;
        clock.start();
        ok = window.document().save(QString::fromStdString(copy), editor::systemFileWriter(), nullptr);
        until([&] { return !window.isWindowModified(); });
        saveToTitle = milliseconds(clock);
        afterSave = settledResident() - before;
        clock.start();
        key(heading, QStringLiteral("б"));
        until([&] { return window.isWindowModified(); });
        keyAgain = milliseconds(clock);
        until([&] { return !window.checkRunning(); });
        checked = false;
        probe.start();
        clock.start();
        window.document().insertResult(5);
        QApplication::processEvents();
        insertToTitle = milliseconds(clock);
        until([&] { return checked; });
        insertStall = probe.stop() / 1000.0;
        checked = false;
        probe.start();
        window.document().undoStack()->undo();
        until([&] { return checked; });
        undoStall = probe.stop() / 1000.0;
        afterInsert = settledResident() - before;
        std::vector<double> moves;
        for (int r = 1000; r < 1020; ++r) {
            clock.start();
            window.showResult(r);
            QApplication::processEvents();
            moves.push_back(milliseconds(clock));
        }
        moveToResult = bench::median(moves);
        ok = ok && window.document().content().results.size() == std::size_t(records - 11);
    }
    std::printf("test file: %ld records, %.0f MB; %zu findings\n", records, fileBytes / 1e6, window.notes().size());
    std::printf("%-52s %9.0f MB (%5.2fx the file)\n", "memory after opening (aim 10x)", afterOpen / 1e6, afterOpen / fileBytes);
    std::printf("%-52s %9.0f MB (%5.2fx the file)\n", "memory after a save", afterSave / 1e6, afterSave / fileBytes);
    std::printf("%-52s %9.0f MB (%5.2fx the file)\n", "memory after inserting a result and undoing it", afterInsert / 1e6,
                afterInsert / fileBytes);
    std::printf("%-52s %9.1f ms\n", "key in a bare text field", bareKey);
    std::printf("%-52s %9.1f ms (%6.0fx; aim 50 ms)\n", "key in the heading until the title's *", keyToTitle, keyToTitle / bareKey);
    std::printf("%-52s %9.1f ms (%6.0fx)\n", "the same after a save", keyAgain, keyAgain / bareKey);
    std::printf("%-52s %9.1f ms\n", "save until the title loses its *", saveToTitle);
    std::printf("%-52s %9.1f ms (%6.1fx)\n", "a result inserted, until the lists show it", insertToTitle, insertToTitle / bareKey);
    std::printf("%-52s %9.1f ms (%6.1fx)\n", "another result shown, until drawn", moveToResult, moveToResult / bareKey);
    std::printf("%-52s %9.1f ms\n", "longest GUI stall, bare field's key", bareStall);
    std::printf("%-52s %9.1f ms (%6.1fx)\n", "longest GUI stall, key until findings", keyStall, keyStall / bareStall);
    std::printf("%-52s %9.1f ms (%6.1fx)\n", "longest GUI stall, insert until findings", insertStall, insertStall / bareStall);
    std::printf("%-52s %9.1f ms (%6.1fx)\n", "longest GUI stall, undo until findings", undoStall, undoStall / bareStall);
    std::printf("%-52s %9.1f ms (%6.1fx cat, %.1f ms)\n", "opening the file until it is shown", open, open / cat, cat);
    std::printf("%-52s %9.1f ms (%6.1fx cat)\n", "opening the file until its findings", openChecked, openChecked / cat);
    if (!ok) {
        std::fprintf(stderr, "bench_editor_huge: the file did not open, an edit did not reach it or the save failed\n");
        return 1;
    }
    return 0;
}
