// The check off the window's thread: the findings of a check that a later edit superseded
// never reach the window, and closing the window while a check runs ends that check and
// neither crashes nor leaks (the suite runs in the sanitizer build as well).
#include "editor/BackgroundCheck.h"
#include "editor/EditorServices.h"
#include "editor/EditorWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <atomic>
#include <thread>

using namespace editor;

namespace {

EditorServices quiet()
{
    EditorServices s = EditorServices::quiet();
    s.confirm = [](QWidget *, const QString &) { return false; };
    return s;
}

// A test of `questions` questions of four answers and results over its totals.
// scattered: scores in steps of 8, so that the sums never fill a run of totals and their
// working out goes over words of totals, question by question.
TestContent testOf(int questions, bool scattered = false)
{
    TestContent content;
    content.header.text = "Проверка";
    content.header.count = std::int16_t(questions);
    for (int i = 0; i < questions; ++i) {
        Record q;
        q.text = "Вопрос " + std::to_string(i + 1) + "?";
        q.count = 4;
        q.answers = {"Никогда", "Иногда", "Часто", "Всегда"};
        q.scores = scattered ? std::array<std::int16_t, 4>{0, 8, 16, std::int16_t(8 * (1 + i % 3))}
                             : std::array<std::int16_t, 4>{0, 1, 2, std::int16_t(3 + i % 5)};
        content.questions.push_back(q);
    }
    content.results.push_back(withResultText(withRange({}, 0, 7 * questions), "Итог."));
    return content;
}

QStringList messages(const std::vector<Note> &notes)
{
    QStringList list;
    for (const Note &n : notes)
        list << QString::fromStdString(n.message);
    list.sort();
    return list;
}

void setText(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
}

}  // namespace

class BackgroundTest : public QObject {
    Q_OBJECT
private slots:
    void supersededFindingsNeverReachTheWindow();
    void closingDuringACheckEndsIt_data();
    void closingDuringACheckEndsIt();
};

void BackgroundTest::supersededFindingsNeverReachTheWindow()
{
    EditorWindow w(quiet());
    w.setCheckDelay(0);
    OpenedTest opened;
    opened.content = testOf(3);
    w.document().load(QString(), std::move(opened));
    w.show();
    w.showQuestion(0);
    w.checkNow();
    QVERIFY(!messages(w.notes()).join('\n').contains(QStringLiteral("пустой")));
    auto *answer = w.findChild<QLineEdit *>(QStringLiteral("answer2"));
    QVERIFY(answer);
    // One check on the thread first: with its totals known, the next check of a text has
    // nothing to stop at, so it runs to its end and only the window can drop it.
    QSignalSpy primed(&w, &EditorWindow::checked);
    setText(answer, QStringLiteral("Redko"));
    QTRY_COMPARE(primed.count(), 1);

    // The first check waits until the test lets it go; by then an edit has superseded it.
    std::atomic<int> entered{0};
    std::atomic<bool> release{false};
    std::atomic<bool> stoppedWhenLetGo{false};
    w.backgroundCheck().setBeforeCheck([&](const std::atomic<bool> &stop) {
        if (entered.fetch_add(1) > 0)
            return;
        while (!release)
            std::this_thread::yield();
        stoppedWhenLetGo = stop.load();
    });
    QList<QStringList> shown;
    connect(&w, &EditorWindow::checked, this, [&] { shown << messages(w.notes()); });

    setText(answer, QString());  // the empty answer: a finding, in the check that is superseded
    QTRY_COMPARE(entered.load(), 1);
    QVERIFY(w.checkRunning());
    setText(answer, QStringLiteral("Inogda"));  // and gone again
    QTest::qWait(20);  // the new request is made
    release = true;
    QTRY_VERIFY(!w.checkRunning());
    QTRY_VERIFY(!shown.isEmpty());
    QTest::qWait(50);  // anything still on its way arrives

    QVERIFY(stoppedWhenLetGo);
    QCOMPARE(entered.load(), 2);
    for (const QStringList &findings : shown)
        QVERIFY2(!findings.join('\n').contains(QStringLiteral("ответ 2: пустой")), qPrintable(findings.join('\n')));
    QCOMPARE(messages(w.notes()), messages(diagnose(w.document().content())));
}

void BackgroundTest::closingDuringACheckEndsIt_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("waitInHook");
    // A check held before it starts, and one working out the totals of a long test.
    QTest::newRow("held check") << 3 << true;
    QTest::newRow("totals being worked out") << 4000 << false;
}

void BackgroundTest::closingDuringACheckEndsIt()
{
    QFETCH(int, questions);
    QFETCH(bool, waitInHook);
    auto *w = new EditorWindow(quiet());
    w->setCheckDelay(0);
    OpenedTest opened;
    opened.content = testOf(questions, !waitInHook);
    w->document().load(QString(), std::move(opened));
    w->show();
    w->showQuestion(0);
    std::atomic<bool> entered{false};
    std::atomic<bool> sawStop{false};
    w->backgroundCheck().setBeforeCheck([&](const std::atomic<bool> &stop) {
        entered = true;
        while (waitInHook && !stop)
            std::this_thread::yield();
        sawStop = stop.load();
    });
    int finishedAfterClose = 0;
    QObject watcher;
    bool closed = false;
    connect(&w->backgroundCheck(), &BackgroundCheck::finished, &watcher, [&] { finishedAfterClose += closed; });

    // A score changed: the totals of every question after the first are worked out again.
    auto *score = w->findChild<QSpinBox *>(QStringLiteral("score4"));
    QVERIFY(score);
    score->setFocus();
    score->selectAll();
    QTest::keyClicks(score, QStringLiteral("9"));
    QTRY_VERIFY(entered.load());
    QVERIFY(w->checkRunning());
    closed = true;
    delete w;  // stops the check and waits for its thread
    QVERIFY(!waitInHook || sawStop);
    QTest::qWait(20);
    QCOMPARE(finishedAfterClose, 0);
}

QTEST_MAIN(BackgroundTest)
#include "tst_editor_background.moc"
