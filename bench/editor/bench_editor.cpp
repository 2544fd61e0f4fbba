// bench_editor: one typed character in a question of a 200-question test, until the check's
// findings and the totals strip are up to date (the pause before the check set to nothing),
// timed against the same keystroke in a bare Qt text field in the same run. Prints the
// medians and the ratio, and the keystroke alone, before the check; and a score typed, which
// changes the totals and so the strip.
#include "BenchMedian.h"
#include "editor/EditorWindow.h"
#include "editor/TestDocument.h"
#include "editor/TotalsStrip.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyleFactory>

#include <cstdio>
#include <vector>

using bench::median;

namespace {

constexpr int kQuestions = 200;
constexpr int kKeys = 300;
constexpr int kScoreKeys = 60;

editor::TestContent bigTest()
{
    editor::TestContent content;
    content.header.text = "Проверка скорости редактора";
    content.header.count = kQuestions;
    for (int i = 0; i < kQuestions; ++i) {
        editor::Record q;
        q.text = "Как часто Вы замечаете, что откладываете важные дела на потом, вопрос " + std::to_string(i + 1) + "?";
        q.count = 4;
        q.answers[0] = "Почти никогда";
        q.answers[1] = "Иногда, когда устаю";
        q.answers[2] = "Довольно часто";
        q.answers[3] = "Постоянно";
        q.scores[0] = 3;
        q.scores[1] = 2;
        q.scores[2] = 1;
        q.scores[3] = std::int16_t(i % 7 == 0 ? -1 : 0);
        content.questions.push_back(q);
    }
    for (int r = 0; r < 5; ++r)
        content.results.push_back(editor::withResultText(editor::withRange({}, r * 120 - 30, r * 120 + 89),
                                                         "Результат номер " + std::to_string(r + 1) + " для этого теста."));
    return content;
}

editor::EditorServices quiet()
{
    editor::EditorServices s;
    s.chooseFileToOpen = [](QWidget *, const QString &) { return QString(); };
    s.chooseFileToSave = [](QWidget *, const QString &) { return QString(); };
    s.tell = [](QWidget *, const QString &) {};
    s.askToSave = [](QWidget *, const QString &) { return editor::SaveChoice::Discard; };
    s.confirm = [](QWidget *, const QString &) { return false; };
    s.startPlayer = [](const QString &, QString *) { return false; };
    s.writeFile = editor::systemFileWriter();
    return s;
}

void key(QWidget *field, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The bare field: the same kind of text box, the same text, alone in its window.
    QPlainTextEdit bare;
    bare.resize(440, 70);
    bare.setPlainText(QString::fromStdString(bigTest().questions[100].text));
    bare.show();
    bare.moveCursor(QTextCursor::End);
    bare.setFocus();

    editor::EditorWindow window(quiet());
    // The check runs at once; the preview keeps its pause and, the keys coming faster than
    // that, waits for the end of the typing as it does for an author.
    window.setCheckDelay(0);
    editor::OpenedTest opened;
    opened.content = bigTest();
    window.document().load(QString(), std::move(opened));
    window.show();
    window.showQuestion(100);
    window.checkNow();
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("questionText"));
    text->moveCursor(QTextCursor::End);
    text->setFocus();
    bool checked = false;
    QElapsedTimer clock;
    double checkedAt = 0;
    QObject::connect(&window, &editor::EditorWindow::checked, [&] {
        checked = true;
        checkedAt = double(clock.nsecsElapsed()) / 1000.0;
    });
    QApplication::processEvents();

    std::vector<double> baseline, keystroke, full, untilChecked;
    for (int i = 0; i < kKeys; ++i) {
        const QString letter = i % 2 ? QStringLiteral("а") : QStringLiteral("о");
        clock.start();
        key(&bare, letter);
        QApplication::processEvents();  // its repaint
        baseline.push_back(double(clock.nsecsElapsed()) / 1000.0);

        checked = false;
        clock.start();
        key(text, letter);
        keystroke.push_back(double(clock.nsecsElapsed()) / 1000.0);
        while (!checked)
            QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::processEvents();  // the repaint of the findings, the notes and the strip
        full.push_back(double(clock.nsecsElapsed()) / 1000.0);
        untilChecked.push_back(checkedAt);
    }
    // A score typed: the totals change (the highest total moves with the best answer of the
    // question), so the reach of the test is worked out again and the strip drawn anew.
    auto *score = window.findChild<QSpinBox *>(QStringLiteral("score4"));
    auto *strip = window.findChild<editor::TotalsStrip *>(QStringLiteral("totalsStrip"));
    std::vector<double> scoreFull;
    int newPictures = 0;
    for (int i = 0; i < kScoreKeys; ++i) {
        score->setFocus();
        score->selectAll();
        checked = false;
        const int highest = strip->picture().highest;
        clock.start();
        key(score, i % 2 ? QStringLiteral("5") : QStringLiteral("6"));
        while (!checked)
            QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::processEvents();
        scoreFull.push_back(double(clock.nsecsElapsed()) / 1000.0);
        newPictures += strip->picture().highest != highest;
    }
    if (newPictures != kScoreKeys) {
        std::fprintf(stderr, "the scores typed did not change the strip\n");
        return 1;
    }
    if (window.document().content().questions[100].text.size() <= bigTest().questions[100].text.size()) {
        std::fprintf(stderr, "the keystrokes did not reach the question\n");
        return 1;
    }
    const double b = median(baseline), k = median(keystroke), f = median(full);
    std::printf("keystroke in a bare text field:                    %8.1f us (median of %d)\n", b, kKeys);
    std::printf("keystroke in the editor, before the check:         %8.1f us (%.2fx)\n", k, k / b);
    std::printf("  of which until the check is done:                %8.1f us\n", median(untilChecked));
    std::printf("keystroke until findings and totals strip updated: %8.1f us (%.2fx)\n", f, f / b);
    const double sf = median(scoreFull);
    std::printf("score typed until findings and a new strip:        %8.1f us (%.2fx, median of %d)\n", sf, sf / b, kScoreKeys);
    return 0;
}
