// The editor's window driven as an author would: a test written from nothing with every
// control, saved, and checked by tsttool with the same findings the panel showed; characters
// the code page lacks refused where they are typed; undo and redo from the keyboard; the
// prompt on closing; recent files; damaged and unreadable files; failed saves; the player
// started on the saved test; findings that lead to their fields; accessible names.
#include "editor/EditorWindow.h"
#include "editor/FindingsPanel.h"
#include "editor/Fields.h"
#include "editor/ListPanel.h"
#include "editor/PanelLook.h"
#include "common/QtTranslations.h"
#include "ScratchDisk.h"
#include "editor/TestDocument.h"
#include "editor/TotalsStrip.h"
#include "common/WindowLook.h"
#include "EditorFixtures.h"
#include "ToolFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace editor;
using fixtures::result;
using namespace editorfixtures;

namespace {

// Records what the window asked of the outside world, and answers as told.
struct Harness {
    QStringList told;
    QStringList asked;
    SaveChoice choice = SaveChoice::Discard;
    bool confirm = true;
    QString openPath;
    QStringList savePaths;  // answered in turn
    QStringList webPaths;   // answered in turn
    QStringList played;
    QByteArray playedBytes;
    QSet<qint64> ended;  // the players that have ended
    // Serves as both the stored list and the one loaded back, so a test can fill it before
    // building the window and read what the window stored.
    QStringList recent;
    // Tests swap this while the window is open. WriteFile looks it up on each call, so a new
    // writer takes effect with the next save.
    FileWriter writer = systemFileWriter();

    EditorServices services()
    {
        EditorServices s;
        s.chooseFileToOpen = [this](QWidget *, const QString &) { return openPath; };
        s.chooseFileToSave = [this](QWidget *, const QString &) { return savePaths.isEmpty() ? QString() : savePaths.takeFirst(); };
        s.chooseWebPageToSave = [this](QWidget *, const QString &suggested) {
            asked << suggested;
            return webPaths.isEmpty() ? QString() : webPaths.takeFirst();
        };
        s.tell = [this](QWidget *, const QString &text) { told << text; };
        s.askToSave = [this](QWidget *, const QString &text) {
            asked << text;
            return choice;
        };
        s.confirm = [this](QWidget *, const QString &text) {
            asked << text;
            return confirm;
        };
        s.startPlayer = [this](const QString &file, QString *) {
            played << file;
            playedBytes = fixtures::readFile(file);
            return qint64(played.size());  // the players are numbered from 1
        };
        s.playerRunning = [this](qint64 player) { return !ended.contains(player); };
        s.writeFile = [this](const std::string &path, std::string_view bytes, std::string *problem, std::string *notice) {
            return writer(path, bytes, problem, notice);
        };
        s.loadRecent = [this] { return recent; };
        s.storeRecent = [this](const QStringList &files) { recent = files; };
        return s;
    }
};

// Looks a control up by type and object name. A missing one is logged by name before null is
// returned, because many callers use the pointer straight away and a crash alone would not say
// which control was absent.
template <typename T>
T *find(QWidget &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

// Types the text key by key; letters outside ASCII go as the key events a keyboard layout
// would send for them (no key code, only the text).
void type(QWidget *field, const QString &text)
{
    field->setFocus();
    // Going through UCS-4 yields whole characters, so one outside the basic plane would be sent as
    // a single key and not as two surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c < 0x80) {
            QTest::keyClick(field, char(c));
        } else {
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, one, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, one, Qt::NoModifier);
        }
    }
}

void setNumber(QSpinBox *box, int value)
{
    box->setFocus();
    // Selecting the old value first makes the typed digits replace it; without that, typing 2 into
    // a box showing 0 would add to the 0. A negative number starts with a typed minus.
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

// Shows the window and gives it the keyboard, also on an X server without a window manager.
bool showActive(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Focus and shortcuts work only in the active window, so the tests stop here if it does not
    // become active and do not send keys that go nowhere.
    return QTest::qWaitForWindowActive(&window);
}

// Writes `bytes` to `path`, shows the window and opens the file in it.
bool openWritten(EditorWindow &window, const QString &path, const QByteArray &bytes)
{
    return fixtures::writeFile(path, bytes) && showActive(window) && window.openFile(path);
}

// Presses the button with a real mouse click. The enabled check comes first because a click on a
// disabled button has no effect. A failed check marks the test as failed but returns from this
// helper, so the caller goes on with its next line.
void click(QWidget &window, const char *button)
{
    QPushButton *b = find<QPushButton>(window, button);
    QVERIFY(b);
    QVERIFY2(b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// "warning: message" for each finding, sorted.
QStringList panelFindings(const EditorWindow &window)
{
    // The wording and the sorting match toolFindings below, so the two lists can be compared
    // directly, whatever order each side reports in.
    QStringList lines;
    for (const Note &n : window.notes())
        lines << (n.severity == NoteSeverity::Error ? QStringLiteral("error: ") : QStringLiteral("warning: ")) + QString::fromStdString(n.message);
    lines.sort();
    return lines;
}

// The same from tsttool check on the saved file.
QStringList toolFindings(const QString &path, int *status)
{
    // Runs the real tsttool and turns its error output into the panel's format. If the tool does
    // not finish in 20 seconds, a line no panel would show is returned and the status keeps the
    // caller's value, so the comparison fails.
    QProcess tool;
    tool.start(QStringLiteral(TSTTOOL_PATH), {QStringLiteral("check"), path});
    if (!tool.waitForFinished(20000))
        return {QStringLiteral("(tsttool did not finish)")};
    *status = tool.exitCode();
    QStringList lines;
    // The prefix up to the severity is matched as briefly as possible and thrown away, so file
    // name and place do not matter. For example "tsttool: x.tst: предупреждение: текст" becomes
    // "warning: текст".
    static const QRegularExpression line(QStringLiteral("^tsttool: .*?: (ошибка|предупреждение): (.*)$"));
    for (const QString &text : QString::fromUtf8(tool.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        // A line that does not fit the pattern is kept with a mark instead of being dropped, so
        // unexpected output from the tool shows up as a difference.
        lines << (m.hasMatch() ? (m.captured(1) == QStringLiteral("ошибка") ? QStringLiteral("error: ") : QStringLiteral("warning: ")) + m.captured(2)
                               : QStringLiteral("(unparsed) ") + text);
    }
    lines.sort();
    return lines;
}

// Which of a window's controls got a key or a mouse button: each event is put down to the
// nearest named control it reached (a list's viewport counts as the list, a spin box's line
// edit as the spin box).
class InputLog : public QObject {
public:
    // The filter sits on the application, so it sees events for all widgets, including those
    // created after the log. It is removed again in the destructor, since the application outlives
    // the test.
    explicit InputLog(QWidget &window) : window_(window) { qApp->installEventFilter(this); }
    ~InputLog() override { qApp->removeEventFilter(this); }

    // The window's named controls that take the focus and were never used.
    QStringList unused(const QStringList &except) const
    {
        QStringList unused;
        for (QWidget *widget : window_.findChildren<QWidget *>()) {
            // Left out are controls that do not take the focus, those without a name, Qt's own
            // inner parts, whose names start with qt_, and the exceptions the test gives.
            const QString name = widget->objectName();
            if (widget->focusPolicy() == Qt::NoFocus || name.isEmpty() || name.startsWith(QLatin1String("qt_"))
                || except.contains(name) || used_.contains(name))
                continue;
            unused << name;
        }
        unused.sort();
        return unused;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only presses count. A value set from code or a focus moved with setFocus does not make a
        // control used.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            // Climbs from the widget that got the event towards the window and stops at the first
            // usable name. The window itself is not counted, so a shortcut sent to it marks no
            // control as used.
            for (QWidget *w = qobject_cast<QWidget *>(watched); w && w != &window_; w = w->parentWidget()) {
                if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                    used_.insert(w->objectName());
                    break;
                }
            }
        }
        // Returning false lets the event travel on to its target: the log watches but changes
        // nothing.
        return false;
    }

private:
    QWidget &window_;
    QSet<QString> used_;
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void buildATestFromNothing();
    void samplesThroughTheWindow_data();
    void samplesThroughTheWindow();
    void keyboardOnly();
    void typedTextsStayAsTyped_data();
    void typedTextsStayAsTyped();
    void refusedCharacters_data();
    void refusedCharacters();
    void refusedPaste();
    void undoAndRedoKeys();
    void undoMenuNamesEveryStep_data();
    void undoMenuNamesEveryStep();
    void closingWithUnsavedChanges();
    void recentFiles();
    void damagedFileIsReadOnlyUntilConfirmed();
    void longDamageListIsBounded();
    void unreadableFiles_data();
    void unreadableFiles();
    void failedSave();
    void namesShownReadably();
    void dotDotAfterALink();
    void nameNotInUtf8OpensByItsBytes_data();
    void nameNotInUtf8OpensByItsBytes();
    void commentsAreNotDroppedSilently();
    void fileChangedOnDisk_data();
    void fileChangedOnDisk();
    void reloadOrKeepMine();
    void saveOnAFullDisk();
    void outOfMemory();
    void saveFaults_data();
    void saveFaults();
    void ownerNotKept_data();
    void ownerNotKept();
    void playTheTest();
    void saveAsWebPage();
    void eachPlayHasItsOwnFile();
    void findingsLeadToTheirFields();
    void countersAndPreviewFollowTheSelection();
    void longListsMakeTheRowsTheyShow();
    void everyControlHasAnAccessibleName();
    // Last: they install Qt's translations (and the Enter key's filter) on the application for good.
    void fileDialogsSpeakRussian();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void WindowTest::buildATestFromNothing()
{
    Harness h;
    QTemporaryDir folder;
    EditorWindow w(h.services());
    w.setCheckDelay(0);
    InputLog log(w);
    QVERIFY(showActive(w));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("Редактор тестов Mentrix")));

    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    type(find<QLineEdit>(w, "heading"), QStringLiteral("Хорошо ли Вы спите?"));

    // Question 1: three answers.
    type(find<QPlainTextEdit>(w, "questionText"), QStringLiteral("Во сколько Вы ложитесь спать?"));
    type(find<QLineEdit>(w, "answer1"), QStringLiteral("До одиннадцати"));
    setNumber(find<QSpinBox>(w, "score1"), 2);
    type(find<QLineEdit>(w, "answer2"), QStringLiteral("Около полуночи"));
    setNumber(find<QSpinBox>(w, "score2"), 0);
    QSpinBox *count = find<QSpinBox>(w, "answerCount");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Up);
    QVERIFY(find<QLineEdit>(w, "answer3")->isEnabled());
    QVERIFY(!find<QLineEdit>(w, "answer4")->isEnabled());
    type(find<QLineEdit>(w, "answer3"), QStringLiteral("Далеко за полночь"));
    setNumber(find<QSpinBox>(w, "score3"), -2);

    // Question 2, and the list's other buttons on a question inserted, copied and moved.
    click(w, "addQuestion");
    QCOMPARE(w.shownQuestion(), 1);
    type(find<QPlainTextEdit>(w, "questionText"), QStringLiteral("Берёте ли Вы в постель телефон?"));
    type(find<QLineEdit>(w, "answer1"), QStringLiteral("Да"));
    setNumber(find<QSpinBox>(w, "score1"), -1);
    type(find<QLineEdit>(w, "answer2"), QStringLiteral("Нет"));
    setNumber(find<QSpinBox>(w, "score2"), 1);
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(w.document().content().questions[1].count, std::int16_t(4));
    type(find<QLineEdit>(w, "answer3"), QStringLiteral("Иногда"));
    type(find<QLineEdit>(w, "answer4"), QStringLiteral("Не помню"));
    setNumber(find<QSpinBox>(w, "score4"), 0);
    click(w, "insertQuestion");
    QCOMPARE(w.shownQuestion(), 1);
    type(find<QPlainTextEdit>(w, "questionText"), QStringLiteral("Лишний"));
    click(w, "duplicateQuestion");
    QCOMPARE(w.shownQuestion(), 2);
    click(w, "moveQuestionDown");
    QCOMPARE(w.shownQuestion(), 3);
    QCOMPARE(questionTexts(w.document().content()),
             QStringList({QStringLiteral("Во сколько Вы ложитесь спать?"), QStringLiteral("Лишний"),
                          QStringLiteral("Берёте ли Вы в постель телефон?"), QStringLiteral("Лишний")}));
    click(w, "removeQuestion");
    // A click in the list selects the question to work on.
    auto *questionList = find<QAbstractItemView>(w, "questionList");
    QTest::mouseClick(questionList->viewport(), Qt::LeftButton, {}, questionList->visualRect(questionList->model()->index(1, 0)).center());
    QCOMPARE(w.shownQuestion(), 1);
    click(w, "moveQuestionUp");
    QCOMPARE(w.shownQuestion(), 0);
    click(w, "moveQuestionDown");
    click(w, "removeQuestion");
    QCOMPARE(questionTexts(w.document().content()),
             QStringList({QStringLiteral("Во сколько Вы ложитесь спать?"), QStringLiteral("Берёте ли Вы в постель телефон?")}));
    QCOMPARE(w.document().content().header.count, std::int16_t(2));

    // Results: the totals run from -3 to 3; 1 is left without a result on purpose.
    click(w, "addResult");
    QCOMPARE(w.shownResult(), 0);
    QCOMPARE(rangeFrom(w.document().content().results[0]), -3);
    QCOMPARE(rangeTo(w.document().content().results[0]), 3);
    setNumber(find<QSpinBox>(w, "resultTo"), 0);
    type(find<QPlainTextEdit>(w, "resultText"), QStringLiteral("Вашему сну нужна забота."));
    click(w, "addResult");
    QCOMPARE(w.shownResult(), 1);
    setNumber(find<QSpinBox>(w, "resultFrom"), 2);
    type(find<QPlainTextEdit>(w, "resultText"), QStringLiteral("Вы спите хорошо."));
    click(w, "duplicateResult");
    QCOMPARE(w.shownResult(), 2);
    click(w, "moveResultUp");
    QCOMPARE(w.shownResult(), 1);
    click(w, "moveResultDown");
    click(w, "removeResult");
    QCOMPARE(w.document().content().results.size(), std::size_t(2));
    auto *resultList = find<QAbstractItemView>(w, "resultList");
    QTest::mouseClick(resultList->viewport(), Qt::LeftButton, {}, resultList->visualRect(resultList->model()->index(0, 0)).center());
    QCOMPARE(w.shownResult(), 0);

    // The panel and the strip follow, once the check that runs on its own thread is back.
    QTRY_COMPARE(panelFindings(w).size(), 1);
    const QStringList panel = panelFindings(w);
    QVERIFY2(panel.constFirst().contains(QStringLiteral("сумму 1 можно набрать ответами")), qPrintable(panel.join('\n')));
    QVERIFY(find<QLabel>(w, "totalsSummary")->text().contains(QStringLiteral("Без результата: 1.")));
    QVERIFY(!find<QListWidget>(w, "diagnostics")->findItems(QStringLiteral("сумму 1"), Qt::MatchContains).isEmpty());

    // Saved in both forms; tsttool finds what the panel showed.
    const QString source = folder.filePath(QStringLiteral("сон.tsts"));
    const QString test = folder.filePath(QStringLiteral("сон.tst"));
    h.savePaths = {source, test};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.document().modified());
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.document().path(), test);
    QVERIFY(h.told.isEmpty());
    for (const QString &path : {source, test}) {
        int status = -1;
        QCOMPARE(toolFindings(path, &status), panel);
        QCOMPARE(status, 1);
    }
    const OpenOutcome saved = openTestFile(test.toStdString());
    QVERIFY(saved.opened);
    QVERIFY(saved.test.content == w.document().content());
    QCOMPARE(saved.test.content.questions[0].answers[2], std::string("Далеко за полночь"));
    QCOMPARE(saved.test.content.questions[0].scores[2], std::int16_t(-2));
    QCOMPARE(saved.test.content.questions[0].count, std::int16_t(3));
    QCOMPARE(resultTextOf(saved.test.content.results[1]), std::string("Вы спите хорошо."));
    QCOMPARE(h.recent, QStringList({test, source}));

    // The finding leads to the strip, on its red stretch of the total 1; a click on the
    // strip's right end opens the second result, and the keyboard goes back to the stretch
    // before the gap, whose result's range is mended through the window; the finding goes,
    // in tsttool too.
    QListWidget *panelList = find<QListWidget>(w, "diagnostics");
    QTest::mouseClick(panelList->viewport(), Qt::LeftButton, {}, panelList->visualItemRect(panelList->item(0)).center());
    auto *strip = find<TotalsStrip>(w, "totalsStrip");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(strip));
    QVERIFY(strip->currentPart() >= 0);
    const TotalsPart gap = strip->picture().parts[std::size_t(strip->currentPart())];
    QCOMPARE(gap.result, -1);
    QCOMPARE(gap.from, 1);
    QCOMPARE(gap.to, 1);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 8, strip->height() / 3));
    QCOMPARE(w.shownResult(), 1);
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_Left);
    QTest::keyClick(strip, Qt::Key_Left);
    QTest::keyClick(strip, Qt::Key_Return);
    QCOMPARE(w.shownResult(), 0);
    setNumber(find<QSpinBox>(w, "resultTo"), 1);
    // The findings come from the check's thread.
    QTRY_COMPARE(panelFindings(w), QStringList());
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    int status = -1;
    QCOMPARE(toolFindings(test, &status), QStringList());
    QCOMPARE(status, 0);
    // And the player takes the saved test.
    click(w, "runTest");
    QCOMPARE(h.played, QStringList{test});

    // Every control took a part; the banners of a damaged file and of a file changed on disk
    // have tests of their own.
    const QStringList unused = log.unused({QStringLiteral("allowEditing"), QStringLiteral("damageText"),
                                           QStringLiteral("reloadFromDisk"), QStringLiteral("keepMine")});
    QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QStringLiteral(", "))));
}

void WindowTest::samplesThroughTheWindow_data() { addSampleRows(); }

void WindowTest::samplesThroughTheWindow()
{
    // Opened and saved untouched, a sample keeps its bytes; edited through the window and
    // undone from the keyboard back to the start, too.
    QFETCH(QString, path);
    Harness h;
    QTemporaryDir folder;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    h.openPath = path;
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.document().path(), path);
    const QByteArray original = fixtures::readFile(path);
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    h.savePaths = {copy};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fixtures::readFile(copy), original);

    auto *heading = find<QLineEdit>(w, "heading");
    heading->setFocus();
    QTest::keyClick(heading, Qt::Key_End);
    type(heading, QStringLiteral(" (черновик)"));
    setNumber(find<QSpinBox>(w, "score1"), 9);
    type(find<QPlainTextEdit>(w, "questionText"), QStringLiteral(" ещё"));
    click(w, "duplicateQuestion");
    auto *results = find<QAbstractItemView>(w, "resultList");
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualRect(results->model()->index(0, 0)).center());
    click(w, "removeResult");
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fixtures::readFile(copy) != original);
    QAction *undo = w.findChild<QAction *>(QStringLiteral("actionUndo"));
    for (int i = 0; i < 50 && undo->isEnabled(); ++i)
        QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!undo->isEnabled());
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(h.told.isEmpty());
    QCOMPARE(fixtures::readFile(copy), original);
}

void WindowTest::keyboardOnly()
{
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    // The text box stays the same widget when another question is shown, so the pointer is used
    // for both questions.
    QPlainTextEdit *text = find<QPlainTextEdit>(w, "questionText");
    type(text, QStringLiteral("Первый"));
    // Tab leaves a text box (it does not type a tab) for the answer count.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(text->toPlainText(), QStringLiteral("Первый"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(find<QSpinBox>(w, "answerCount")));
    // The key is sent to whatever has the focus, here the answer count, which shows that the
    // shortcut works from a field other than the text box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);  // add a question
    QCOMPARE(w.shownQuestion(), 1);
    type(text, QStringLiteral("Второй"));
    QTest::keyClick(text, Qt::Key_Up, Qt::AltModifier);  // move it up
    QCOMPARE(questionTexts(w.document().content()), QStringList({QStringLiteral("Второй"), QStringLiteral("Первый")}));
    // The shown question is the one just moved to the top, so the copy follows it at index 1 and
    // "Первый" slides to the end.
    QTest::keyClick(text, Qt::Key_D, Qt::ControlModifier);  // duplicate
    QCOMPARE(questionTexts(w.document().content()),
             QStringList({QStringLiteral("Второй"), QStringLiteral("Второй"), QStringLiteral("Первый")}));
    QTest::keyClick(text, Qt::Key_R, Qt::ControlModifier);  // add a result
    QCOMPARE(w.shownResult(), 0);
    QPlainTextEdit *result = find<QPlainTextEdit>(w, "resultText");
    type(result, QStringLiteral("Итог"));
    QTest::keyClick(result, Qt::Key_R, Qt::ControlModifier);
    // The second Ctrl+R added an empty result behind the first and showed it. Moved up, it takes
    // place 0 and pushes "Итог" to 1, which the checks below look for; the last one shows that the
    // questions did not move.
    QTest::keyClick(result, Qt::Key_Up, Qt::AltModifier);  // with a result shown, Alt+Up moves the result
    QCOMPARE(w.shownResult(), 0);
    QCOMPARE(resultTextOf(w.document().content().results[1]), std::string("Итог"));
    QCOMPARE(questionTexts(w.document().content()).constFirst(), QStringLiteral("Второй"));
}

void WindowTest::typedTextsStayAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Texts whose spaces fall where a result's text is cut into its stored pieces, a double
    // space among them; typed into every text field the window has.
    const QStringList texts{QStringLiteral("aa bbbbbbb cccccccccc dddd eee"),
                            QStringLiteral("Вы держите равновесие между  работой и отдыхом, так и продолжайте."),
                            QStringLiteral("один два три четыре пять")};
    for (const char *field : {"heading", "questionText", "answer1", "answer2", "resultText"}) {
        for (int t = 0; t < texts.size(); ++t)
            QTest::addRow("%s, text %d", field, t + 1) << QString::fromLatin1(field) << texts[t];
    }
}

void WindowTest::typedTextsStayAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    const bool onResult = field == QLatin1String("resultText");
    // Three results, each typed into in turn: the fault showed from the second one on.
    const int records = onResult ? 3 : 1;
    for (int r = 0; r < records && onResult; ++r)
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    for (int r = 0; r < records; ++r) {
        if (onResult)
            w.showResult(r);
        QWidget *widget = w.findChild<QWidget *>(field);
        QVERIFY(widget);
        type(widget, text);
        auto *line = qobject_cast<QLineEdit *>(widget);
        const QString shown = line ? line->text() : qobject_cast<QPlainTextEdit *>(widget)->toPlainText();
        QCOMPARE(shown, text);
        const TestContent &c = w.document().content();
        const std::string stored = field == QLatin1String("heading")        ? c.header.text
                                   : field == QLatin1String("questionText") ? c.questions[0].text
                                   : field == QLatin1String("answer1")      ? c.questions[0].answer(1)
                                   : field == QLatin1String("answer2")      ? c.questions[0].answer(2)
                                                                            : resultTextOf(c.results[std::size_t(r)]);
        QCOMPARE(QString::fromStdString(stored), text);
    }
}

void WindowTest::refusedCharacters_data()
{
    QTest::addColumn<QString>("field");
    // The result row needs a result to type into. A new test has none, so the field could not take
    // the text otherwise.
    QTest::addColumn<bool>("onResult");
    QTest::newRow("heading") << "heading" << false;
    QTest::newRow("question") << "questionText" << false;
    QTest::newRow("answer") << "answer2" << false;
    QTest::newRow("result") << "resultText" << true;
}

void WindowTest::refusedCharacters()
{
    QFETCH(QString, field);
    QFETCH(bool, onResult);
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    if (onResult)
        w.document().insertResult(0);
    QWidget *widget = w.findChild<QWidget *>(field);
    QVERIFY(widget);
    type(widget, QStringLiteral("от −5 до 5 €"));
    const QString typed = qobject_cast<QLineEdit *>(widget) ? qobject_cast<QLineEdit *>(widget)->text()
                                                           : qobject_cast<QPlainTextEdit *>(widget)->toPlainText();
    QCOMPARE(typed, QStringLiteral("от 5 до 5 €"));  // the euro sign exists in the code page; the minus does not
    const QString message = w.statusBar()->currentMessage();
    QVERIFY2(message.contains(QStringLiteral("«−» (U+2212)")) && message.contains(QStringLiteral("Windows-1251")), qPrintable(message));
    // The same words stand at the place it was typed, just under the field's text cursor (a
    // narrow screen may push them sideways, never away from the field).
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), message);
    QWidget *tip = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    }
    QVERIFY(tip);
    const QRect fieldArea(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QVERIFY2(tip->geometry().top() >= fieldArea.top() && tip->geometry().top() <= fieldArea.bottom() + 30
                 && tip->geometry().left() <= fieldArea.right() && tip->geometry().right() >= fieldArea.left(),
             qPrintable(QStringLiteral("tip at %1,%2; field %3,%4 %5x%6").arg(tip->x()).arg(tip->y()).arg(fieldArea.x())
                            .arg(fieldArea.y()).arg(fieldArea.width()).arg(fieldArea.height())));
    QToolTip::hideText();
    // What reached the document is what the field shows.
    const TestContent &c = w.document().content();
    const std::string stored = field == QLatin1String("heading")        ? c.header.text
                               : field == QLatin1String("questionText") ? c.questions[0].text
                               : field == QLatin1String("answer2")      ? c.questions[0].answers[1]
                                                                        : resultTextOf(c.results[0]);
    QCOMPARE(QString::fromStdString(stored), typed);
}

void WindowTest::refusedPaste()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("α и ω"));
    if (clipboard->text() != QStringLiteral("α и ω"))
        QSKIP("this platform has no clipboard");
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    // Every field refuses such a paste whole: without the characters it lacks, a text could
    // say something else.
    for (const QString &text : {QStringLiteral("α и ω"), QStringLiteral(" минус −5")}) {
        clipboard->setText(text);
        for (const char *name : {"questionText", "resultText", "heading", "answer1"}) {
            if (QLatin1String(name) == QLatin1String("resultText") && w.document().content().results.empty())
                w.document().insertResult(0);
            if (QLatin1String(name) == QLatin1String("resultText"))
                w.showResult(0);
            else
                w.showQuestion(0);
            QWidget *field = w.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(field);
            w.statusBar()->clearMessage();
            field->setFocus();
            if (auto *line = qobject_cast<QLineEdit *>(field)) {
                line->paste();
                QCOMPARE(line->text(), QString());
            } else {
                auto *box = qobject_cast<QPlainTextEdit *>(field);
                box->paste();
                QCOMPARE(box->toPlainText(), QString());
            }
            const QString said = w.statusBar()->currentMessage();
            QVERIFY2(said.contains(text.contains(QChar(0x2212)) ? QStringLiteral("U+2212") : QStringLiteral("U+03B1")), qPrintable(said));
        }
    }
    const TestContent &c = w.document().content();
    QCOMPARE(c.header.text, std::string());
    QCOMPARE(c.questions[0].text, std::string());
    QCOMPARE(c.questions[0].answers[0], std::string());
    QCOMPARE(resultTextOf(c.results[0]), std::string());
}

void WindowTest::undoAndRedoKeys()
{
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    auto *heading = find<QLineEdit>(w, "heading");
    type(heading, QStringLiteral("Сон"));
    setNumber(find<QSpinBox>(w, "score1"), 5);
    click(w, "addQuestion");
    QCOMPARE(w.document().content().questions.size(), std::size_t(2));
    // Ctrl+Z in a field undoes the test's last edit, not the field's own typing.
    heading->setFocus();
    QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.document().content().questions.size(), std::size_t(1));
    QCOMPARE(heading->text(), QStringLiteral("Сон"));
    QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.document().content().questions[0].scores[0], std::int16_t(0));
    QCOMPARE(find<QSpinBox>(w, "score1")->value(), 0);
    QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(heading->text(), QString());
    QVERIFY(!w.document().modified());
    QVERIFY(!w.isWindowModified());
    QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(heading->text(), QStringLiteral("Сон"));
    QVERIFY(w.isWindowModified());
    QTest::keyClick(heading, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(find<QSpinBox>(w, "score1")->value(), 5);
}

void WindowTest::undoMenuNamesEveryStep_data()
{
    // Qt writes the Edit menu's item as its own word and the step's name: the name reads as the
    // object of «Отменить» and «Повторить».
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("step");
    QTest::newRow("heading") << 0 << "правку заголовка";
    QTest::newRow("question text") << 1 << "правку вопроса 2";
    QTest::newRow("answer text") << 2 << "правку ответа 3 вопроса 2";
    QTest::newRow("score") << 3 << "изменение баллов ответа 1 вопроса 3";
    QTest::newRow("answer count") << 4 << "изменение числа ответов вопроса 1";
    QTest::newRow("result text") << 5 << "правку результата 2";
    QTest::newRow("result range") << 6 << "изменение диапазона результата 1";
    QTest::newRow("add a question") << 7 << "добавление вопроса";
    QTest::newRow("copy a question") << 8 << "копию вопроса 3";
    QTest::newRow("remove a question") << 9 << "удаление вопроса 2";
    QTest::newRow("move a question") << 10 << "перемещение вопроса 1";
    QTest::newRow("add a result") << 11 << "добавление результата";
    QTest::newRow("copy a result") << 12 << "копию результата 1";
    QTest::newRow("remove a result") << 13 << "удаление результата 2";
    QTest::newRow("move a result") << 14 << "перемещение результата 2";
}

void WindowTest::undoMenuNamesEveryStep()
{
    QFETCH(int, edit);
    QFETCH(QString, step);
    Harness h;
    EditorWindow w(h.services());
    TestDocument &d = w.document();
    // Three questions and two results to work on.
    d.insertQuestion(1);
    d.insertQuestion(2);
    d.insertResult(0);
    d.insertResult(1);
    switch (edit) {
    case 0: d.setHeading("Сон"); break;
    case 1: d.setQuestionText(1, "Спите ли Вы днем?"); break;
    case 2: d.setAnswerText(1, 3, "Иногда"); break;
    case 3: d.setScore(2, 1, 4); break;
    case 4: d.setAnswerCount(0, 3); break;
    case 5: d.setResultText(1, "Вы высыпаетесь."); break;
    case 6: d.setResultRange(0, 0, 3); break;
    case 7: d.insertQuestion(3); break;
    case 8: d.duplicateQuestion(2); break;
    case 9: d.removeQuestion(1); break;
    case 10: d.moveQuestion(0, 1); break;
    case 11: d.insertResult(2); break;
    case 12: d.duplicateResult(0); break;
    case 13: d.removeResult(1); break;
    case 14: d.moveResult(1, 0); break;
    }
    QAction *undo = w.findChild<QAction *>(QStringLiteral("actionUndo"));
    QAction *redo = w.findChild<QAction *>(QStringLiteral("actionRedo"));
    QVERIFY(undo && redo);
    QCOMPARE(undo->text(), QStringLiteral("&Отменить ") + step);
    undo->trigger();
    QCOMPARE(redo->text(), QStringLiteral("&Повторить ") + step);
}

void WindowTest::closingWithUnsavedChanges()
{
    Harness h;
    QTemporaryDir folder;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.close());  // nothing changed: no question asked
    QVERIFY(h.asked.isEmpty());

    // An accepted close hides the window, so it has to be shown and made active again before the
    // next part.
    QVERIFY(showActive(w));
    w.document().setHeading("Черновик");
    h.choice = SaveChoice::Cancel;
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    // One question for the close that was refused; the earlier close without changes had added
    // none.
    QCOMPARE(h.asked.size(), 1);
    QVERIFY(h.asked.constFirst().contains(QStringLiteral("несохранённые изменения")));

    // «Сохранить» with the file dialog cancelled stays, too.
    h.choice = SaveChoice::Save;
    // No path is queued, so the save dialog counts as cancelled. The test is then still unsaved,
    // and closing would lose it.
    QVERIFY(!w.close());
    h.savePaths = {folder.filePath(QStringLiteral("черновик.tsts"))};
    QVERIFY(w.close());
    QVERIFY(fixtures::readFile(folder.filePath(QStringLiteral("черновик.tsts"))).startsWith(QStringLiteral("Тест: Черновик").toUtf8()));

    QVERIFY(showActive(w));
    w.document().setHeading("Другой");
    h.choice = SaveChoice::Discard;
    QVERIFY(w.close());
    // Discard closes without writing: the file still holds the heading from the save before, not
    // the later one.
    QVERIFY(fixtures::readFile(folder.filePath(QStringLiteral("черновик.tsts"))).startsWith(QStringLiteral("Тест: Черновик").toUtf8()));
}

void WindowTest::recentFiles()
{
    Harness h;
    const QString a = QStringLiteral(SAMPLES_SOURCE_DIR "/son.tsts");
    const QString b = QStringLiteral(SAMPLES_BUILT_DIR "/dengi.tst");
    h.recent = {QStringLiteral("/nowhere/старый.tst")};
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    h.openPath = a;
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.document().path(), a);
    QVERIFY(w.openFile(b));
    QCOMPARE(h.recent, QStringList({b, a, QStringLiteral("/nowhere/старый.tst")}));
    QMenu *menu = find<QMenu>(w, "recentMenu");
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 dengi.tst"));
    menu->actions().at(1)->trigger();
    QCOMPARE(w.document().path(), a);
    QCOMPARE(h.recent.constFirst(), a);
    // A recent file that is gone says so, changes nothing else and leaves the list.
    menu->actions().at(2)->trigger();
    QCOMPARE(w.document().path(), a);
    QCOMPARE(h.told.size(), 1);
    QVERIFY(h.told.constFirst().contains(QStringLiteral("нет такого файла")));
    QCOMPARE(h.recent, QStringList({a, b}));
    QCOMPARE(menu->actions().size(), 2);

    // A name that looks like markup is shown as it is written, in the menu and in its tip.
    QTemporaryDir folder;
    const QString odd = folder.filePath(QStringLiteral("<b>жирный & <img src=x>.tst"));
    QVERIFY(QFile::copy(b, odd));
    QVERIFY(w.openFile(odd));
    QAction *first = menu->actions().at(0);
    QCOMPARE(first->text(), QStringLiteral("&1 <b>жирный && <img src=x>.tst"));
    QTextDocument tip;
    if (Qt::mightBeRichText(first->toolTip()))
        tip.setHtml(first->toolTip());
    else
        tip.setPlainText(first->toolTip());
    QCOMPARE(tip.toPlainText(), odd);

    // A stored list longer than its cap of eight shows eight, and keeps eight once one opens.
    QStringList many;
    for (int i = 0; i < 37; ++i)
        many << QStringLiteral("/nowhere/%1.tst").arg(i);
    h.recent = many;
    EditorWindow fresh(h.services());
    QMenu *freshMenu = find<QMenu>(fresh, "recentMenu");
    QCOMPARE(freshMenu->actions().size(), 8);
    QVERIFY(fresh.openFile(b));
    QCOMPARE(h.recent, QStringList{b} + many.mid(0, 7));
    QCOMPARE(freshMenu->actions().size(), 8);
}

void WindowTest::damagedFileIsReadOnlyUntilConfirmed()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("damaged.tst"));
    const QByteArray bytes = fixtures::toBytes(fixtures::encode({fixtures::record("Проверка", 2)}) + fixtures::damagedRecord()
                                               + fixtures::encode({fixtures::record("Вопрос?", 2, {"Да", "Нет"}, {1, 0})}));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, bytes));
    QVERIFY(w.readOnly());
    QVERIFY(w.windowTitle().contains(QStringLiteral("только чтение")));
    QVERIFY(find<QLineEdit>(w, "heading")->isReadOnly());
    QVERIFY(find<QPlainTextEdit>(w, "questionText")->isReadOnly());
    QVERIFY(!find<QPushButton>(w, "addQuestion")->isEnabled());
    // Fields that take no typing do not look as if they did: they lie on the window's colour.
    const QColor window = QApplication::palette().color(QPalette::Window);
    QCOMPARE(find<QLineEdit>(w, "heading")->palette().color(QPalette::Base), window);
    QCOMPARE(find<QPlainTextEdit>(w, "questionText")->palette().color(QPalette::Base), window);
    QCOMPARE(find<QSpinBox>(w, "score1")->palette().color(QPalette::Base), window);
    QLabel *damage = find<QLabel>(w, "damageText");
    QVERIFY(damage->isVisible());
    QVERIFY2(damage->text().contains(QStringLiteral("• запись 2 (вопрос 1): поле Answer2")), qPrintable(damage->text()));
    QCOMPARE(damage->textFormat(), Qt::PlainText);
    // What can be read is there.
    QCOMPARE(w.document().content().header.text, std::string("Проверка"));
    QCOMPARE(w.document().content().questions[1].text, std::string("Вопрос?"));
    // Typing into the heading changes nothing.
    type(find<QLineEdit>(w, "heading"), QStringLiteral("x"));
    QVERIFY(!w.document().modified());

    h.confirm = false;
    QVERIFY(!w.allowEditing());
    QVERIFY(w.readOnly());
    h.confirm = true;
    click(w, "allowEditing");
    QVERIFY(!w.readOnly());
    QVERIFY(!find<QPushButton>(w, "allowEditing")->isVisible());
    QCOMPARE(find<QLineEdit>(w, "heading")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(find<QSpinBox>(w, "score1")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    find<QLineEdit>(w, "heading")->setFocus();
    QTest::keyClick(find<QLineEdit>(w, "heading"), Qt::Key_End);
    type(find<QLineEdit>(w, "heading"), QStringLiteral("!"));
    QCOMPARE(w.document().content().header.text, std::string("Проверка!"));
    // Saved, the damaged record becomes an empty one; the original stays until then.
    QCOMPARE(fixtures::readFile(path), bytes);
    QVERIFY(w.save());
    const OpenOutcome again = openTestFile(path.toStdString());
    QVERIFY(again.opened && !again.test.damaged);
    QCOMPARE(again.test.content.header.text, std::string("Проверка!"));
}

// A file with a stray byte after the last field of every record: the banner lists the first
// ones and counts the rest, and the window stays the height it was.
void WindowTest::longDamageListIsBounded()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stray.tst"));
    std::vector<mentrix::TstRecord> records{fixtures::record("Проверка", 99)};
    for (int i = 0; i < 99; ++i)
        records.push_back(fixtures::record("Вопрос?", 2, {"Да", "Нет"}, {1, 0}));
    QByteArray bytes = fixtures::toBytes(fixtures::encode(records));
    for (int r = 0; r < 100; ++r)
        bytes[r * 800 + 799] = 'x';
    QVERIFY(fixtures::writeFile(path, bytes));
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    const int height = w.minimumSizeHint().height();
    QVERIFY(w.openFile(path));
    QLabel *damage = find<QLabel>(w, "damageText");
    QVERIFY(damage->isVisible());
    const QStringList lines = damage->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), int(kDamageListed) + 2);  // what the banner says, the records listed, the count
    QCOMPARE(lines.last(), QStringLiteral("• и ещё 80 замечаний о других записях"));
    QVERIFY2(w.minimumSizeHint().height() < height + 250, qPrintable(QString::number(w.minimumSizeHint().height())));
}

void WindowTest::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << "нет.tst" << "нет такого файла";
    QTest::newRow("folder") << "folder.tst" << "это папка, а не файл";
    QTest::newRow("fifo") << "fifo.tst" << "канал";
    QTest::newRow("source with errors") << "bad.tsts" << "строка 3, столбец 1";
}

void WindowTest::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Harness h;
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.tst")));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.tst"))).constData(), 0600), 0);
    QVERIFY(fixtures::writeFile(folder.filePath(QStringLiteral("bad.tsts")), QByteArray("Тест: т\n\nслово\n")));
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    w.document().setHeading("Моя работа");
    h.openPath = folder.filePath(name);
    h.choice = SaveChoice::Discard;
    w.findChild<QAction *>(QStringLiteral("actionOpen"))->trigger();
    QCOMPARE(h.told.size(), 1);
    QVERIFY2(h.told.constFirst().contains(QStringLiteral("«%1»").arg(name)) && h.told.constFirst().contains(expected),
             qPrintable(h.told.constFirst()));
    // The test on screen is kept.
    QCOMPARE(w.document().content().header.text, std::string("Моя работа"));
    QVERIFY(!w.readOnly());
}

void WindowTest::failedSave()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    const QByteArray old = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, old));
    find<QLineEdit>(w, "heading")->setFocus();
    QTest::keyClick(find<QLineEdit>(w, "heading"), Qt::Key_End);
    type(find<QLineEdit>(w, "heading"), QStringLiteral(" и ещё"));
    h.writer = [](const std::string &, std::string_view, std::string *problem, std::string *) {
        *problem = "на диске нет места";
        return false;
    };
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(h.told.size(), 1);
    QCOMPARE(h.told.constFirst(), QStringLiteral("Не удалось сохранить «t.tst»: на диске нет места. Файл на диске остался прежним, правки — в редакторе."));
    QVERIFY(w.document().modified());
    QVERIFY(w.isWindowModified());
    QCOMPARE(fixtures::readFile(path), old);
    QCOMPARE(find<QLineEdit>(w, "heading")->text(), QStringLiteral("Проверка и ещё"));
    // The real writer into a folder that is gone.
    h.writer = systemFileWriter();
    h.savePaths = {folder.filePath(QStringLiteral("gone/t.tst"))};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.told.size(), 2);
    QVERIFY2(h.told.at(1).contains(QStringLiteral("нет такой папки")), qPrintable(h.told.at(1)));
    QCOMPARE(w.document().path(), path);
    // And then the save goes through.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.document().modified());
    QVERIFY(fixtures::readFile(path) != old);
}

// A name with a line break and a mark that turns the writing direction: messages and the
// title show them escaped, whole.
void WindowTest::namesShownReadably()
{
    Harness h;
    QTemporaryDir folder;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    const QString name = QStringLiteral("missing\nname\u202E.tsts");
    auto readable = [](const QString &text) {
        for (const QChar c : text) {
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                return false;
        }
        return true;
    };
    QVERIFY(!w.openFile(folder.filePath(name)));
    QCOMPARE(h.told.size(), 1);
    QVERIFY2(readable(h.told.constFirst()) && h.told.constFirst().contains(QStringLiteral("missing")), qPrintable(h.told.constFirst()));
    const QString path = folder.filePath(name);
    QVERIFY(fixtures::writeFile(path, QByteArray(fixtures::kCleanTestSource)));
    QVERIFY(w.openFile(path));
    QVERIFY2(readable(w.windowTitle()) && w.windowTitle().startsWith(QStringLiteral("missing")), qPrintable(w.windowTitle()));
    QVERIFY2(readable(w.statusBar()->currentMessage()), qPrintable(w.statusBar()->currentMessage()));
    h.writer = [](const std::string &, std::string_view, std::string *problem, std::string *) {
        *problem = "на диске нет места";
        return false;
    };
    w.document().setHeading("Другой");
    QVERIFY(!w.save());
    QCOMPARE(h.told.size(), 2);
    QVERIFY2(readable(h.told.at(1)), qPrintable(h.told.at(1)));
}

// "linkdir/../t.tsts" with linkdir a link to other/sub: the editor edits and saves
// other/t.tsts, the file the system opens, not ./t.tsts beside the link.
void WindowTest::dotDotAfterALink()
{
    Harness h;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other/sub")));
    QVERIFY(QFile::link(QStringLiteral("other/sub"), dir.filePath(QStringLiteral("linkdir"))));
    const QByteArray there = QByteArray(fixtures::kCleanTestSource).replace("Проверка", "Тот, что открывает система");
    const QByteArray here(fixtures::kCleanTestSource);
    QVERIFY(fixtures::writeFile(dir.filePath(QStringLiteral("other/t.tsts")), there));
    QVERIFY(fixtures::writeFile(dir.filePath(QStringLiteral("t.tsts")), here));
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(dir.filePath(QStringLiteral("linkdir/../t.tsts"))));
    QCOMPARE(w.document().content().header.text, std::string("Тот, что открывает система"));
    w.document().setHeading("Правка");
    QVERIFY(w.save());
    QCOMPARE(fixtures::readFile(dir.filePath(QStringLiteral("t.tsts"))), here);
    QCOMPARE(openTestFile(dir.filePath(QStringLiteral("other/t.tsts")).toStdString()).test.content.header.text, std::string("Правка"));
}

// The editor keeps no comments of a source: the first save of an edited one asks first, and
// a «no» leaves the file with its comments.
void WindowTest::commentsAreNotDroppedSilently()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("son.tsts"));
    QVERIFY(QFile::copy(QStringLiteral(SAMPLES_SOURCE_DIR "/son.tsts"), path));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray original = fixtures::readFile(path);
    QVERIFY(original.startsWith('#') || original.contains("\n#"));
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(path));
    // Unchanged, it is written back byte for byte: nothing to ask.
    QVERIFY(w.save());
    QVERIFY(h.asked.isEmpty());
    QCOMPARE(fixtures::readFile(path), original);
    QLineEdit *heading = find<QLineEdit>(w, "heading");
    heading->setFocus();
    QTest::keyClick(heading, Qt::Key_End);
    type(heading, QStringLiteral("!"));
    h.confirm = false;
    QVERIFY(!w.save());
    QCOMPARE(h.asked.size(), 1);
    QVERIFY2(h.asked.constFirst().contains(QStringLiteral("комментарии")), qPrintable(h.asked.constFirst()));
    QCOMPARE(fixtures::readFile(path), original);
    QVERIFY(w.document().modified());
    h.confirm = true;
    QVERIFY(w.save());
    QCOMPARE(h.asked.size(), 2);
    QVERIFY(!fixtures::readFile(path).contains("\n#"));
    type(heading, QStringLiteral("!"));
    QVERIFY(w.save());
    QCOMPARE(h.asked.size(), 2);
}

// A name the command line gave in bytes that are not UTF-8: the editor could only save under
// another name, so it says so and opens nothing, even where a file of that other name exists.
void WindowTest::nameNotInUtf8OpensByItsBytes_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addRow("source") << QStringLiteral(".tsts");
    QTest::addRow("test file") << QStringLiteral(".tst");
}

// A name in Windows-1251 given on the command line: the file with those bytes opens, its name
// shown readably, and a save writes back to it, never to the file whose name the toolkit's
// lossy path spells (with U+FFFD in place of each letter), which exists here too.
void WindowTest::nameNotInUtf8OpensByItsBytes()
{
    QFETCH(QString, extension);
    Harness h;
    QTemporaryDir folder;
    const QByteArray rawName = QByteArray("\xd2\xe5\xf1\xf2") + extension.toLatin1();  // "Тест"
    const QByteArray native = QFile::encodeName(folder.path()) + '/' + rawName;
    const QString lossy = folder.filePath(QString::fromLocal8Bit(rawName));
    const bool source = extension == QLatin1String(".tsts");
    const QByteArray mine = source ? QByteArray(fixtures::kCleanTestSource) : fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    const QByteArray decoy = QByteArray(mine).replace("Проверка", "Другой");
    QVERIFY(fixtures::writeFile(lossy, decoy));
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, mine.constData(), size_t(mine.size())), ssize_t(mine.size()));
    ::close(fd);
    // The temporary folder cannot remove a name that is not UTF-8 itself.
    const auto removeFile = qScopeGuard([&] { ::unlink(native.constData()); });

    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openGivenFile(lossy, rawName));
    QVERIFY2(h.told.isEmpty(), qPrintable(h.told.join(QLatin1Char('\n'))));
    QCOMPARE(find<QLineEdit>(w, "heading")->text(), QStringLiteral("Проверка"));
    QVERIFY2(w.windowTitle().startsWith(QStringLiteral("Тест") + extension), qPrintable(w.windowTitle()));
    QVERIFY(h.recent.isEmpty());  // its path, which does not hold the name's bytes, would open another file

    w.document().setHeading(std::string("Проверка и ещё"));
    QVERIFY(w.save());
    QVERIFY(h.told.isEmpty());
    const OpenOutcome reread = openTestFile(native.toStdString());
    QVERIFY(reread.opened);
    QCOMPARE(reread.test.content.header.text, std::string("Проверка и ещё"));
    QCOMPARE(fixtures::readFile(lossy), decoy);
    // The file of those bytes and the other one, by the bytes of their names: no third, no leftover.
    QByteArrayList names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder.path()).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (QByteArrayList{rawName, QFile::encodeName(QFileInfo(lossy).fileName())}));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Тест") + extension)));
}

void WindowTest::fileChangedOnDisk_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("edited");  // whether the author had typed before
    for (const char *change : {"append", "replace", "remove", "second editor"}) {
        QTest::addRow("%s, no edit", change) << QString::fromLatin1(change) << false;
        QTest::addRow("%s, edited", change) << QString::fromLatin1(change) << true;
    }
}

// Another program writes, replaces or removes the open file: the bar says so at once, a save
// asks before it writes over that, and a «no» leaves the file as the other program left it
// with the test still open in the editor.
void WindowTest::fileChangedOnDisk()
{
    QFETCH(QString, change);
    QFETCH(bool, edited);
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("son.tsts"));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, QByteArray(fixtures::kCleanTestSource)));
    QLineEdit *heading = find<QLineEdit>(w, "heading");
    if (edited) {
        heading->setFocus();
        QTest::keyClick(heading, Qt::Key_End);
        type(heading, QStringLiteral(" и ещё"));
    }
    QWidget *bar = find<QWidget>(w, "diskChangeBar");
    QVERIFY(bar && !bar->isVisible());
    const QByteArray other = QByteArray(fixtures::kCleanTestSource).replace("Проверка", "Чужой тест");
    if (change == QLatin1String("append")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write("# дописано другой программой\n") > 0);
    } else if (change == QLatin1String("replace")) {
        QVERIFY(fixtures::writeFile(folder.filePath(QStringLiteral("other.tsts")), other));
        QVERIFY(::rename(qPrintable(folder.filePath(QStringLiteral("other.tsts"))), qPrintable(path)) == 0);
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(path));
    } else {
        Harness h2;
        EditorWindow second(h2.services());
        QVERIFY(second.openFile(path));
        second.document().setHeading("Чужой тест");
        QVERIFY(second.save());
    }
    const bool removed = change == QLatin1String("remove");
    const QByteArray onDisk = removed ? QByteArray() : fixtures::readFile(path);
    QTRY_VERIFY(bar->isVisible());
    const QString said = find<QLabel>(w, "diskChangeText")->text();
    QVERIFY2(said.startsWith(removed ? QStringLiteral("Файл удалён или переименован другой программой")
                                     : QStringLiteral("Файл изменён другой программой")),
             qPrintable(said));
    QCOMPARE(find<QPushButton>(w, "reloadFromDisk")->isVisible(), !removed);
    QVERIFY(find<QPushButton>(w, "keepMine")->isVisible());

    h.confirm = false;
    const TestContent mine = w.document().content();
    QVERIFY(!w.save());
    QCOMPARE(h.asked.size(), 1);
    QVERIFY2(h.asked.constFirst().contains(removed ? QStringLiteral("удалён или переименован") : QStringLiteral("изменён другой программой")),
             qPrintable(h.asked.constFirst()));
    QCOMPARE(QFileInfo::exists(path), !removed);
    if (!removed)
        QCOMPARE(fixtures::readFile(path), onDisk);
    QCOMPARE(w.document().path(), path);
    QCOMPARE(w.document().content(), mine);
    QCOMPARE(w.document().modified(), edited);
    QVERIFY(h.told.isEmpty());

    // Asked and agreed, the editor's version goes to disk, and the bar goes.
    h.confirm = true;
    QVERIFY(w.save());
    QCOMPARE(h.asked.size(), 2);
    const OpenOutcome saved = openTestFile(path.toStdString());
    QVERIFY(saved.opened);
    QCOMPARE(saved.test.content, mine);
    QVERIFY(!bar->isVisible());
    // Its own save is no change: the next one asks nothing.
    w.checkDisk();
    QVERIFY(!bar->isVisible());
    QVERIFY(w.save());
    QCOMPARE(h.asked.size(), 2);
}

void WindowTest::reloadOrKeepMine()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("son.tsts"));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, QByteArray(fixtures::kCleanTestSource)));
    QLineEdit *heading = find<QLineEdit>(w, "heading");
    QWidget *bar = find<QWidget>(w, "diskChangeBar");
    w.document().setHeading("Моя правка");
    QVERIFY(fixtures::writeFile(path, QByteArray(fixtures::kCleanTestSource).replace("Проверка", "Чужой тест")));
    QTRY_VERIFY(bar->isVisible());
    // Loading again asks first, since the edits in the editor would go; «no» keeps them.
    h.confirm = false;
    click(w, "reloadFromDisk");
    QCOMPARE(h.asked.size(), 1);
    QCOMPARE(heading->text(), QStringLiteral("Моя правка"));
    h.confirm = true;
    click(w, "reloadFromDisk");
    QCOMPARE(h.asked.size(), 2);
    QCOMPARE(heading->text(), QStringLiteral("Чужой тест"));
    QVERIFY(!w.document().modified());
    QVERIFY(!bar->isVisible());

    // Kept: the author's version is written over that change without another question, and
    // a later change shows again.
    w.document().setHeading("Моя правка");
    QVERIFY(fixtures::writeFile(path, QByteArray(fixtures::kCleanTestSource).replace("Проверка", "Третий")));
    QTRY_VERIFY(bar->isVisible());
    click(w, "keepMine");
    QVERIFY(!bar->isVisible());
    w.checkDisk();
    QVERIFY(!bar->isVisible());
    QVERIFY(w.save());
    QCOMPARE(h.asked.size(), 2);
    QCOMPARE(openTestFile(path.toStdString()).test.content.header.text, std::string("Моя правка"));
    QVERIFY(fixtures::writeFile(path, QByteArray(fixtures::kCleanTestSource)));
    QTRY_VERIFY(bar->isVisible());
}

void WindowTest::saveOnAFullDisk()
{
    Harness h;
    QTemporaryDir disk, elsewhere;
    QString why;
    if (!scratch::mount(disk.path(), 16, &why))
        QSKIP(qPrintable(why));
    const QString path = disk.filePath(QStringLiteral("t.tst"));
    const QByteArray old = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, old));
    // Twenty long questions: more than the disk has room for.
    for (int i = 0; i < 20; ++i) {
        click(w, "addQuestion");
        w.document().setQuestionText(w.shownQuestion(), std::string(700, 'x'));
    }
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    const QByteArray after = fixtures::readFile(path);
    const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
    scratch::unmount(disk.path());
    QCOMPARE(h.told.size(), 1);
    QVERIFY2(h.told.constFirst().startsWith(QStringLiteral("Не удалось сохранить «t.tst»: не удалось записать: на диске нет места.")),
             qPrintable(h.told.constFirst()));
    QVERIFY(h.told.constFirst().endsWith(QStringLiteral("Файл на диске остался прежним, правки — в редакторе.")));
    QCOMPARE(after, old);
    QCOMPARE(left, QStringList{QStringLiteral("t.tst")});
    // Nothing is lost: the edits are still there and go elsewhere whole.
    QVERIFY(w.document().modified());
    QCOMPARE(w.document().content().questions.size(), std::size_t(22));
    const QString other = elsewhere.filePath(QStringLiteral("t.tst"));
    h.savePaths = {other};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.told.size(), 1);
    QVERIFY(!w.document().modified());
    const OpenOutcome saved = openTestFile(other.toStdString());
    QVERIFY(saved.opened && saved.test.content == w.document().content());
}

// Memory that runs out while a file opens or a test is saved: a message, the test in the
// editor as it was, nothing written.
void WindowTest::outOfMemory()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    const QByteArray old = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, old));
    w.document().setHeading(std::string("Проверка и ещё"));
    const TestContent mine = w.document().content();
    h.writer = [](const std::string &, std::string_view, std::string *, std::string *) -> bool { throw std::bad_alloc(); };
    QVERIFY(!w.save());
    QCOMPARE(h.told.size(), 1);
    QCOMPARE(h.told.constFirst(), QStringLiteral("Не удалось сохранить «t.tst»: не хватает памяти. Файл на диске остался прежним, правки — в редакторе."));
    QCOMPARE(fixtures::readFile(path), old);
    QVERIFY(w.document().modified());
    QCOMPARE(w.document().content(), mine);

#if defined(__SANITIZE_ADDRESS__) || defined(EDITOR_SANITIZED)
    QSKIP("an address space limit does not go with the address sanitizer's shadow memory");
#endif
    // A file of 512 MB (sparse: it takes no room on the disk) opened with the address space
    // limited to 128 MB more than the process has.
    const QString big = folder.filePath(QStringLiteral("big.tst"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(512) << 20));
    }
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    const qint64 pages = statm.readAll().split(' ').constFirst().toLongLong();
    QVERIFY(pages > 0);
    rlimit previous{};
    ::getrlimit(RLIMIT_AS, &previous);
    const rlimit limited{rlim_t(pages * ::sysconf(_SC_PAGESIZE) + (qint64(128) << 20)), previous.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_AS, &limited) == 0);
    const bool opened = w.openFile(big);
    ::setrlimit(RLIMIT_AS, &previous);
    QVERIFY(!opened);
    QCOMPARE(h.told.size(), 2);
    QCOMPARE(h.told.at(1), QStringLiteral("Не хватает памяти, чтобы открыть «big.tst». Открытый в редакторе тест остался прежним."));
    QCOMPARE(w.document().path(), path);
    QCOMPARE(w.document().content(), mine);
    QVERIFY(w.document().modified());
}

void WindowTest::saveFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("limit");  // for "file size limit": the bytes a write may reach
    // The new file is five records of 800 bytes: a write that stops at every 200th byte of it.
    for (int limit = 0; limit < 4000; limit += 200)
        QTest::addRow("writes stop at byte %d", limit) << "file size limit" << limit;
    QTest::newRow("writes stop one byte short") << "file size limit" << 3999;
    QTest::newRow("full disk (ENOSPC)") << "full disk" << 0;
    QTest::newRow("read-only disk (EROFS)") << "read-only disk" << 0;
    QTest::newRow("folder not writable (EACCES)") << "no permission" << 0;
    QTest::newRow("changed on disk, author says no") << "changed on disk" << 0;
    QTest::newRow("file protected from writing, author says no") << "protected" << 0;
}

// A save that fails or is refused, with the real writer: the file on disk stays byte for byte
// as it was (or as another program left it, when the author said not to write over that), no
// temporary file is left, and the test is still open in the editor, unsaved; once the fault
// is gone the same save goes through.
void WindowTest::saveFaults()
{
    QFETCH(QString, fault);
    QFETCH(int, limit);
    Harness h;
    QTemporaryDir folder;
    const QString where = folder.path();
    if (fault == QLatin1String("full disk") || fault == QLatin1String("read-only disk")) {
        QString why;
        if (!scratch::mount(folder.path(), fault == QLatin1String("full disk") ? 8 : 64, &why))
            QSKIP(qPrintable(why));
    }
    const QString path = QDir(where).filePath(QStringLiteral("t.tst"));
    // The old file; the new one has a longer heading, so that a file written part way or in
    // place would show.
    QByteArray old = fixtures::toBytes(fixtures::encode(fixtures::cleanTest()));
    QVERIFY(fixtures::writeFile(path, old));
    if (fault == QLatin1String("read-only disk")) {
        QString why;
        QVERIFY2(scratch::makeReadOnly(folder.path(), &why), qPrintable(why));
    }
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(path));
    w.document().setHeading(std::string("Проверка и ещё"));
    if (fault == QLatin1String("full disk")) {
        for (int i = 0; i < 12; ++i) {
            click(w, "addQuestion");
            w.document().setQuestionText(w.shownQuestion(), std::string(700, 'x'));
        }
    }
    const TestContent mine = w.document().content();
    if (fault == QLatin1String("changed on disk")) {
        old = QByteArray(old).replace("Проверка", "Чужая правка");
        QVERIFY(fixtures::writeFile(path, old));
        h.confirm = false;
    }
    if (fault == QLatin1String("protected")) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        h.confirm = false;
    }
    const QStringList before = QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    bool saved = true;
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        if (fault == QLatin1String("file size limit")) {
            const rlimit limited{rlim_t(limit), previous.rlim_max};
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
        }
        if (fault == QLatin1String("no permission"))
            QVERIFY(::chmod(QFile::encodeName(where).constData(), 0555) == 0);
        {
            const scratch::AsOrdinaryUser ordinary;
            saved = w.save();
        }
        ::setrlimit(RLIMIT_FSIZE, &previous);
        if (fault == QLatin1String("no permission"))
            ::chmod(QFile::encodeName(where).constData(), 0700);
    }
    const QByteArray after = fixtures::readFile(path);
    const QStringList left = QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (fault == QLatin1String("read-only disk") || fault == QLatin1String("full disk"))
        scratch::unmount(folder.path());
    QVERIFY(!saved);
    QCOMPARE(after, old);
    QCOMPARE(left, before);
    QVERIFY(w.document().modified());
    QCOMPARE(w.document().path(), path);
    QCOMPARE(w.document().content(), mine);
    QCOMPARE(find<QLineEdit>(w, "heading")->text(), QStringLiteral("Проверка и ещё"));
    const QString expected = fault == QLatin1String("file size limit")  ? QStringLiteral("файл превысил допустимый размер")
                             : fault == QLatin1String("full disk")      ? QStringLiteral("на диске нет места")
                             : fault == QLatin1String("read-only disk") ? QStringLiteral("только для чтения")
                             : fault == QLatin1String("no permission")  ? QStringLiteral("доступ")
                                                                        : QString();
    if (expected.isEmpty()) {
        QVERIFY(h.told.isEmpty());
        QCOMPARE(h.asked.size(), 1);
        if (fault == QLatin1String("protected"))
            QCOMPARE(h.asked.constFirst(), QStringLiteral("Файл «t.tst» защищён от записи. Всё равно заменить его?"));
    } else {
        QCOMPARE(h.told.size(), 1);
        QVERIFY2(h.told.constFirst().contains(expected) && h.told.constFirst().endsWith(QStringLiteral("Файл на диске остался прежним, правки — в редакторе.")),
                 qPrintable(h.told.constFirst()));
    }
    // Without the fault the same save goes through (the mounted disks are gone by now).
    if (fault == QLatin1String("read-only disk") || fault == QLatin1String("full disk"))
        return;
    h.confirm = true;
    {
        const scratch::AsOrdinaryUser ordinary;
        QVERIFY(w.save());
    }
    QVERIFY(!w.document().modified());
    const OpenOutcome reread = openTestFile(path.toStdString());
    QVERIFY(reread.opened);
    QCOMPARE(reread.test.content, mine);
}

void WindowTest::ownerNotKept_data()
{
    QTest::addColumn<bool>("otherGroup");  // whether the group is not the saver's either
    QTest::addRow("owner") << false;
    QTest::addRow("owner and group") << true;
}

// The file belongs to another user, and the editor may not give the new one to them: the
// save goes through, and the author is told whose file it now is.
void WindowTest::ownerNotKept()
{
    QFETCH(bool, otherGroup);
    if (::geteuid() != 0)
        QSKIP("only root has a file of another user to write over");
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    QVERIFY(fixtures::writeFile(path, fixtures::toBytes(fixtures::encode(fixtures::cleanTest()))));
    const QByteArray where = QFile::encodeName(path);
    QVERIFY(::chown(where.constData(), 65534, otherGroup ? 65534 : ::getegid()) == 0);
    QVERIFY(::chmod(where.constData(), 0666) == 0);
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(path));
    w.document().setHeading(std::string("Проверка и ещё"));
    {
        const scratch::AsOrdinaryUser ordinary;  // no right to give a file away
        QVERIFY(w.save());
    }
    QVERIFY(!w.document().modified());
    QCOMPARE(h.told.size(), 1);
    const QString expected = otherGroup ? QStringLiteral("владельцем и группой нового файла стали Вы и Ваша группа")
                                        : QStringLiteral("владельцем нового файла стали Вы, а не прежний владелец");
    QVERIFY2(h.told.constFirst().startsWith(QStringLiteral("Тест сохранён в «t.tst», но ")) && h.told.constFirst().contains(expected),
             qPrintable(h.told.constFirst()));
    // With the right to, the owner is kept, and nothing is said.
    w.document().setHeading(std::string("Проверка"));
    QVERIFY(::chown(where.constData(), 65534, 65534) == 0);
    QVERIFY(w.save());
    QCOMPARE(h.told.size(), 1);
    struct stat st {};
    QVERIFY(::stat(where.constData(), &st) == 0);
    QCOMPARE(st.st_uid, uid_t(65534));
}

void WindowTest::playTheTest()
{
    Harness h;
    QTemporaryDir folder;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    // An unsaved test is saved first; declining leaves the player unstarted.
    w.document().setHeading("Сон");
    // The first click is answered with no: the test is not saved and the player is not started.
    // The same click with yes saves under the queued path and goes on to the player.
    h.confirm = false;
    click(w, "runTest");
    QVERIFY(h.played.isEmpty());
    h.confirm = true;
    const QString source = folder.filePath(QStringLiteral("сон.tsts"));
    h.savePaths = {source};
    click(w, "runTest");
    QCOMPARE(h.played.size(), 1);
    // A source is played from a test file built of it, not beside it.
    QVERIFY(h.played.constFirst().endsWith(QStringLiteral("/сон.tst")));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("сон.tst"))));
    std::string built, problem;
    // Builds the test file from the same content independently and compares it with the bytes
    // taken when the player was started.
    QVERIFY(serialise(w.document().content(), FileKind::TestFile, built, &problem));
    QCOMPARE(h.playedBytes, fixtures::toBytes(built));

    // A saved test file is played as it is.
    const QString test = QStringLiteral(SAMPLES_BUILT_DIR "/son.tst");
    QVERIFY(w.openFile(test));
    QTest::keyClick(&w, Qt::Key_F5);
    // F5 does the same as the button. The test file is unchanged since it was opened, so its own
    // path is handed over and no file is built.
    QCOMPARE(h.played.size(), 2);
    QCOMPARE(h.played.at(1), test);
}

// «Сохранить как веб-страницу…» (Ctrl+E): the page carries the very bytes of the test file the
// player would read; a test with errors is refused, as tsttool web refuses it.
void WindowTest::saveAsWebPage()
{
    Harness h;
    QTemporaryDir folder;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    const QString test = QStringLiteral(SAMPLES_BUILT_DIR "/son.tst");
    QVERIFY(w.openFile(test));
    const QString page = folder.filePath(QStringLiteral("сон.html"));
    h.webPaths << page;
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(h.asked.constLast(), QStringLiteral(SAMPLES_BUILT_DIR "/son.html"));
    const QByteArray html = fixtures::readFile(page);
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("default-src 'none'"));
    auto data = [&html](const QByteArray &id) {
        const QByteArray open = "id=\"" + id + "\">";
        const qsizetype start = html.indexOf(open);
        if (start < 0)
            return QByteArray("(none)");
        const qsizetype from = start + open.size();
        return QByteArray::fromBase64(html.mid(from, html.indexOf('<', from) - from));
    };
    QCOMPARE(data("test-file"), fixtures::readFile(test));
    QCOMPARE(data("test-name"), QByteArray("son.tst"));
    QVERIFY(h.told.isEmpty());

    // Cancelled: nothing written.
    QVERIFY(QFile::remove(page));
    w.findChild<QAction *>(QStringLiteral("actionSaveWebPage"))->trigger();
    QVERIFY(!QFileInfo::exists(page));
    QVERIFY(h.told.isEmpty());

    // A question too long for its record is an error of the check: no page, and the author is told.
    w.showQuestion(0);
    find<QPlainTextEdit>(w, "questionText")->setPlainText(QString(800, QChar(0x416)));
    w.checkNow();
    QVERIFY(std::any_of(w.notes().begin(), w.notes().end(), [](const Note &n) { return n.severity == NoteSeverity::Error; }));
    h.webPaths << page;
    w.findChild<QAction *>(QStringLiteral("actionSaveWebPage"))->trigger();
    QVERIFY(!QFileInfo::exists(page));
    QCOMPARE(h.told.size(), 1);
    QVERIFY2(h.told.constFirst().startsWith(QStringLiteral("Веб-страница не сохранена: в тесте есть ошибки")), qPrintable(h.told.constFirst()));
    QCOMPARE(h.webPaths.size(), 1);  // refused before asking where
}

// A second «Пройти тест» leaves the first player's test file where it is; each goes when its
// own player ends.
void WindowTest::eachPlayHasItsOwnFile()
{
    Harness h;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("сон.tsts"));
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, source, QByteArray(fixtures::kCleanTestSource)));
    QVERIFY(w.runTest());
    QVERIFY(w.runTest());
    QCOMPARE(h.played.size(), 2);
    const QString first = h.played.at(0), second = h.played.at(1);
    QVERIFY(QFileInfo(first).absolutePath() != QFileInfo(second).absolutePath());
    QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(second));
    h.ended << 1;
    QTRY_VERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(QFileInfo(first).absolutePath()));
    QVERIFY(QFileInfo::exists(second));
    h.ended << 2;
    QTRY_VERIFY(!QFileInfo::exists(second));
}

void WindowTest::findingsLeadToTheirFields()
{
    Harness h;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    auto records = fixtures::cleanTest();
    records[2].answers[1].clear();
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, path, fixtures::toBytes(fixtures::encode(records))));
    w.updateNow();
    QCOMPARE(w.notes().size(), std::size_t(1));
    // The finding stands beside its field once that question is shown.
    QVERIFY(!find<QLabel>(w, "answerNote2")->isVisible());
    QListWidget *panel = find<QListWidget>(w, "diagnostics");
    QCOMPARE(panel->count(), 1);
    QListWidgetItem *item = panel->item(0);
    QVERIFY(item->text().contains(QStringLiteral("вопрос 2, ответ 2: пустой")));
    QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(item).center());
    QCOMPARE(w.shownQuestion(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(find<QLineEdit>(w, "answer2")));
    QLabel *note = find<QLabel>(w, "answerNote2");
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("пустой")));
    QVERIFY(!find<QLabel>(w, "answerNote1")->isVisible());

    // Typing the answer clears it after the pause, not on the keystroke.
    w.setCheckDelay(50);
    type(find<QLineEdit>(w, "answer2"), QStringLiteral("Иногда"));
    QCOMPARE(w.notes().size(), std::size_t(1));
    QTRY_COMPARE(w.notes().size(), std::size_t(0));
    QVERIFY(!note->isVisible());
    QVERIFY(panel->item(0)->text().contains(QStringLiteral("Замечаний нет")));
}

void WindowTest::countersAndPreviewFollowTheSelection()
{
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(QStringLiteral(SAMPLES_BUILT_DIR "/son.tst")));
    w.showQuestion(1);
    w.updateNow();
    const Record &q = w.document().content().questions[1];
    QCOMPARE(find<QLabel>(w, "questionBytes")->text(), QStringLiteral("%1 из 780 байт записи").arg(textBytes(q)));
    QuestionPreview reference;
    QString title;
    const QImage expected = reference.render(w.document().content().header.text, q, &title);
    QCOMPARE(find<QLabel>(w, "previewImage")->pixmap().toImage(), expected);
    QCOMPARE(find<QLabel>(w, "previewTitle")->text(), title);
    // The title bar spans the window under it, at any scale.
    QCOMPARE(find<QLabel>(w, "previewTitle")->width(), qRound(expected.width() / expected.devicePixelRatio()));
    // A character typed counts at once, before the check runs.
    const std::size_t before = textBytes(q);
    type(find<QLineEdit>(w, "answer1"), QStringLiteral("ё"));
    QCOMPARE(find<QLabel>(w, "questionBytes")->text(), QStringLiteral("%1 из 780 байт записи").arg(before + 1));
}

// The rows of a long list are made when shown, not one for every record: a test of 100,000
// results opens having asked for the texts of about a screenful of rows; a result duplicated
// near the top numbers the rows after it anew and the rows read so, to a screen reader too;
// an edited result's row is drawn again, a moved one reads its new place; a finding's mark
// redraws its row alone; a number typed in the list finds its row without making the rows
// before it, and letters, which no row begins with, find none.
void WindowTest::longListsMakeTheRowsTheyShow()
{
    constexpr int kResults = 100000;
    std::vector<mentrix::TstRecord> records = fixtures::cleanTest();
    records.resize(3);
    for (int i = 1; i <= kResults; ++i)
        records.push_back(result(0, 4, {"Итог", std::to_string(i) + ".", "", ""}));
    QTemporaryDir folder;
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(openWritten(w, folder.filePath(QStringLiteral("long.tst")), fixtures::toBytes(fixtures::encode(records))));
    // A test this large is checked on the check's thread; until its findings come the panel
    // says that the check runs. Then the first findings are listed and a last row counts the
    // rest, none of which a click leads to.
    auto *findings = find<QListWidget>(w, "diagnostics");
    QVERIFY(w.checkRunning());
    QCOMPARE(findings->count(), 1);
    QCOMPARE(findings->item(0)->text(), QStringLiteral("Идёт проверка теста…"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.checkRunning(), 60000);
    QVERIFY(w.notes().size() > FindingsPanel::kNotesListed);
    QCOMPARE(findings->count(), int(FindingsPanel::kNotesListed) + 1);
    QCOMPARE(findings->item(findings->count() - 1)->text(),
             QStringLiteral("Не показано замечаний: %1. Они появятся здесь, когда будут исправлены те, что выше; "
                            "все сразу перечислит команда tsttool check.")
                 .arg(w.notes().size() - FindingsPanel::kNotesListed));
    QCOMPARE(findings->item(findings->count() - 1)->data(Qt::UserRole).toInt(), -1);
    w.showResult(1);
    QCoreApplication::processEvents();
    auto *view = find<QListView>(w, "resultList");
    auto *rows = qobject_cast<RowModel *>(view->model());
    QVERIFY(rows);
    QCOMPARE(rows->rowCount(), kResults);
    const int onScreen = view->indexAt(QPoint(4, view->viewport()->height() - 1)).row() + 1;
    QVERIFY2(onScreen > 1 && onScreen < 100, qPrintable(QString::number(onScreen)));
    QVERIFY2(rows->textsMade() < kResults / 100, qPrintable(QStringLiteral("%1 texts for %2 rows on screen").arg(rows->textsMade()).arg(onScreen)));
    std::int64_t made = rows->textsMade();
    view->viewport()->repaint();
    QVERIFY2(rows->textsMade() - made <= onScreen + 1, qPrintable(QStringLiteral("%1 texts for %2 rows on screen").arg(rows->textsMade() - made).arg(onScreen)));

    click(w, "duplicateResult");
    QCOMPARE(w.shownResult(), 2);
    QCOMPARE(rows->rowCount(), kResults + 1);
    made = rows->textsMade();
    QCoreApplication::processEvents();
    QVERIFY2(rows->textsMade() - made <= 4 * (onScreen + 1), qPrintable(QString::number(rows->textsMade() - made)));
    // The copy after the second result, then the rows after it one number on.
    auto line = [&](int row) { return rows->index(row).data().toString(); };
    QCOMPARE(line(1), QStringLiteral("2. от 0 до 3: Итог 2."));
    QCOMPARE(line(2), QStringLiteral("3. от 0 до 3: Итог 2."));
    for (int row = 3; row < onScreen; ++row)
        QCOMPARE(line(row), QStringLiteral("%1. от 0 до 3: Итог %2.").arg(row + 1).arg(row));
    QCOMPARE(line(kResults), QStringLiteral("%1. от 0 до 3: Итог %2.").arg(kResults + 1).arg(kResults));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    QVERIFY(face && face->child(onScreen - 1));
    QCOMPARE(face->child(onScreen - 1)->text(QAccessible::Name), line(onScreen - 1));

    auto *text = find<QPlainTextEdit>(w, "resultText");
    text->moveCursor(QTextCursor::End);
    type(text, QStringLiteral(" Копия."));
    made = rows->textsMade();
    QCoreApplication::processEvents();
    QVERIFY(rows->textsMade() > made);
    QCOMPARE(line(2), QStringLiteral("3. от 0 до 3: Итог 2. Копия."));
    click(w, "moveResultUp");
    QCOMPARE(line(1), QStringLiteral("2. от 0 до 3: Итог 2. Копия."));
    QCOMPARE(line(2), QStringLiteral("3. от 0 до 3: Итог 2."));

    // Every result but the last is never shown (a warning); one given a text over the budget
    // has an error too, and the check redraws its row alone.
    w.showResult(5);
    w.updateNow();
    QCOMPARE(rows->index(5).data(kMarkRole).toInt(), 1);
    QCOMPARE(rows->index(kResults).data(kMarkRole).toInt(), 0);
    QCOMPARE(rows->index(kResults).data(Qt::DecorationRole), QVariant(TotalsStrip::resultColour(kResults)));
    QSignalSpy redrawn(rows, &QAbstractItemModel::dataChanged);
    text->moveCursor(QTextCursor::End);
    text->insertPlainText(QString(800, QLatin1Char('x')));
    w.updateNow();
    QVERIFY(line(5).startsWith(QStringLiteral("6. от 0 до 3: Итог 5.xxx")));
    QCOMPARE(rows->index(5).data(kMarkRole).toInt(), 2);
    QCOMPARE(rows->index(5).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
             w.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16).toImage());
    QVERIFY(!redrawn.isEmpty());
    for (const QList<QVariant> &change : std::as_const(redrawn))
        QCOMPARE(std::pair(change[0].toModelIndex().row(), change[1].toModelIndex().row()), std::pair(5, 5));

    view->setFocus();
    made = rows->textsMade();
    type(view, QStringLiteral("ф"));
    QCOMPARE(w.shownResult(), 5);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    type(view, QStringLiteral("12345"));
    QCOMPARE(w.shownResult(), 12344);
    QCOMPARE(line(12344), QStringLiteral("12345. от 0 до 3: Итог 12344."));
    QVERIFY2(rows->textsMade() - made < 1000, qPrintable(QString::number(rows->textsMade() - made)));
}

void WindowTest::everyControlHasAnAccessibleName()
{
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(QStringLiteral(SAMPLES_SOURCE_DIR "/son.tsts")));
    // Shows a result, so that the result's controls are looked at in use and not as an empty page.
    w.showResult(0);
    QStringList unnamed;
    int checked = 0;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        // Labels and the totals strip are included whatever their focus policy, since a screen
        // reader has to be able to name them as well.
        const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(widget) != nullptr
                             || widget->objectName() == QLatin1String("totalsStrip");
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Asks Qt's accessibility layer what a screen reader would be told. A control without an
        // interface counts as unnamed, and so does a name made of spaces.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        ++checked;
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    // Guards against a loop that passes because its filter let hardly anything through.
    QVERIFY(checked > 40);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    for (QAction *action : w.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
    }
}

void WindowTest::fileDialogsSpeakRussian()
{
    // Qt's own dialogs are in Russian as the program is: the translations that every program
    // loads at its start, and Qt's widget file dialog (the one a desktop without its own uses).
    QVERIFY2(look::installQtTranslations(), "Qt's Russian translations (qtbase_ru) are installed");
    QTemporaryDir folder;
    // The dialog keeps its history in the user's settings when it closes: here, in the case's folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QFileDialog dialog(nullptr, QStringLiteral("Открыть тест"), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Открыть"));
    auto *fileName = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    QVERIFY(fileName);
    QCOMPARE(fileName->text().remove(QLatin1Char('&')), QStringLiteral("Имя файла:"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Сохранить"));
}

void WindowTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter);
}

void WindowTest::enterPressesTheFocusedButton()
{
    // As in every window of the programs (the editor's main installs it, as the others' do).
    QFETCH(int, key);
    look::prepareApplication(QStringLiteral("mentrix12-editor"));
    Harness h;
    EditorWindow w(h.services());
    QVERIFY(showActive(w));
    QPushButton *add = find<QPushButton>(w, "addQuestion");
    QVERIFY(add && add->isEnabled());
    const std::size_t before = w.document().content().questions.size();
    add->setFocus();
    QCOMPARE(QApplication::focusWidget(), add);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(add, Qt::Key(key), modifiers);
    QCOMPARE(w.document().content().questions.size(), before + 1);
    // A held key presses it once.
    QTest::sendKeyEvent(QTest::Press, add, Qt::Key(key), QString(), modifiers);
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(add, &repeat);
    QTest::sendKeyEvent(QTest::Release, add, Qt::Key(key), QString(), modifiers);
    QCOMPARE(w.document().content().questions.size(), before + 2);
}

QTEST_MAIN(WindowTest)
#include "tst_editor_window.moc"
