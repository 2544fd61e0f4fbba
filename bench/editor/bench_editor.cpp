// bench_editor: the editor on tests of 200, 1,000 and 10,000 questions, side by side so that
// growth shows, each figure against a baseline measured in the same run:
// - a character typed in a question until the findings and the totals strip are up to date
//   (the pause before the check set to nothing), against the same keystroke in a bare Qt text
//   field; and the keystroke alone, before the check;
// - a score typed, which changes the totals and so the strip: the time until the findings and
//   the new strip are shown, and the longest the GUI thread left a 1 ms timer waiting
//   meanwhile (a probe of the event loop's latency), against the same probe while the bare
//   field takes a key;
// - opening the test file, until its findings are shown, against a bare text field reading
//   the test's source.
#include "BenchMedian.h"
#include "EditorBench.h"
#include "editor/EditorWindow.h"
#include "editor/TestDocument.h"
#include "editor/TotalsStrip.h"
#include "authoring/Dump.h"
#include "authoring/Image.h"
#include "tstfile/TstFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

using bench::median;

namespace {

// bench::median sorts a sample and takes the element at size / 2: the 31st smallest of 60
// keystrokes, the 11th of 20 scores, the 2nd of 3 openings.
constexpr int kKeys = 60;
constexpr int kScoreKeys = 20;
constexpr int kOpenings = 3;

// The content depends on nothing but the size, so the columns differ only in the number of
// questions. The header's count is 16 bits wide, which holds the largest size used here, 10,000.
editor::TestContent bigTest(int questions)
{
    editor::TestContent content;
    content.header.text = "Проверка скорости редактора";
    content.header.count = std::int16_t(questions);
    for (int i = 0; i < questions; ++i) {
        editor::Record q;
        q.text = "Как часто Вы замечаете, что откладываете важные дела на потом, вопрос " + std::to_string(i + 1) + "?";
        q.count = 4;
        q.answers = {"Почти никогда", "Иногда, когда устаю", "Довольно часто", "Постоянно"};
        // Every seventh question gives -1 for its last answer, so totals can fall below zero: of
        // 200 questions 29 do so (i = 0, 7, up to 196).
        q.scores = {3, 2, 1, std::int16_t(i % 7 == 0 ? -1 : 0)};
        content.questions.push_back(q);
    }
    // Five result ranges follow each other, each starting one above the end of the one before. For
    // 200 questions the step is 121: -30 to 90, 91 to 211, and so on to 454 to 574. For 10,000 the
    // last one ends at 29,974, still within 16 bits.
    const int step = questions * 3 / 5 + 1;
    for (int r = 0; r < 5; ++r)
        content.results.push_back(editor::withResultText(editor::withRange({}, r * step - 30, r * step + step - 31),
                                                         "Результат номер " + std::to_string(r + 1) + " для этого теста."));
    return content;
}

using benchEditor::key;
using benchEditor::microseconds;
using benchEditor::Probe;
using benchEditor::quiet;
using benchEditor::until;

// One column of the table. All times are kept in microseconds, and row() turns them into
// milliseconds. ok starts true and is only ever ANDed with further conditions, so one failure
// anywhere sticks.
struct Figures {
    double bareKey = 0, key = 0, keyChecked = 0, scoreChecked = 0, scoreStall = 0, bareStall = 0, open = 0, bareOpen = 0;
    bool ok = true;
};

// Types the same letters into the bare field and the editor in turn, so both samples come from the
// same stretch of the run. The window must already show a question, since the field is found by
// its object name.
void typing(editor::EditorWindow &window, QPlainTextEdit &bare, Figures &f)
{
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("questionText"));
    text->moveCursor(QTextCursor::End);
    bool checked = false;
    const auto connection = QObject::connect(&window, &editor::EditorWindow::checked, [&] { checked = true; });
    std::vector<double> baseline, keystroke, full;
    QElapsedTimer clock;
    for (int i = 0; i < kKeys; ++i) {
        const QString letter = i % 2 ? QStringLiteral("а") : QStringLiteral("о");
        clock.start();
        key(&bare, letter);
        QApplication::processEvents();  // its repaint
        baseline.push_back(microseconds(clock));
        // Cleared after the events above have run and just before the key, so a check reported
        // earlier can't end the wait for this one.
        checked = false;
        clock.start();
        key(text, letter);
        // The clock runs on after this reading, so the full time below includes the keystroke
        // itself. The wait that follows has no time limit: each key has to lead to a checked
        // signal.
        keystroke.push_back(microseconds(clock));
        until([&] { return checked; });
        QApplication::processEvents();  // the repaint of the findings, the notes and the strip
        full.push_back(microseconds(clock));
    }
    // The lambda refers to a local flag, and the window outlives this function, so the connection
    // must not stay behind.
    QObject::disconnect(connection);
    f.bareKey = median(baseline);
    f.key = median(keystroke);
    f.keyChecked = median(full);
}

// Measures each score key twice over: the time until the check and its repaint are done, and the
// longest gap between the probe's ticks in that time.
void scores(editor::EditorWindow &window, QPlainTextEdit &bare, Figures &f)
{
    auto *score = window.findChild<QSpinBox *>(QStringLiteral("score4"));
    auto *strip = window.findChild<editor::TotalsStrip *>(QStringLiteral("totalsStrip"));
    bool checked = false;
    const auto connection = QObject::connect(&window, &editor::EditorWindow::checked, [&] { checked = true; });
    Probe probe;
    std::vector<double> latency, stalls, bareStalls;
    int newPictures = 0;
    QElapsedTimer clock;
    for (int i = 0; i < kScoreKeys; ++i) {
        probe.start();
        key(&bare, QStringLiteral("ж"));
        QApplication::processEvents();
        QApplication::processEvents();
        bareStalls.push_back(probe.stop());
        score->setFocus();
        // With the old number selected, the key replaces it instead of adding a digit to it.
        score->selectAll();
        checked = false;
        const int highest = strip->picture().highest;
        probe.start();
        clock.start();
        // The generated scores go no higher than 3, so 6 and 5 in turn each become the question's
        // best score: 3, 6, 5, 6 and on. Two equal keys in a row would leave the strip unchanged
        // and fail the count below.
        key(score, i % 2 ? QStringLiteral("5") : QStringLiteral("6"));
        until([&] { return checked; });
        QApplication::processEvents();
        latency.push_back(microseconds(clock));
        // stop() also counts the time since the last tick, so a stall with no tick after it is not
        // lost.
        stalls.push_back(probe.stop());
        newPictures += strip->picture().highest != highest;
    }
    QObject::disconnect(connection);
    f.ok = f.ok && newPictures == kScoreKeys;
    f.scoreChecked = median(latency);
    // The worst of the 20 stalls is kept, not the median, because a single long one would
    // otherwise vanish. The baseline is taken the same way, which keeps the ratio fair.
    f.scoreStall = *std::max_element(stalls.begin(), stalls.end());
    f.bareStall = *std::max_element(bareStalls.begin(), bareStalls.end());
}

// Needs both files complete on disk. Each round uses a new field and a new window, so nothing
// loaded in one round is reused in the next.
void opening(const QString &file, const QString &source, Figures &f)
{
    std::vector<double> opens, bares;
    QElapsedTimer clock;
    for (int i = 0; i < kOpenings; ++i) {
        {
            // This time includes building and showing the field. The inner block destroys the
            // field before the editor's window is made.
            clock.start();
            QPlainTextEdit bare;
            QFile in(source);
            in.open(QIODevice::ReadOnly);
            bare.setPlainText(QString::fromUtf8(in.readAll()));
            bare.show();
            QApplication::processEvents();
            bares.push_back(microseconds(clock));
        }
        editor::EditorWindow window(quiet());
        window.show();
        QApplication::processEvents();
        // Started only once the empty window is up, so building it is not counted.
        clock.start();
        f.ok = f.ok && window.openFile(file);
        QApplication::processEvents();
        opens.push_back(microseconds(clock));
    }
    f.open = median(opens);
    f.bareOpen = median(bares);
}

// Runs every measurement for one size. typing() and scores() share one window and one bare field,
// while opening() makes its own. The size must be above 100, as question 100 is the one edited.
Figures measure(int questions, const QTemporaryDir &folder)
{
    const editor::TestContent content = bigTest(questions);
    const QString file = folder.filePath(QStringLiteral("t%1.tst").arg(questions));
    const QString source = folder.filePath(QStringLiteral("t%1.tsts").arg(questions));
    const std::string bytes = mentrix::encodeTestFile(editor::recordsOf(content)).value();
    {
        // Both files are closed, and so flushed, by their destructors at the end of this block,
        // before opening() reads them.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bytes.data(), qint64(bytes.size()));
        QFile dumped(source);
        dumped.open(QIODevice::WriteOnly);
        dumped.write(QByteArray::fromStdString(tsttool::dumpSource(tsttool::decodeImage(bytes)).source));
    }
    Figures f;
    QPlainTextEdit bare;
    bare.resize(440, 70);
    // The bare field starts with the text of the question edited in the window, so both take keys
    // at the end of equal text.
    bare.setPlainText(QString::fromStdString(content.questions[100].text));
    bare.show();
    bare.moveCursor(QTextCursor::End);
    editor::EditorWindow window(quiet());
    // Without this, the pause before the check would be part of each time that waits for the
    // checked signal.
    window.setCheckDelay(0);
    editor::OpenedTest opened;
    // A copy is handed to the document; the original stays as it was for the comparison after the
    // edits.
    opened.content = content;
    window.document().load(QString(), std::move(opened));
    window.show();
    window.showQuestion(100);
    window.checkNow();
    QApplication::processEvents();
    typing(window, bare, f);
    scores(window, bare, f);
    // Shows that typed letters reached the document and not just the widget. All 60 add 120 bytes,
    // as each Cyrillic letter takes two in UTF-8.
    f.ok = f.ok && window.document().content().questions[100].text.size() > content.questions[100].text.size();
    opening(file, source, f);
    return f;
}

// Prints one figure for all sizes. With a floor it adds the ratio: 200 against 50 microseconds
// gives 0.2 ms (4.0x). A null floor prints ten spaces instead, the width of the ratio, so columns
// stay in line. The unit is only a label; the division by 1000 is fixed.
void row(const char *what, const std::vector<Figures> &all, double Figures::*value, double Figures::*floor, const char *unit)
{
    std::printf("%-44s", what);
    for (const Figures &f : all) {
        if (floor)
            std::printf(" %9.1f %s (%6.1fx)", f.*value / 1000.0, unit, f.*value / (f.*floor));
        else
            std::printf(" %9.1f %s          ", f.*value / 1000.0, unit);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A fixed style keeps the desktop's own theme out of the drawing times.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Removes the test files when main returns, so it has to outlive every measure() call.
    QTemporaryDir folder;
    const std::vector<int> sizes{200, 1000, 10000};
    std::vector<Figures> all;
    for (int questions : sizes)
        all.push_back(measure(questions, folder));
    std::printf("%-44s", "questions");
    for (int questions : sizes)
        std::printf(" %21d          ", questions);
    std::printf("\n");
    row("keystroke in a bare text field", all, &Figures::bareKey, nullptr, "ms");
    row("keystroke in the editor, before the check", all, &Figures::key, &Figures::bareKey, "ms");
    row("keystroke until findings and strip (aim 5 ms)", all, &Figures::keyChecked, &Figures::bareKey, "ms");
    row("score until findings and strip (aim 100 ms)", all, &Figures::scoreChecked, &Figures::bareKey, "ms");
    row("longest GUI stall, bare field's key", all, &Figures::bareStall, nullptr, "ms");
    row("longest GUI stall, score typed (aim 16 ms)", all, &Figures::scoreStall, &Figures::bareStall, "ms");
    row("bare text field reading the source", all, &Figures::bareOpen, nullptr, "ms");
    row("opening the test file (aim 1.5x)", all, &Figures::open, &Figures::bareOpen, "ms");
    // Checked after printing, so the figures are there even for a failed run. The aims in the
    // labels are text only: a slow result does not change the exit status.
    for (const Figures &f : all) {
        if (!f.ok) {
            std::fprintf(stderr, "bench_editor: an edit did not reach the test or the strip, or a file did not open\n");
            return 1;
        }
    }
    return 0;
}
