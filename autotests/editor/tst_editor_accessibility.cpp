// The editor's window as a screen reader meets it, through the accessibility interfaces: the
// window is given back after the open dialog; the focus moves through a list, its record's
// fields and the next list without changing what is shown; a list says its current row when
// entered; every finding is read and a change of the findings is announced once; labels that
// carry information expose their text; text fields read what they hold.
#include "editor/EditorWindow.h"
#include "editor/Fields.h"
#include "editor/ScreenReader.h"
#include "editor/TestDocument.h"
#include "EditorFixtures.h"
#include "ToolFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

using namespace editor;

namespace {

EditorServices quietServices()
{
    EditorServices s = EditorServices::quiet();
    s.startPlayer = [](const QString &, QString *) { return qint64(1); };
    return s;
}

template <typename T>
T *find(QWidget &window, const QString &name)
{
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qWarning("no control %s", qPrintable(name));
    return widget;
}

// Types the text key by key; letters outside ASCII go as the key events a keyboard layout
// would send for them (no key code, only the text).
void type(QWidget *field, const QString &text)
{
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

// Shows the window and gives it the keyboard, also on an X server without a window manager.
bool showActive(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// One event as a screen reader would have received it.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    int child;
    QAccessible::Role role;
    QString name;
};

// Every accessibility event the editor raises of itself while the log lives (Qt passes its
// own to a handler only while a screen reader listens).
class EventLog {
public:
    EventLog()
    {
        events().clear();
        setAccessibilityEventSink(&EventLog::record);
    }
    ~EventLog() { setAccessibilityEventSink(nullptr); }
    void clear() { events().clear(); }
    const QList<Heard> &all() const { return events(); }

    // The texts of the notifications the application raised.
    QStringList announcements() const
    {
        QStringList texts;
        for (const Heard &h : events()) {
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
                texts << h.name;
        }
        return texts;
    }
    // The last focus event on the object (its child, or -1 for the object itself); -2 when none.
    int lastFocusChild(QObject *object) const
    {
        for (qsizetype i = events().size() - 1; i >= 0; --i) {
            if (events()[i].type == QAccessible::Focus)
                return events()[i].object == object ? events()[i].child : -2;
        }
        return -2;
    }

private:
    static QList<Heard> &events()
    {
        static QList<Heard> list;
        return list;
    }
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *face = event->accessibleInterface();
        events() << Heard{event->type(), event->object(), event->child(), face ? face->role() : QAccessible::NoRole,
                          face ? face->text(QAccessible::Name) : QString()};
    }
};

// What the middle of the window shows: "q2" for the second question, "r1" for the first result.
QString shown(const EditorWindow &w)
{
    if (w.shownQuestion() >= 0)
        return QStringLiteral("q%1").arg(w.shownQuestion() + 1);
    if (w.shownResult() >= 0)
        return QStringLiteral("r%1").arg(w.shownResult() + 1);
    return QStringLiteral("nothing");
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    // A spin box's line edit stands for the spin box.
    while (focus && (focus->objectName().isEmpty() || focus->objectName().startsWith(QLatin1String("qt_"))))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

// Where the tool tip stands on screen (empty when none is shown).
QRect tipGeometry()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            return top->geometry();
    }
    return QRect();
}

QString sample() { return QStringLiteral(SAMPLES_SOURCE_DIR "/son.tsts"); }

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void openDialogGivesTheWindowBack();
    void tabOrderFollowsTheLists_data();
    void tabOrderFollowsTheLists();
    void listSaysItsCurrentRowWhenEntered_data();
    void listSaysItsCurrentRowWhenEntered();
    void aChangeOfTheFindingsIsAnnouncedOnce();
    void informativeLabelsExposeTheirText_data();
    void informativeLabelsExposeTheirText();
    void refusalTipStays_data();
    void refusalTipStays();
    void textFieldsReadWhatTheyHold_data();
    void textFieldsReadWhatTheyHold();
};

// A modal dialog takes the keyboard; when it closes, the editor's window is the active
// window again, so that a screen reader knows where the user is.
void AccessibilityTest::openDialogGivesTheWindowBack()
{
    EditorServices services = quietServices();
    services.chooseFileToOpen = [](QWidget *parent, const QString &) {
        QDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("Открыть тест"));
        auto *ok = new QPushButton(QStringLiteral("Открыть"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        // The dialog is answered once it has the keyboard, as a person would.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.activateWindow();
            (void)QTest::qWaitForWindowActive(&dialog);  // the key goes to the dialog either way
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        dialog.exec();
        return sample();
    };
    EditorWindow w(std::move(services));
    QVERIFY(showActive(w));
    find<QAction>(w, QStringLiteral("actionOpen"))->trigger();
    QCOMPARE(w.document().path(), sample());
    QTRY_VERIFY(w.isActiveWindow());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&w);
    QVERIFY(face);
    QTRY_VERIFY(face->state().active);
    QVERIFY(QApplication::focusWidget() && w.isAncestorOf(QApplication::focusWidget()));
}

void AccessibilityTest::tabOrderFollowsTheLists_data()
{
    QTest::addColumn<bool>("onResult");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("question, Tab") << false << false;
    QTest::newRow("question, Shift+Tab") << false << true;
    QTest::newRow("result, Tab") << true << false;
    QTest::newRow("result, Shift+Tab") << true << true;
}

// Tab twice around the window from the record's text field: nothing the focus passes changes
// what the middle shows, and the record's fields come right after its list's controls.
void AccessibilityTest::tabOrderFollowsTheLists()
{
    QFETCH(bool, onResult);
    QFETCH(bool, backwards);
    EditorWindow w(quietServices());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(sample()));
    onResult ? w.showResult(1) : w.showQuestion(1);
    const QString before = shown(w);
    QWidget *text = find<QWidget>(w, onResult ? QStringLiteral("resultText") : QStringLiteral("questionText"));
    text->setFocus();
    QCOMPARE(QApplication::focusWidget(), text);
    QStringList stops{focusName()};
    QStringList changed;
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        stops << focusName();
        if (shown(w) != before)
            changed << QStringLiteral("%1 at %2").arg(shown(w), stops.constLast());
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
    // Forwards: the list, its buttons, the record's fields, then the next list.
    if (backwards)
        std::reverse(stops.begin(), stops.end());
    const QString list = onResult ? QStringLiteral("resultList") : QStringLiteral("questionList");
    const QString next = onResult ? QStringLiteral("totalsStrip") : QStringLiteral("resultList");
    const qsizetype from = stops.indexOf(list);
    QVERIFY2(from >= 0, qPrintable(stops.join(QStringLiteral(" "))));
    const qsizetype field = stops.indexOf(text->objectName(), from);
    const qsizetype after = stops.indexOf(next, from);
    QVERIFY2(field > from && after > field, qPrintable(stops.join(QStringLiteral(" "))));
    if (!onResult) {
        // The result's fields are hidden with the question shown; the question's come first.
        QVERIFY2(stops.indexOf(QStringLiteral("answerCount"), from) < after, qPrintable(stops.join(QStringLiteral(" "))));
        QVERIFY2(stops.indexOf(QStringLiteral("score4"), from) < after, qPrintable(stops.join(QStringLiteral(" "))));
    }
}

void AccessibilityTest::listSaysItsCurrentRowWhenEntered_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("onResult");
    QTest::addColumn<int>("row");
    QTest::newRow("questions, a question shown") << "questionList" << false << 1;
    QTest::newRow("results, a result shown") << "resultList" << true << 1;
    QTest::newRow("results, a question shown") << "resultList" << false << 0;
    QTest::newRow("findings") << "diagnostics" << false << 0;
}

// Entered with the keyboard, a list names its current row after itself: the screen reader
// reads that row last, so the user hears which record is current (or which finding).
void AccessibilityTest::listSaysItsCurrentRowWhenEntered()
{
    QFETCH(QString, list);
    QFETCH(bool, onResult);
    QFETCH(int, row);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    auto records = fixtures::cleanTest();
    records[2].answers[1].clear();  // one finding
    QVERIFY(fixtures::writeFile(path, fixtures::toBytes(fixtures::encode(records))));
    EditorWindow w(quietServices());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(path));
    w.updateNow();
    if (list != QLatin1String("diagnostics"))
        onResult ? w.showResult(row) : w.showQuestion(row);
    const QString before = shown(w);
    auto *view = find<QAbstractItemView>(w, list);
    find<QLineEdit>(w, QStringLiteral("heading"))->setFocus();
    EventLog log;
    view->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(log.lastFocusChild(view), row);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    QVERIFY(face && face->child(row));
    const QString text = view->model()->index(row, 0).data().toString();
    QCOMPARE(face->child(row)->text(QAccessible::Name), text);
    if (list == QLatin1String("diagnostics"))
        QVERIFY(text.contains(QStringLiteral("вопрос 2, ответ 2: пустой")));
    QCOMPARE(shown(w), before);
}

void AccessibilityTest::aChangeOfTheFindingsIsAnnouncedOnce()
{
    EditorWindow w(quietServices());
    QVERIFY(showActive(w));
    EventLog log;
    QVERIFY(w.openFile(sample()));
    w.updateNow();
    QVERIFY(w.notes().empty());
    // Opening says the file, not its findings again.
    QCOMPARE(log.announcements(), QStringList());
    // Every result removed: a new finding, said once.
    w.showResult(0);
    while (!w.document().content().results.empty())
        find<QPushButton>(w, QStringLiteral("removeResult"))->click();
    w.updateNow();
    w.updateNow();
    QVERIFY(!w.notes().empty());
    const QStringList said = log.announcements();
    QCOMPARE(said.size(), 1);
    auto *findings = find<QListWidget>(w, QStringLiteral("diagnostics"));
    QVERIFY2(said.constFirst().contains(findings->item(0)->text()), qPrintable(said.constFirst() + QStringLiteral(" / ") + findings->item(0)->text()));
    // Typing that leaves the same findings says nothing.
    log.clear();
    w.showQuestion(0);
    auto *answer = find<QLineEdit>(w, QStringLiteral("answer1"));
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_End);
    QTest::keyClicks(answer, QStringLiteral("a"));
    w.updateNow();
    QCOMPARE(log.announcements(), QStringList());
    // Undone, the findings are gone, and that is said too.
    while (w.document().undoStack()->canUndo())
        w.document().undoStack()->undo();
    w.updateNow();
    QVERIFY(w.notes().empty());
    QCOMPARE(log.announcements(), QStringList{QStringLiteral("Замечаний нет: тест готов к публикации.")});
}

void AccessibilityTest::informativeLabelsExposeTheirText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("onResult");
    QTest::newRow("heading bytes") << "headingBytes" << false;
    QTest::newRow("question bytes") << "questionBytes" << false;
    QTest::newRow("question note") << "questionNote" << false;
    QTest::newRow("answer note") << "answerNote2" << false;
    QTest::newRow("result bytes") << "resultBytes" << true;
    QTest::newRow("result note") << "resultNote" << true;
    QTest::newRow("heading note") << "headingNote" << false;
    QTest::newRow("totals in words") << "totalsSummary" << false;
    QTest::newRow("preview title") << "previewTitle" << false;
}

void AccessibilityTest::informativeLabelsExposeTheirText()
{
    QFETCH(QString, label);
    QFETCH(bool, onResult);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.tst"));
    auto records = fixtures::cleanTest();
    if (label == QLatin1String("headingNote"))
        records[0].text.clear();  // the heading
    records[2].text.clear();        // question 2
    records[2].answers[1].clear();  // its second answer
    for (std::string &piece : records.back().answers) piece.clear();  // the last result's text
    QVERIFY(fixtures::writeFile(path, fixtures::toBytes(fixtures::encode(records))));
    EditorWindow w(quietServices());
    QVERIFY(showActive(w));
    QVERIFY(w.openFile(path));
    onResult ? w.showResult(int(w.document().content().results.size()) - 1) : w.showQuestion(1);
    w.updateNow();
    auto *shownLabel = find<QLabel>(w, label);
    QVERIFY(shownLabel);
    QVERIFY2(!shownLabel->text().isEmpty() && shownLabel->isVisible(), qPrintable(label));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shownLabel);
    QVERIFY(face);
    const QString name = face->text(QAccessible::Name);
    QVERIFY2(name.contains(shownLabel->text()), qPrintable(name + QStringLiteral(" / ") + shownLabel->text()));
}

void AccessibilityTest::refusalTipStays_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("question") << "questionText";
    QTest::newRow("answer") << "answer1";
    QTest::newRow("heading") << "heading";
}

// The words on a refused character stay under the cursor long enough to be read.
void AccessibilityTest::refusalTipStays()
{
    QFETCH(QString, field);
    EditorWindow w(quietServices());
    QVERIFY(showActive(w));
    auto *widget = find<QWidget>(w, field);
    widget->setFocus();
    const QString minus(QChar(0x2212));
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, minus, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, minus, Qt::NoModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QTest::qWait(1200);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), refusalMessage(0x2212));
    // Refused again with the mouse pointer resting where the tip stood: the tip goes
    // elsewhere, for a tip under the pointer vanishes as the pointer leaves the field for it.
    const QRect first = tipGeometry();
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QCursor::setPos(first.center());
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, minus, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, minus, Qt::NoModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(!tipGeometry().contains(QCursor::pos()), qPrintable(QStringLiteral("tip %1,%2 %3x%4, pointer %5,%6")
             .arg(tipGeometry().x()).arg(tipGeometry().y()).arg(tipGeometry().width()).arg(tipGeometry().height())
             .arg(QCursor::pos().x()).arg(QCursor::pos().y())));
    QVERIFY(tipGeometry().intersects(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).adjusted(-60, -60, 60, 60)));
    QToolTip::hideText();
    QCursor::setPos(0, 0);
}

void AccessibilityTest::textFieldsReadWhatTheyHold_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("heading") << "heading";
    QTest::newRow("question") << "questionText";
    QTest::newRow("answer") << "answer1";
    QTest::newRow("result") << "resultText";
}

// A selection is read whole, a field holding text reads no placeholder after it, and a text of
// several lines is read whole when the field is entered.
void AccessibilityTest::textFieldsReadWhatTheyHold()
{
    QFETCH(QString, field);
    EditorWindow w(quietServices());
    QVERIFY(showActive(w));
    if (field == QLatin1String("resultText"))
        w.document().insertResult(0);
    auto *widget = find<QWidget>(w, field);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face && face->textInterface());
    const QString words = QStringLiteral("Около полуночи");
    auto *line = qobject_cast<QLineEdit *>(widget);
    auto *box = qobject_cast<QPlainTextEdit *>(widget);
    widget->setFocus();
    type(widget, words);
    QCOMPARE(line ? line->text() : box->toPlainText(), words);
    QCOMPARE(face->text(QAccessible::Value), words);
    if (line)
        QVERIFY2(!face->text(QAccessible::Description).contains(QStringLiteral("Например")), qPrintable(face->text(QAccessible::Description)));
    // The text is one run of attributes, which a screen reader joins into the line it reads.
    for (int offset = 0; offset < int(words.size()); ++offset) {
        int start = -1, end = -1;
        face->textInterface()->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QStringLiteral("at %1: %2–%3").arg(offset).arg(start).arg(end)));
    }
    // The line under the cursor at the end of the text is all of it.
    int lineStart = -1, lineEnd = -1;
    QCOMPARE(face->textInterface()->textAtOffset(int(words.size()), QAccessible::LineBoundary, &lineStart, &lineEnd), words);
    // Shift+Home selects all of it, and all of it is read.
    QTest::keyClick(widget, Qt::Key_Home, Qt::ShiftModifier);
    int start = -1, end = -1;
    face->textInterface()->selection(0, &start, &end);
    QCOMPARE(face->textInterface()->text(start, end), words);
    if (box) {
        // Two paragraphs, the first long enough to wrap: the field says all of it.
        const QString second = QStringLiteral("Второй абзац.");
        const QString first = QStringLiteral("Слово ").repeated(40).trimmed();
        box->setPlainText(first + QLatin1Char('\n') + second);
        box->clearFocus();
        box->setFocus();
        QCOMPARE(face->text(QAccessible::Value), first + QLatin1Char('\n') + second);
        QVERIFY2(face->text(QAccessible::Description).contains(second), qPrintable(face->text(QAccessible::Description)));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_editor_accessibility.moc"
