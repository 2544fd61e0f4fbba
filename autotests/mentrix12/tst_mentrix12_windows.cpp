// The four windows driven as a user drives them, with the message box, the clock, the drive
// list and the working folder replaced by recorders and fixtures.
#include "player/StartWindow.h"
#include "player/ChooserWindow.h"
#include "player/QuestionWindow.h"
#include "player/ResultWindow.h"
#include "player/Look.h"
#include "player/Notices.h"
#include "player/Player.h"
#include "TstFixtures.h"

#include <QAccessible>
#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unistd.h>

using namespace mentrix;
using fixtures::header;
using fixtures::native;
using fixtures::question;
using fixtures::result;

namespace {

// One call of the showMessage service as the harness recorded it. The fields are filled in this
// order by the braced list in Harness::services(), so a field added in the middle shifts the
// others there.
struct Message {
    QString text;
    MessageKind kind;
    QString over;  // the objectName of the window the box belongs to
};

// The services of one player: what it was told, and what it is given.
class Harness {
public:
    // Makes the temporary folder and points the working folder at it, so a player built on a fresh
    // harness lists that folder. Without the folder the paths below would mean nothing, and a
    // QVERIFY here would leave just the constructor while the test went on; qFatal ends the run.
    // The single drive "/" has no label and contains every absolute path, so the working folder
    // has a drive to belong to until a test sets its own list.
    Harness()
    {
        if (!dir.isValid())
            qFatal("no temporary folder");
        working = dir.path();
        drives = {{QStringLiteral("/"), QString()}};
    }

    // Builds the callbacks that tie a Player to this harness. They capture this, not copies of the
    // values: a change to minute, drives or working is seen by the next call, and the harness has
    // to outlive the player. The tests declare the Harness before the Player for that reason,
    // since locals are destroyed in reverse order.
    PlayerServices services()
    {
        PlayerServices services;
        services.showMessage = [this](QWidget *parent, const QString &text, MessageKind kind) {
            // The entry is stored before the hook below runs, so a hook that looks at messages
            // finds the one being shown. The window's objectName is copied out at once because the
            // window may be gone when the test compares it; a null parent gives an empty string.
            messages.push_back({text, kind, parent ? parent->window()->objectName() : QString()});
            if (duringMessage)
                duringMessage();
        };
        services.clockMinute = [this] { return minute; };
        services.drives = [this] { return drives; };
        services.workingFolder = [this] { return working; };
        // Quitting is only counted. The application goes on running, and a test can look at what
        // became of the windows after the exit button.
        services.quit = [this] { ++quits; };
        return services;
    }

    // The running totals in the order they were told, with their text untouched. The leading
    // character matters to the comparisons: a total of 7 is " 7", a total of minus three is "-3".
    QStringList totals() const
    {
        QStringList totals;
        for (const Message &message : messages) {
            if (message.kind == MessageKind::Total)
                totals << message.text;
        }
        return totals;
    }
    // The problem messages in the order they came, with the window each was shown over. Callers
    // compare the size before they take first(), which must not be called on an empty list.
    QList<Message> problems() const
    {
        QList<Message> problems;
        for (const Message &message : messages) {
            if (message.kind == MessageKind::Problem)
                problems << message;
        }
        return problems;
    }

    // Puts a test file made of these records into the temporary folder and hands back the path
    // from the fixture. The name may include a subfolder, as in "start/other.tst"; the caller
    // makes that subfolder first.
    QString write(const QString &name, const std::vector<TstRecord> &records) const
    {
        return fixtures::writeTest(dir.path(), name, records);
    }

    // Removes the folder and its content when the harness is destroyed. Files whose names are not
    // valid UTF-8 are beyond it, so the tests that make such files and then rely on a tidy folder
    // delete them by their bytes beforehand.
    QTemporaryDir dir;
    // Starts out equal to the path of dir, but is a field of its own: tests of drives and of a
    // file given at start move it to a subfolder while the files are still written relative to
    // dir.
    QString working;
    QList<DriveEntry> drives;
    // Ten lies between 0 and 44, the minutes for which clockPicksTheNotice expects the ordinary
    // notice, so tests that do not care about the clock do not depend on the real time of day.
    int minute = 10;
    int quits = 0;
    QList<Message> messages;
    std::function<void()> duringMessage;
};

// Presses and releases the left button on the widget itself. The events are delivered directly, so
// the slots tied to the click have run when this returns and the callers can ask the player for
// its windows on the next line. A failed QVERIFY in a helper like this marks the test as failed
// but returns from the helper alone; the caller carries on, which is why callers check the window
// they get.
void click(QAbstractButton *button)
{
    // isVisible() is false as well when a parent window is hidden, so a click on a button of a
    // closed window fails here and does not pass unnoticed as an event a user could not have made.
    QVERIFY(button->isVisible());
    // An option button takes clicks on its circle and caption only: aim at the circle.
    const QPoint place = qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, place);
}

// Clicks the item of that name in a list, as the mouse would.
void clickItem(QListWidget *list, const QString &name)
{
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    // Exactly one match is needed: with none, first() below would be called on an empty list, and
    // with two the click could land on the wrong entry.
    QVERIFY2(found.size() == 1, qPrintable(name));
    // The rectangle is in the coordinates of the viewport, the inner widget that receives the
    // mouse, and so the click goes there and not to the list. Nothing scrolls the list first: the
    // entry has to lie in the part that shows, which holds for the few entries these tests make.
    const QRect place = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// Sends a plain click and then a double click at one point, as a hand does: the first makes the
// entry current, the second opens it.
void doubleClickItem(QListWidget *list, const QString &name)
{
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    // Taken before the first event and kept as a point. Opening a folder fills the list anew,
    // after which the item pointers in found can no longer be relied on.
    const QPoint centre = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// The texts of a list from top to bottom. The tests compare the whole result, so they pin down the
// order and the absence of extra entries as well as the entries themselves. In the folder list row
// 0 is the folder's own path and row 1 is "..", if there is a way up.
QStringList items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Every named kind of control below a window, visible ones only, must carry a name for a
// screen reader; returns the names met and, in unnamed, the controls without one.
QStringList accessibleNames(QWidget *window, QStringList &unnamed)
{
    QStringList names;
    // A std::function held by name, because the lambda calls itself for the children of a node. It
    // captures by reference and is used only while this function runs.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            // An invisible node is left out together with everything below it. The question window
            // keeps hidden options, and a screen reader does not come across them.
            if (!child || child->state().invisible)
                continue;
            const QAccessible::Role role = child->role();
            const QString name = child->text(QAccessible::Name);
            // The roles a user stops at or has read out. Nodes with other roles, such as plain
            // containers, may be nameless; they are still walked, since controls can lie beneath
            // them.
            const bool needsName = role == QAccessible::StaticText || role == QAccessible::RadioButton
                || role == QAccessible::PushButton || role == QAccessible::Grouping || role == QAccessible::List
                || role == QAccessible::ComboBox || role == QAccessible::EditableText;
            // A name of spaces alone is as silent as an empty one, so it is trimmed before the
            // check. The name itself goes into names unchanged.
            if (needsName && name.trimmed().isEmpty()) {
                // An accessible node need not stand for a QWidget. The cast then gives null, and
                // "?" is listed so that the count of unnamed controls is still right.
                auto *widget = qobject_cast<QWidget *>(child->object());
                unnamed << (widget ? widget->objectName() : QStringLiteral("?"));
            }
            names << name;
            // Lists and combo boxes are not entered: what they hold are files, folders and drives,
            // whose names come from the disk and not from the window's design.
            if (role != QAccessible::List && role != QAccessible::ComboBox)
                walk(child);
        }
    };
    // The walk starts with the window's children, so the window's own title is not among the
    // names. The list unnamed is added to and not cleared, which lets a test pass one list through
    // several windows and check it once at the end.
    walk(QAccessible::queryAccessibleInterface(window));
    return names;
}

// Opens the chooser from the start window, clicks the file and starts the test.
QuestionWindow *startTest(Player &player, const QString &fileName)
{
    // Safe to repeat: tests call this for a second test while the start window, and sometimes the
    // question window of the first, is still up.
    player.show();
    click(player.startWindow()->chooseButton());
    ChooserWindow *chooser = player.chooserWindow();
    // With no chooser there is no list to click in, and the caller learns of it by the same
    // nullptr that a failed start gives.
    if (!chooser)
        return nullptr;
    clickItem(chooser->fileList(), fileName);
    click(chooser->startButton());
    // Null when the start was refused, so callers check it before use. While a test is already
    // running, this is the window that was open before, now showing the new test.
    return player.questionWindow();
}

// Brings the named window up as a user would: the start window; the chooser from it; the
// question window by starting a one-question test; the result window by answering it.
// nullptr when the window did not come up.
QWidget *openWindow(Harness &harness, Player &player, const QString &window)
{
    // Shown for the other windows too, because startTest() clicks a button on it and click()
    // insists that the button is visible.
    player.show();
    if (window == QLatin1String("Form1"))
        return player.startWindow();
    if (window == QLatin1String("Form2")) {
        player.showChooser();
        return player.chooserWindow();
    }
    // One question with four answers, so that all four options are shown and can be measured. The
    // heading, the question and the captions a to d are the ones geometryAndCaptions_data()
    // expects: a change here has to be made there as well. There are no result records, and the
    // result window then shows the text for a total that no result holds.
    harness.write(QStringLiteral("t.tst"), {header("Заголовок", 1), question("Вопрос первый", 4, {"a", "b", "c", "d"}, {})});
    QuestionWindow *question = startTest(player, QStringLiteral("t.tst"));
    // A null window is returned before the name is looked at, so a failed start is reported as
    // nullptr for the result window too and the button below is not reached through a null
    // pointer.
    if (!question || window == QLatin1String("Form3"))
        return question;
    // The header promises one question, so a single press ends the test. No option is touched; an
    // answer is not needed to go on.
    click(question->nextButton());
    return player.resultWindow();
}

// The caption a user reads on an option button.
QString shown(const QAbstractButton *button)
{
    // A lone '&' in button text marks a mnemonic and a doubled one draws as a single character, so
    // the captions hold doubled ones. Undoubling goes from left to right on a copy: "Tom && Jerry"
    // reads "Tom & Jerry", and "&&&&" reads "&&".
    QString text = button->text();
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

// What a screen reader reads after a control's name when the focus arrives on it.
QString description(QWidget *control)
{
    // Accepts null because the callers pass focusWidget(), which is null when nothing has the
    // focus. The placeholder then differs from the expected text, and the test fails with a
    // readable comparison where it would otherwise crash.
    QAccessibleInterface *node = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return node ? node->text(QAccessible::Description) : QStringLiteral("(no control)");
}

// Which of the options 1 to 4 are shown, as list entries 0 to 3. isVisibleTo() asks whether an
// option would be seen if the frame were, so the answer reflects what was hidden on purpose and
// does not depend on whether the window is on the screen at that moment.
QList<bool> optionsShown(const QuestionWindow *form)
{
    QList<bool> shown;
    for (int k = 1; k <= 4; ++k)
        shown << form->option(k)->isVisibleTo(form->answerFrame());
    return shown;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and calls a
// test once for each row of the slot with the same name and the ending _data. The tests that need
// a player make their own Harness and Player, so windows, messages and files do not carry over
// from one row to the next; what they share is the application object.
class PlayerWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void accessibleNames();
    void screenReaderHearsQuestionsAndResult();
    void screenReaderHearsLongResultOnce();
    void optionsReadWithoutTheFrameCaption();

    void geometryAndCaptions_data();
    void geometryAndCaptions();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void clockPicksTheNotice_data();
    void clockPicksTheNotice();
    void noticesFit_data();
    void noticesFit();
    void messageBox();

    void chooserIsCreatedAndReused();
    void exitClosesEverything();
    void fileListShowsTestFiles();
    void folderList();
    void onlyRealFoldersAreListed();
    void folderNotInUtf8();
    void driveList();
    void driveNotReady();
    void clickingAFileShowsItsHeading();
    void focusAloneChoosesNothing();
    void badEntries_data();
    void badEntries();
    void namesAsBytes_data();
    void namesAsBytes();
    void startWithNothingChosen();
    void cancelKeepsTheChoice();
    void failedStartKeepsTheChooser();
    void fileGivenAtStart_data();
    void fileGivenAtStart();
    void fileGivenAtStartNotInUtf8();

    void flows_data();
    void flows();
    void optionVisibility_data();
    void optionVisibility();
    void hiddenChoiceIsCleared();
    void shownOptionsReachableByKeys_data();
    void shownOptionsReachableByKeys();
    void hintLine_data();
    void hintLine();
    void focusWhenTheWindowOpens();
    void questionWindowReused();
    void closingTheQuestionWindowAbandons();
    void resultWindowReusedAndNoMatchSaid();
    void chooserDuringTest();
    void fileTextsShownPlainly();
    void damagedOrVanishedDuringTest_data();
    void damagedOrVanishedDuringTest();
    void runningTestKeepsItsFile_data();
    void runningTestKeepsItsFile();
};

void PlayerWindowsTest::initTestCase()
{
    // Done once, before the first window is built, so that whatever it sets for the whole
    // application is in force when the colours, fonts and sizes of the windows are compared.
    look::prepareApplication(QStringLiteral("mentrix12"));
}

void PlayerWindowsTest::geometryAndCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // empty: the window's client area
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");  // empty: not checked

    // For a whole window only the size of the rectangle is compared; the position is up to the
    // window manager, and the zeros are fillers.
    QTest::newRow("Form1") << "Form1" << "" << QRect(0, 0, 335, 165) << "Mentrix for Windows v 1.2";
    QTest::newRow("Form1.Label1") << "Form1" << "Label1" << QRect(48, 8, 241, 25) << " Mentrix for Windows";
    QTest::newRow("Form1.Label2") << "Form1" << "Label2" << QRect(8, 48, 193, 97) << "";
    QTest::newRow("Form1.Command1") << "Form1" << "Command1" << QRect(216, 48, 105, 41) << "Выбор теста";
    QTest::newRow("Form1.Command2") << "Form1" << "Command2" << QRect(216, 104, 105, 41) << "Выход";
    QTest::newRow("Form2") << "Form2" << "" << QRect(0, 0, 377, 295) << "Выбор теста";
    QTest::newRow("Form2.Dir1") << "Form2" << "Dir1" << QRect(8, 8, 113, 171) << "";
    QTest::newRow("Form2.Drive1") << "Form2" << "Drive1" << QRect(8, 200, 113, 21) << "";
    QTest::newRow("Form2.File1") << "Form2" << "File1" << QRect(136, 8, 137, 201) << "";
    QTest::newRow("Form2.Command1") << "Form2" << "Command1" << QRect(288, 16, 81, 33) << "Начать тест";
    QTest::newRow("Form2.Command2") << "Form2" << "Command2" << QRect(288, 64, 81, 33) << "Отмена";
    QTest::newRow("Form2.Text1") << "Form2" << "Text1" << QRect(8, 232, 361, 57) << "";
    QTest::newRow("Form3") << "Form3" << "" << QRect(0, 0, 454, 263) << "Заголовок";
    // This text, like the title and the answers in the neighbouring rows, comes from the small
    // test file that openWindow() writes.
    QTest::newRow("Form3.Label1") << "Form3" << "Label1" << QRect(24, 16, 409, 41) << "Вопрос первый";
    QTest::newRow("Form3.Frame1") << "Form3" << "Frame1" << QRect(24, 80, 401, 121) << "Выберите вариант ответа";
    // The options are placed relative to the frame around them, not to the window: with the frame
    // at (24, 80), an option at (16, 16) appears at (40, 96) in the window.
    QTest::newRow("Form3.Option1") << "Form3" << "Option1" << QRect(16, 16, 361, 25) << "a";
    QTest::newRow("Form3.Option2") << "Form3" << "Option2" << QRect(16, 40, 361, 25) << "b";
    QTest::newRow("Form3.Option3") << "Form3" << "Option3" << QRect(16, 64, 377, 25) << "c";
    QTest::newRow("Form3.Option4") << "Form3" << "Option4" << QRect(16, 96, 369, 17) << "d";
    QTest::newRow("Form3.Label2") << "Form3" << "Label2" << QRect(32, 216, 289, 33)
                                  << "Выберите вариант ответа и нажмите кнопку Далее";
    QTest::newRow("Form3.Command1") << "Form3" << "Command1" << QRect(360, 216, 81, 33) << "Далее >>";
    QTest::newRow("Form4") << "Form4" << "" << QRect(0, 0, 421, 213) << "Результаты тестирования";
    // The caption is left empty because the box is a text editor and not one of the kinds whose
    // text the test knows how to read. Its content is checked by the tests that play to a result.
    QTest::newRow("Form4.Text1") << "Form4" << "Text1" << QRect(8, 8, 401, 185) << "";
}

void PlayerWindowsTest::geometryAndCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    Harness harness;
    Player player(harness.services());
    QWidget *form = openWindow(harness, player, window);
    QVERIFY(form);
    QCOMPARE(form->objectName(), window);
    // The search is made within the one window, since names such as Command1 and Label1 occur in
    // several of them.
    QWidget *widget = control.isEmpty() ? form : form->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    if (control.isEmpty()) {
        QCOMPARE(form->size(), geometry.size());
        // Equal smallest and largest sizes leave the user nothing to drag. The next check goes
        // with it: a window of fixed size must not offer a maximize button either.
        QCOMPARE(form->minimumSize(), form->maximumSize());  // a fixed border
        QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (caption.isEmpty())
        return;
    // Stays empty for a widget of some other kind. The expected caption is not empty at this
    // point, so such a row fails and is not passed over.
    QString shown;
    if (control.isEmpty())
        shown = form->windowTitle();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = ::shown(button);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);
}

void PlayerWindowsTest::colours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    // The palette roles travel as plain int, a type QTest columns know without registration, and
    // colours() turns them back. Which role matters depends on the control: labels and windows are
    // filled with Window, buttons with Button, lists and text boxes with Base, and typed text is
    // drawn with Text.
    const int window = QPalette::Window, text = QPalette::WindowText, button = QPalette::Button, base = QPalette::Base,
              typed = QPalette::Text;
    // The numbers are 0xRRGGBB with the alpha ignored, so 0x00C000 is a green and 0x0000FF a pure
    // blue.
    QTest::newRow("Form1 background") << "Form1" << "" << window << QColor(0x00C000);
    QTest::newRow("Form1.Label1 background") << "Form1" << "Label1" << window << QColor(0xFFFF00);
    QTest::newRow("Form1.Label1 text") << "Form1" << "Label1" << text << QColor(0x0000FF);
    QTest::newRow("Form1.Label2 background") << "Form1" << "Label2" << window << QColor(0xFFFFC0);
    QTest::newRow("Form1.Command1") << "Form1" << "Command1" << button << QColor(0xC0FFC0);
    QTest::newRow("Form1.Command2") << "Form1" << "Command2" << button << QColor(0xFFC0C0);
    QTest::newRow("Form2 background") << "Form2" << "" << window << QColor(0x0000FF);
    QTest::newRow("Form2.Dir1") << "Form2" << "Dir1" << base << QColor(0xC0FFFF);
    QTest::newRow("Form2.Drive1") << "Form2" << "Drive1" << button << QColor(0xFFFFC0);
    QTest::newRow("Form2.File1") << "Form2" << "File1" << base << QColor(0xC0FFC0);
    QTest::newRow("Form2.Command1") << "Form2" << "Command1" << button << QColor(0xFFFF00);
    QTest::newRow("Form2.Command2") << "Form2" << "Command2" << button << QColor(0xFF8000);
    QTest::newRow("Form2.Text1 background") << "Form2" << "Text1" << base << QColor(0x000080);
    QTest::newRow("Form2.Text1 text") << "Form2" << "Text1" << typed << QColor(0xFFFF00);
}

void PlayerWindowsTest::colours()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    Harness harness;
    Player player(harness.services());
    QWidget *form = openWindow(harness, player, window);
    QVERIFY(form);
    QWidget *widget = control.isEmpty() ? form : form->findChild<QWidget *>(control);
    QVERIFY(widget);
    // The Active group is asked for by name, so the result does not depend on whether the window
    // has been activated on the machine that runs the tests.
    QCOMPARE(widget->palette().color(QPalette::Active, QPalette::ColorRole(role)), colour);
    // A child widget does not paint its Window colour unless it is told to fill its background:
    // the palette could be right and the label still show its parent's colour.
    if (role == QPalette::Window)
        QVERIFY(widget->autoFillBackground());
}

void PlayerWindowsTest::fonts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("boldItalic");
    // The row's name gives the typeface asked for, the face column the one that must stand in for
    // it. Liberation Sans and Liberation Serif have the same character widths as Arial and Times
    // New Roman, which keeps the texts within the fixed sizes of the controls. The fonts have to
    // be installed where the tests run.
    QTest::newRow("Form1.Label1: Arial 15.75") << "Form1" << "Label1" << "Liberation Sans" << 15.75 << true;
    QTest::newRow("Form1.Label2: Arial 9.75") << "Form1" << "Label2" << "Liberation Sans" << 9.75 << true;
    QTest::newRow("Form1.Command1: Times New Roman 11.25") << "Form1" << "Command1" << "Liberation Serif" << 11.25 << true;
    QTest::newRow("Form1.Command2: Times New Roman 11.25") << "Form1" << "Command2" << "Liberation Serif" << 11.25 << true;
    QTest::newRow("Form2.Text1: Times New Roman 11.25") << "Form2" << "Text1" << "Liberation Serif" << 11.25 << true;
    QTest::newRow("Form2.Command1: the dialog font") << "Form2" << "Command1" << "PT Sans" << 8.0 << false;
    QTest::newRow("Form2.File1: the dialog font") << "Form2" << "File1" << "PT Sans" << 8.0 << false;
}

void PlayerWindowsTest::fonts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, face);
    QFETCH(qreal, points);
    QFETCH(bool, boldItalic);
    Harness harness;
    Player player(harness.services());
    QWidget *form = openWindow(harness, player, window);
    QVERIFY(form);
    QWidget *widget = form->findChild<QWidget *>(control);
    QVERIFY(widget);
    const QFont font = widget->font();
    // The size is compared in points, with its fraction. A font sized in pixels would return -1
    // here, so the row also proves the size was given in points.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), boldItalic);
    QCOMPARE(font.italic(), boldItalic);
    // The face is installed and is the one drawn, not a fallback.
    QCOMPARE(QFontInfo(font).family(), face);
}

void PlayerWindowsTest::clockPicksTheNotice_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("horoscope");
    // The change lies between 44 and 45, so both neighbours have a row; 0 and 59 are the ends of
    // the range a clock can give.
    QTest::newRow("minute 0") << 0 << false;
    QTest::newRow("minute 44") << 44 << false;
    QTest::newRow("minute 45") << 45 << true;
    QTest::newRow("minute 59") << 59 << true;
}

void PlayerWindowsTest::clockPicksTheNotice()
{
    QFETCH(int, minute);
    QFETCH(bool, horoscope);
    Harness harness;
    // Set before the player is made. The label is read below without show() having been called, so
    // the notice has been chosen by the time the start window exists.
    harness.minute = minute;
    Player player(harness.services());
    const QString shown = player.startWindow()->noticeLabel()->text();
    QCOMPARE(shown, horoscope ? horoscopeNotice() : startNotice());
    QVERIFY(shown.contains(webSite()));
    // Without this the comparison above would prove nothing: if both notices had the same text, it
    // would pass at whatever minute.
    QVERIFY(horoscopeNotice() != startNotice());
}

void PlayerWindowsTest::noticesFit_data()
{
    // Here the column holds window and control in one string, unlike the window and control pair
    // of the geometry, colour and font rows. noticesFit() needs only to tell three places apart.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("Form1.Label2 design notice") << "Form1.Label2" << startNotice();
    QTest::newRow("Form1.Label2 horoscope") << "Form1.Label2" << horoscopeNotice();
    QTest::newRow("Form2.Text1 first notice") << "Form2.Text1" << chooserNotice();
    QTest::newRow("Form3.Label2 first hint") << "Form3.Label2" << firstHint();
    QTest::newRow("Form3.Label2 new tests") << "Form3.Label2" << newTestsHint();
    QTest::newRow("Form3.Label2 affiliate") << "Form3.Label2" << affiliateHint();
}

// Measures each text in the font of the control that shows it and compares the outcome with the
// room inside that control. The text comes from the row and not from the control, so hints that
// appear only after the sixth or eleventh answer are measured without playing that far.
void PlayerWindowsTest::noticesFit()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    Harness harness;
    // A header is enough: a question record that is missing is asked as an empty question, so the
    // question window still opens.
    harness.write(QStringLiteral("t.tst"), {header("H", 1)});
    Player player(harness.services());
    player.show();
    QWidget *widget = nullptr;
    QRect room;
    if (control == QLatin1String("Form1.Label2")) {
        widget = player.startWindow()->noticeLabel();
        room = widget->contentsRect();
    } else if (control == QLatin1String("Form2.Text1")) {
        player.showChooser();
        auto *edit = player.chooserWindow()->headingBox();
        widget = edit;
        QApplication::processEvents();  // the text box lays out its viewport once shown
        // The text box's own margins take their share.
        room = edit->viewport()->rect().adjusted(0, 0, -2 * int(edit->document()->documentMargin()),
                                                 -2 * int(edit->document()->documentMargin()));
    } else {
        QVERIFY(startTest(player, QStringLiteral("t.tst")));
        widget = player.questionWindow()->hintLabel();
        room = widget->contentsRect();
    }
    QVERIFY(widget);
    const QFontMetrics metrics(widget->font());
    // The width is limited to the room and the height is as good as unlimited, so the text wraps
    // as it would in the control and the height shows how many lines it took. A single word wider
    // than the room cannot wrap and makes the result wider than asked for; this is why the check
    // below looks at the width as well as the height.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height())));
}

void PlayerWindowsTest::messageBox()
{
    // The box is built but not run, so nobody has to press its button. The player's own path to it
    // goes through the showMessage service, which the harness replaces, and this is where the real
    // box is looked at.
    const auto total = makeMessageBox(nullptr, QStringLiteral(" 7"), MessageKind::Total);
    QCOMPARE(total->windowTitle(), QStringLiteral("Mentrix 12"));
    QCOMPARE(total->text(), QStringLiteral(" 7"));
    QCOMPARE(total->icon(), QMessageBox::NoIcon);
    QCOMPARE(total->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(total->buttons().size(), 1);
    QCOMPARE(total->textFormat(), Qt::PlainText);
    // Read in words: a bare "1" or "12" is taken by a screen reader for part of the title.
    for (const QString &shown : {QStringLiteral(" 1"), QStringLiteral(" 12"), QStringLiteral("-3")}) {
        const auto box = makeMessageBox(nullptr, shown, MessageKind::Total);
        // The name Qt itself gives to the label with the text inside a QMessageBox. It is an inner
        // detail of the toolkit, hence the separate check for null with a clear failure.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // What is seen and what is heard differ on purpose: the label keeps " 12" with its space,
        // while its accessible name is "Сумма баллов: 12". A minus sign stays in both.
        QCOMPARE(label->text(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 QStringLiteral("Сумма баллов: ") + shown.trimmed());
    }

    // A file name can contain markup. With the format left to be detected, the tags would vanish
    // into bold type and the user would be told a name that does not exist.
    const auto problem = makeMessageBox(nullptr, QStringLiteral("<b>x.tst</b>"), MessageKind::Problem);
    QCOMPARE(problem->windowTitle(), QStringLiteral("Mentrix 12"));
    QCOMPARE(problem->icon(), QMessageBox::Warning);
    QCOMPARE(problem->buttons().size(), 1);
    QCOMPARE(problem->textFormat(), Qt::PlainText);
}

void PlayerWindowsTest::chooserIsCreatedAndReused()
{
    Harness harness;
    QVERIFY(QDir(harness.dir.path()).mkdir(QStringLiteral("sub")));
    Player player(harness.services());
    player.show();
    QVERIFY(!player.chooserWindow());
    click(player.startWindow()->chooseButton());
    // A QPointer turns null when the window is deleted. After the cancel button the test accepts
    // either outcome, a deleted window or a hidden one, and with a plain pointer the question
    // could not be asked.
    QPointer<ChooserWindow> first = player.chooserWindow();
    QVERIFY(first && first->isVisible());
    doubleClickItem(first->folderList(), QStringLiteral("sub"));
    // Moving to the subfolder gives the open window a state of its own. If the next click made a
    // new chooser, it would be back in the working folder, which the second comparison would show.
    QCOMPARE(first->currentFolder(), QDir(harness.dir.path()).filePath(QStringLiteral("sub")));

    click(player.startWindow()->chooseButton());  // open: brought to the front, not made anew
    QCOMPARE(player.chooserWindow(), first.data());
    QCOMPARE(first->currentFolder(), QDir(harness.dir.path()).filePath(QStringLiteral("sub")));

    click(first->cancelButton());  // "Отмена"
    QVERIFY(!player.chooserWindow());
    QVERIFY(!first || !first->isVisible());
    click(player.startWindow()->chooseButton());
    QVERIFY(player.chooserWindow());
    // The folder browsed to is forgotten with the closed window; the new one asks the
    // workingFolder service again and starts with the notice in its heading box.
    QCOMPARE(player.chooserWindow()->currentFolder(), harness.dir.path());  // the working folder again
    QCOMPARE(player.chooserWindow()->headingBox()->toPlainText(), chooserNotice());
}

void PlayerWindowsTest::exitClosesEverything()
{
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("H", 1), question("q", 4, {"a", "b", "c", "d"}, {})});
    Player player(harness.services());
    player.show();
    QVERIFY(startTest(player, QStringLiteral("t.tst")));
    // Starting the test closed the chooser, so it is opened once more. Only now are the start,
    // chooser and question windows up together, and the exit has to close all three.
    click(player.startWindow()->chooseButton());
    QVERIFY(player.chooserWindow() && player.questionWindow());
    click(player.startWindow()->exitButton());  // "Выход"
    QCOMPARE(harness.quits, 1);
    QVERIFY(!player.chooserWindow());
    QVERIFY(!player.questionWindow());
    QVERIFY(!player.startWindow()->isVisible());
    // A running test is abandoned without a question to the user, and without a total or a result
    // for the part already played.
    QVERIFY(harness.messages.isEmpty());  // no question asked
}

void PlayerWindowsTest::fileListShowsTestFiles()
{
    Harness harness;
    const QString dir = harness.dir.path();
    // The names try the filter from several sides: the ending counts in either case, "tst" has no
    // dot, "d.tst.bak" ends in something else, and a leading dot hides a file. The last name
    // begins with a Cyrillic letter that looks like a Latin e, so it sorts after "pipe.tst" and
    // not before "folder.tst".
    for (const char *name : {"b.tst", "A.TST", "c.Tst", "notes.txt", "d.tst.bak", "tst", ".hidden.tst", "е.tst"})
        fixtures::writeBytes(dir, QString::fromUtf8(name), {});
    QVERIFY(QDir(dir).mkdir(QStringLiteral("folder.tst")));
    // Opening a FIFO for reading waits until somebody writes to it. A list that opened its entries
    // to look at them would hang on this one.
    QCOMPARE(::mkfifo(native(QDir(dir).filePath(QStringLiteral("pipe.tst"))).c_str(), 0600), 0);
    Player player(harness.services());
    player.showChooser();
    // The folder and the FIFO are listed because the list goes by the name alone. What they really
    // are comes out when one is clicked, which badEntries() covers.
    QCOMPARE(items(player.chooserWindow()->fileList()),
             (QStringList{"A.TST", "b.tst", "c.Tst", "folder.tst", "pipe.tst", "е.tst"}));
    QVERIFY(harness.messages.isEmpty());  // listing reads nothing
}

// Links to a FIFO or to nothing are no folders; a link to a folder is one.
void PlayerWindowsTest::onlyRealFoldersAreListed()
{
    Harness harness;
    const QDir top(harness.dir.path());
    QVERIFY(top.mkpath(QStringLiteral("real")));
    QVERIFY(::mkfifo(QFile::encodeName(top.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
    // The link targets are relative names and are resolved from the folder the links lie in. The
    // link to a FIFO checks that the kind of the target counts and not merely that the target
    // exists.
    QVERIFY(QFile::link(QStringLiteral("pipe"), top.filePath(QStringLiteral("to-pipe"))));
    QVERIFY(QFile::link(QStringLiteral("real"), top.filePath(QStringLiteral("to-real"))));
    QVERIFY(QFile::link(QStringLiteral("nothing"), top.filePath(QStringLiteral("to-nothing"))));
    Player player(harness.services());
    player.showChooser();
    // "real" and "to-real" both appear, under the names they have in this folder: a link is not
    // replaced by the name of its target.
    QCOMPARE(items(player.chooserWindow()->folderList()), (QStringList{top.path(), "..", "real", "to-real"}));
}

// A subfolder named in Windows-1251, as an archive made elsewhere unpacks it: listed
// readably, entered by the bytes of its name, its test files listed and opened, and left
// again by "..".
void PlayerWindowsTest::folderNotInUtf8()
{
    // Declared before the guard that deletes the oddly named folder. On every way out, a failed
    // check included, the guard runs first and QTemporaryDir then finds only names it can remove.
    Harness harness;
    const QDir top(harness.dir.path());
    // The bytes are put together by hand and passed to mkdir(), because QDir takes a QString and
    // would write the name in the file system's encoding, which is the case this test must avoid.
    const QByteArray inner = QFile::encodeName(top.path()) + "/\xcf\xe0\xef\xea\xe0";  // "Папка"
    QCOMPARE(::mkdir(inner.constData(), 0700), 0);
    const EncodedRecord heading = encodeRecord(header("Тест в папке", 1));
    const QByteArray file = inner + "/t.tst";
    // Plain POSIX calls for the same reason: QFile would encode the name again. The 800 bytes
    // written are one whole record, the header, which is all that a click on the file has to read.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, heading.bytes.data(), 800), ssize_t(800));
    ::close(fd);
    // The temporary folder cannot remove a name that is not UTF-8 itself.
    const auto removeFolder = qScopeGuard([&] {
        ::unlink(file.constData());
        ::rmdir(inner.constData());
    });
    QVERIFY(top.mkpath(QStringLiteral("Яблоки")));
    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    // The folders are sorted by the name that is shown, not by the raw bytes.
    QCOMPARE(items(chooser->folderList()), (QStringList{top.path(), "..", "Папка", "Яблоки"}));

    doubleClickItem(chooser->folderList(), QStringLiteral("Папка"));
    QCOMPARE(chooser->currentFolder(), top.filePath(QStringLiteral("Папка")));
    QCOMPARE(items(chooser->folderList()), (QStringList{top.filePath(QStringLiteral("Папка")), ".."}));
    QCOMPARE(items(chooser->fileList()), QStringList{"t.tst"});
    clickItem(chooser->fileList(), QStringLiteral("t.tst"));
    QCOMPARE(chooser->headingBox()->toPlainText(), QStringLiteral("Тест в папке"));
    // The list shows decoded text, but the state keeps the path in the bytes it has on disk.
    // Encoding the shown name again would give a different path, at which no file exists.
    QCOMPARE(QByteArray::fromStdString(player.state().testFilePath()), file);

    // Row 1 is "..", below the folder's own path. Going up must lead back to a folder whose name
    // is ordinary although the one being left is not.
    chooser->folderList()->setCurrentRow(1);
    QTest::keyClick(chooser->folderList(), Qt::Key_Return);
    QCOMPARE(chooser->currentFolder(), top.path());
    QVERIFY(harness.messages.isEmpty());
}

void PlayerWindowsTest::folderList()
{
    Harness harness;
    const QDir top(harness.dir.path());
    QVERIFY(top.mkpath(QStringLiteral("Бета/inner")));
    QVERIFY(top.mkpath(QStringLiteral("alpha")));
    // A different test file in each of the two folders, so that the file list tells by its content
    // which folder it shows.
    fixtures::writeBytes(top.filePath(QStringLiteral("Бета")), QStringLiteral("inside.tst"), {});
    fixtures::writeBytes(top.path(), QStringLiteral("top.tst"), {});
    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    // The folder's path, the way up, its subfolders.
    QCOMPARE(items(chooser->folderList()), (QStringList{top.path(), "..", "alpha", "Бета"}));
    QCOMPARE(items(chooser->fileList()), QStringList{"top.tst"});

    doubleClickItem(chooser->folderList(), QStringLiteral("Бета"));
    QCOMPARE(chooser->currentFolder(), top.filePath(QStringLiteral("Бета")));
    QCOMPARE(items(chooser->folderList()), (QStringList{top.filePath(QStringLiteral("Бета")), "..", "inner"}));
    QCOMPARE(items(chooser->fileList()), QStringList{"inside.tst"});

    // Enter on ".." goes up again.
    chooser->folderList()->setCurrentRow(1);
    QTest::keyClick(chooser->folderList(), Qt::Key_Return);
    QCOMPARE(chooser->currentFolder(), top.path());
    QCOMPARE(items(chooser->fileList()), QStringList{"top.tst"});

    // A folder removed after it was listed: said, and the list shows what is there now.
    QVERIFY(QDir(top.filePath(QStringLiteral("alpha"))).removeRecursively());
    doubleClickItem(chooser->folderList(), QStringLiteral("alpha"));
    // The failed move leaves the user where they were, with one message that names the missing
    // folder by its full path. The folder list is read again on the way, and the vanished entry is
    // gone from it.
    QCOMPARE(chooser->currentFolder(), top.path());
    QCOMPARE(harness.problems().size(), 1);
    QVERIFY(harness.problems().first().text.contains(top.filePath(QStringLiteral("alpha"))));
    QCOMPARE(items(chooser->folderList()), (QStringList{top.path(), "..", "Бета"}));
}

void PlayerWindowsTest::driveList()
{
    Harness harness;
    const QDir top(harness.dir.path());
    // Ordinary folders play the part of mounted drives, because the chooser knows drives only
    // through the service. Their roots lie inside "/", which is a drive in the list as well.
    QVERIFY(top.mkpath(QStringLiteral("c/home/deep")));
    QVERIFY(top.mkpath(QStringLiteral("d/games")));
    QVERIFY(top.mkpath(QStringLiteral("cd")));  // "c" is no prefix of "cd"
    fixtures::writeBytes(top.filePath(QStringLiteral("d")), QStringLiteral("on-d.tst"), {});
    harness.drives = {{QStringLiteral("/"), QString()},
                      {top.filePath(QStringLiteral("c")), QStringLiteral("Система")},
                      {top.filePath(QStringLiteral("d")), QString()},
                      {top.filePath(QStringLiteral("cd")), QString()}};
    harness.working = top.filePath(QStringLiteral("c/home"));
    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    QComboBox *drives = chooser->driveList();
    QCOMPARE(drives->count(), 4);
    // A drive without a label is shown by its root alone; with a label, the label follows in
    // brackets.
    QCOMPARE(drives->itemText(0), QStringLiteral("/"));
    QCOMPARE(drives->itemText(1), top.filePath(QStringLiteral("c")) + QStringLiteral(" [Система]"));
    // The working folder lies under both "/" and the folder c. Index 1 means that the longer root
    // wins; going by the first root that fits would give 0.
    QCOMPARE(drives->currentIndex(), 1);  // the working folder's drive
    // At a drive's root there is no way up.
    QCOMPARE(items(chooser->folderList()), (QStringList{harness.working, "..", "deep"}));
    // A move away from the folder the window started in, so that the return to this drive further
    // down can tell a remembered folder from the starting one.
    doubleClickItem(chooser->folderList(), QStringLiteral("deep"));

    // Changing the index from code sends the same signal as a choice from the drop-down list, so
    // the chooser changes drive as it would for a user.
    drives->setCurrentIndex(2);
    QCOMPARE(chooser->currentFolder(), top.filePath(QStringLiteral("d")));
    // No ".." here: the folder d is the root of its drive, although on disk it has a parent.
    QCOMPARE(items(chooser->folderList()), (QStringList{top.filePath(QStringLiteral("d")), "games"}));
    QCOMPARE(items(chooser->fileList()), QStringList{"on-d.tst"});

    // Back on the first drive, its current folder is where the list left it.
    drives->setCurrentIndex(1);
    QCOMPARE(chooser->currentFolder(), top.filePath(QStringLiteral("c/home/deep")));
    QVERIFY(harness.messages.isEmpty());
}

void PlayerWindowsTest::driveNotReady()
{
    Harness harness;
    // A path inside the temporary folder that is not created, so the drive is offered in the list
    // but cannot be read.
    const QString gone = QDir(harness.dir.path()).filePath(QStringLiteral("unplugged"));
    harness.drives = {{harness.dir.path(), QString()}, {gone, QStringLiteral("USB")}};
    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    QCOMPARE(chooser->driveList()->currentIndex(), 0);
    chooser->driveList()->setCurrentIndex(1);
    // One message and no more. Putting the drive list back on the old drive changes its index too,
    // and that second change must not report or load anything again.
    QCOMPARE(harness.problems().size(), 1);
    QVERIFY(harness.problems().first().text.contains(gone));
    QCOMPARE(harness.problems().first().over, QStringLiteral("Form2"));
    QCOMPARE(chooser->driveList()->currentIndex(), 0);  // back on the drive shown
    QCOMPARE(chooser->currentFolder(), harness.dir.path());
}

void PlayerWindowsTest::clickingAFileShowsItsHeading()
{
    Harness harness;
    harness.write(QStringLiteral("one.tst"), {header("Первый тест", 1)});
    harness.write(QStringLiteral("two.tst"), {header("Второй тест", 1)});
    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    QCOMPARE(chooser->headingBox()->toPlainText(), chooserNotice());
    clickItem(chooser->fileList(), QStringLiteral("one.tst"));
    QCOMPARE(chooser->headingBox()->toPlainText(), QStringLiteral("Первый тест"));
    // The state knows the file as soon as it is clicked, before the start button is pressed.
    // cancelKeepsTheChoice() relies on the same behaviour.
    QCOMPARE(player.state().testFilePath(), native(QDir(harness.dir.path()).filePath(QStringLiteral("one.tst"))));
    // The arrow keys move the choice as clicks do.
    QTest::keyClick(chooser->fileList(), Qt::Key_Down);
    QCOMPARE(chooser->headingBox()->toPlainText(), QStringLiteral("Второй тест"));
    QCOMPARE(player.state().testFilePath(), native(QDir(harness.dir.path()).filePath(QStringLiteral("two.tst"))));
    QVERIFY(harness.messages.isEmpty());
}

void PlayerWindowsTest::focusAloneChoosesNothing()
{
    // Tabbing into the file list marks its first entry as current; that is no click.
    Harness harness;
    harness.write(QStringLiteral("one.tst"), {header("Первый тест", 1)});
    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    // The event is sent straight to the list, so the test does not need the window to be active or
    // the tab order to lead here.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(chooser->fileList(), &focusIn);
    // Makes sure the case has really come about. If the list did not mark an entry on receiving
    // the focus, the checks below would pass without showing anything.
    QVERIFY(chooser->fileList()->currentItem());
    QCOMPARE(chooser->headingBox()->toPlainText(), chooserNotice());
    QVERIFY(player.state().testFilePath().empty());
}

// The words are a part of the message the user gets, in the player's own Russian wording. A
// changed wording has to be changed here and in fileGivenAtStart_data(), which shares several of
// them.
void PlayerWindowsTest::badEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::newRow("a FIFO") << "fifo" << "не обычный файл";
    QTest::newRow("a folder") << "folder" << "это папка";
    QTest::newRow("removed after listing") << "removed" << "не найден";
    QTest::newRow("a dangling link") << "dangling" << "не найден";
    QTest::newRow("a damaged heading") << "damaged" << "повреждён";
    QTest::newRow("a link to itself") << "loop" << "слишком много символических ссылок подряд";
}

void PlayerWindowsTest::badEntries()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    Harness harness;
    const QDir dir(harness.dir.path());
    // Something to fall back on: with this file chosen first, the test can show that a refused one
    // leaves the earlier choice and its heading in place. Its name sorts ahead of x.tst.
    harness.write(QStringLiteral("a-good.tst"), {header("Хороший", 1)});
    // Each kind of bad entry gets this same name, so the clicks and the comparisons below serve
    // all the rows.
    const QString bad = dir.filePath(QStringLiteral("x.tst"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native(bad).c_str(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(dir.mkdir(QStringLiteral("x.tst")));
    else if (kind == QLatin1String("removed"))
        harness.write(QStringLiteral("x.tst"), {header("Удалённый", 1)});
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.tst")), bad));
    else if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(QStringLiteral("x.tst"), bad));
    else
        fixtures::writeBytes(dir.path(), QStringLiteral("x.tst"), fixtures::textField("abc", 0xFFFF));

    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    clickItem(chooser->fileList(), QStringLiteral("a-good.tst"));
    // Deleted only now, after the chooser has read the folder, so that the list still offers a
    // file that no longer exists.
    if (kind == QLatin1String("removed"))
        QVERIFY(QFile::remove(bad));
    clickItem(chooser->fileList(), QStringLiteral("x.tst"));

    // Exactly one message also shows that the click on the good file before it caused none.
    QCOMPARE(harness.messages.size(), 1);
    const Message message = harness.messages.first();
    QCOMPARE(message.kind, MessageKind::Problem);
    QCOMPARE(message.over, QStringLiteral("Form2"));
    // The user has to learn both which file and what is wrong with it, so the full path and the
    // reason are looked for in the same message.
    QVERIFY2(message.text.contains(bad) && message.text.contains(words), qPrintable(message.text));
    // Nothing changed: the good file stays chosen and its heading shown.
    QCOMPARE(chooser->headingBox()->toPlainText(), QStringLiteral("Хороший"));
    QCOMPARE(player.state().testFilePath(), native(dir.filePath(QStringLiteral("a-good.tst"))));
    QVERIFY(player.chooserWindow());
}

void PlayerWindowsTest::fileGivenAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");  // of the one message; none for a good file
    QTest::newRow("no file") << "none" << QString();
    QTest::newRow("a good file") << "good" << QString();
    QTest::newRow("a damaged file") << "damaged" << "повреждён";
    QTest::newRow("a FIFO") << "fifo" << "не обычный файл";
    QTest::newRow("a missing file") << "missing" << "не найден";
    QTest::newRow("a folder named x.tst") << "folder" << "это папка";
    QTest::newRow("a file in a missing folder") << "no folder" << "не найден";
}

void PlayerWindowsTest::fileGivenAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    // The player starts in one folder and is given a file in another, which the drive list
    // offers as a drive of its own.
    Harness harness;
    const QDir dir(harness.dir.path());
    // Both folders are made before harness.write() puts files into them. The start folder has a
    // test of its own, so the lists would have something to show if they wrongly stayed there.
    QVERIFY(dir.mkdir(QStringLiteral("start")) && dir.mkdir(QStringLiteral("tests")));
    harness.working = dir.filePath(QStringLiteral("start"));
    harness.write(QStringLiteral("start/other.tst"), {header("Другой", 1)});
    harness.write(QStringLiteral("tests/a-good.tst"), {header("Хороший", 1)});
    const QString folder = dir.filePath(kind == QLatin1String("no folder") ? QStringLiteral("gone") : QStringLiteral("tests"));
    // Becomes the entry at index 1, after "/". The folder of the given file lies under both
    // drives, and the test expects the more specific one to be selected.
    harness.drives.append({dir.filePath(QStringLiteral("tests")), QStringLiteral("Тесты")});
    const QString path = QDir(folder).filePath(QStringLiteral("x.tst"));
    if (kind == QLatin1String("good"))
        harness.write(QStringLiteral("tests/x.tst"), {header("Тест из файла", 1), question("q", 2, {"a", "b"}, {})});
    else if (kind == QLatin1String("damaged"))
        fixtures::writeBytes(folder, QStringLiteral("x.tst"), fixtures::textField("abc", 0xFFFF));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native(path).c_str(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder).mkdir(QStringLiteral("x.tst")));

    Player player(harness.services());
    player.show();
    if (kind == QLatin1String("none")) {
        // Started from the menu: only the start window, as ever.
        player.openGivenFile(QString());
        QVERIFY(!player.chooserWindow());
        QVERIFY(harness.messages.isEmpty());
        QVERIFY(player.startWindow()->isVisible());
        return;
    }
    player.openGivenFile(path);

    ChooserWindow *chooser = player.chooserWindow();
    QVERIFY(chooser && chooser->isVisible());
    // The file list goes by names, so a damaged file, a FIFO and a folder called x.tst have an
    // entry to select. Only a name that is absent from the folder, or a folder that is absent
    // itself, leaves the selection empty.
    const bool listed = kind != QLatin1String("missing") && kind != QLatin1String("no folder");
    if (kind == QLatin1String("no folder")) {
        // The lists stay where they start; the file is still tried, to say what is wrong.
        QCOMPARE(chooser->currentFolder(), harness.working);
        QCOMPARE(chooser->driveList()->currentIndex(), 0);
    } else {
        // The lists follow the given file even if the file turns out to be bad, so the user sees
        // it among its neighbours, under the drive it belongs to.
        QCOMPARE(chooser->currentFolder(), folder);
        QCOMPARE(chooser->driveList()->currentIndex(), 1);
    }
    const QList<QListWidgetItem *> selected = chooser->fileList()->selectedItems();
    QCOMPARE(selected.size(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(selected.first()->text(), QStringLiteral("x.tst"));

    // Of the rows that come this far only the good file has no words; the row without a file has
    // returned above.
    if (words.isEmpty()) {
        QVERIFY(harness.messages.isEmpty());
        QCOMPARE(chooser->headingBox()->toPlainText(), QStringLiteral("Тест из файла"));
        QCOMPARE(player.state().testFilePath(), native(path));
    } else {
        QCOMPARE(harness.messages.size(), 1);
        const Message message = harness.messages.first();
        QCOMPARE(message.kind, MessageKind::Problem);
        QCOMPARE(message.over, QStringLiteral("Form2"));
        QVERIFY2(message.text.contains(path) && message.text.contains(words), qPrintable(message.text));
        // There was no earlier choice to keep, so the heading box still has its first notice and
        // the state has no path. Pressing the start button would do nothing, as in
        // startWithNothingChosen().
        QCOMPARE(chooser->headingBox()->toPlainText(), chooserNotice());
        QVERIFY(player.state().testFilePath().empty());
    }
    // Nothing starts by itself; the start window is there as usual.
    QVERIFY(!player.questionWindow());
    QVERIFY(player.startWindow()->isVisible());
    if (words.isEmpty()) {
        click(chooser->startButton());
        QVERIFY(player.questionWindow());
        QCOMPARE(player.questionWindow()->windowTitle(), QStringLiteral("Тест из файла"));
    } else if (listed) {
        // A click on the same entry says word for word the same.
        clickItem(chooser->fileList(), QStringLiteral("a-good.tst"));
        // The good file clicked just before moves the choice away, so this click makes x.tst
        // current anew. The good file adds no message, and the count goes from one to two.
        clickItem(chooser->fileList(), QStringLiteral("x.tst"));
        QCOMPARE(harness.messages.size(), 2);
        QCOMPARE(harness.messages.last().text, harness.messages.first().text);
    }
}

void PlayerWindowsTest::namesAsBytes_data()
{
    QTest::addColumn<QByteArray>("name");  // the bytes of the file's name
    QTest::addColumn<QString>("shown");    // as the list and the messages show it
    // Names are made readable in three ways: Windows-1251 bytes are decoded into Cyrillic, bytes
    // that fit nowhere are written as \x81, and control characters are written out as \n or \x1b.
    // In the C++ strings the backslash is doubled; on the screen there is one.
    QTest::newRow("Windows-1251") << QByteArray("\xd2\xe5\xf1\xf2.tst") << QStringLiteral("Тест.tst");
    QTest::newRow("Windows-1251, capitals") << QByteArray("\xd2\xc5\xd1\xd2.TST") << QStringLiteral("ТЕСТ.TST");
    QTest::newRow("stray bytes") << QByteArray("a\x81\x82.tst") << QStringLiteral("a\\x81\\x82.tst");
    QTest::newRow("a line break") << QByteArray("two\nlines.tst") << QStringLiteral("two\\nlines.tst");
    QTest::newRow("a terminal escape") << QByteArray("\x1b[31mred.tst") << QStringLiteral("\\x1b[31mred.tst");
}

void PlayerWindowsTest::namesAsBytes()
{
    // A folder unpacked from an archive made elsewhere: every test file in it is listed,
    // readably, and opened by the bytes of its name.
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    Harness harness;
    const QByteArray folder = QFile::encodeName(harness.dir.path());
    // A second file with an ordinary name, to move the choice to later. Its Cyrillic letter sorts
    // after the shown names of all the rows, which fixes the order compared below.
    harness.write(QStringLiteral("я.tst"), {header("Другой", 1)});
    harness.write(QStringLiteral("made.tmp"), {header("По байтам имени", 1)});
    // The record is first written under a plain name, since the fixture takes a QString, and
    // rename() then gives it the exact bytes. The ending .tmp would keep it out of the list if the
    // rename did not happen.
    QCOMPARE(::rename((folder + "/made.tmp").constData(), (folder + '/' + name).constData()), 0);
    // The temporary folder cannot remove a name that is not UTF-8 itself.
    const auto removeFile = qScopeGuard([&] { ::unlink((folder + '/' + name).constData()); });

    Player player(harness.services());
    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    QCOMPARE(items(chooser->fileList()), (QStringList{shown, QStringLiteral("я.tst")}));
    clickItem(chooser->fileList(), shown);
    QCOMPARE(chooser->headingBox()->toPlainText(), QStringLiteral("По байтам имени"));
    QCOMPARE(QByteArray::fromStdString(player.state().testFilePath()), folder + '/' + name);
    QVERIFY(harness.messages.isEmpty());

    // Played to the end, a test without results names its file as the list does.
    click(chooser->startButton());
    QPointer<QuestionWindow> form = player.questionWindow();
    QVERIFY(form);
    // The file has a header and nothing else, so its one question is empty, and pressing on
    // without an answer ends the test with a total of 0 and no result to match.
    click(form->nextButton());
    QVERIFY(player.resultWindow());
    QCOMPARE(player.resultWindow()->resultBox()->toPlainText(), noResultText(shown, 0));
    player.showChooser();
    chooser = player.chooserWindow();
    QVERIFY(chooser);
    harness.messages.clear();  // the running totals told on the way

    // A message names the file as the list shows it.
    clickItem(chooser->fileList(), QStringLiteral("я.tst"));
    // Deleted behind the chooser's back, so the entry is still listed and the click has to report
    // it. The guard's own unlink() then finds nothing, which does no harm.
    QCOMPARE(::unlink((folder + '/' + name).constData()), 0);
    clickItem(chooser->fileList(), shown);
    QCOMPARE(harness.messages.size(), 1);
    const QString text = harness.messages.first().text;
    QVERIFY2(text.contains(shown) && text.contains(QStringLiteral("не найден")), qPrintable(text));
    // The raw characters are looked for separately: a message could contain the escaped name and
    // still carry a real line break or escape character elsewhere, for instance from the path.
    QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QChar(0x1b)));
}

void PlayerWindowsTest::startWithNothingChosen()
{
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("H", 1)});
    Player player(harness.services());
    player.showChooser();
    // With no path in the state the button does nothing: no message, no question window, and the
    // chooser stays open for a choice.
    click(player.chooserWindow()->startButton());
    QVERIFY(!player.questionWindow());
    QVERIFY(player.chooserWindow() && player.chooserWindow()->isVisible());
    QVERIFY(harness.messages.isEmpty());
}

void PlayerWindowsTest::cancelKeepsTheChoice()
{
    // The chosen file outlives the chooser: the next one can start it without a click.
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("Тест", 1), question("q", 2, {"a", "b"}, {})});
    Player player(harness.services());
    player.showChooser();
    clickItem(player.chooserWindow()->fileList(), QStringLiteral("t.tst"));
    click(player.chooserWindow()->cancelButton());
    QVERIFY(!player.chooserWindow());
    player.showChooser();
    // The new window does not show the heading of the file that is still chosen. The choice lives
    // in the player's state, and the heading box follows clicks made in this window.
    QCOMPARE(player.chooserWindow()->headingBox()->toPlainText(), chooserNotice());
    click(player.chooserWindow()->startButton());
    QVERIFY(player.questionWindow());
    QCOMPARE(player.questionWindow()->windowTitle(), QStringLiteral("Тест"));
    // A successful start closes the chooser; failedStartKeepsTheChooser() has the opposite case.
    QVERIFY(!player.chooserWindow());
}

void PlayerWindowsTest::failedStartKeepsTheChooser()
{
    Harness harness;
    const QString path = harness.write(QStringLiteral("t.tst"), {header("Тест", 1)});
    Player player(harness.services());
    player.showChooser();
    clickItem(player.chooserWindow()->fileList(), QStringLiteral("t.tst"));
    // The click has already read the heading. The start must look at the path again and not trust
    // what was there a moment ago; the FIFO put in its place would also hang a start that simply
    // opened it for reading.
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(native(path).c_str(), 0600), 0);  // a FIFO takes its place
    click(player.chooserWindow()->startButton());
    QCOMPARE(harness.problems().size(), 1);
    QVERIFY(harness.problems().first().text.contains(path));
    QVERIFY(!player.questionWindow());
    QVERIFY(player.chooserWindow() && player.chooserWindow()->isVisible());
}

void PlayerWindowsTest::flows_data()
{
    // Each row: the test file's records, the option clicked at each question (0: none
    // touched, the choice left as it was), the totals shown, and the result window's text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("clicks");
    // One entry more than there are clicks: the total is told after every answer and once again at
    // the end of the test. In the first row the scores 2, 5 and -2 give " 2", " 7" and " 5", and
    // then " 5" again.
    QTest::addColumn<QStringList>("totals");
    // A result is stored in four parts, which are joined with single spaces even where a part is
    // empty. "Четыре" and three empty parts give "Четыре" with three spaces behind it, so the
    // trailing spaces in these rows count.
    QTest::addColumn<QString>("result");
    // The file for each row is built in flows() from its name.
    QTest::newRow("small test") << "small" << QList<int>{1, 4, 3} << QStringList{" 2", " 7", " 5", " 5"}
                                << "Хорошо: 5 и больше. ";
    QTest::newRow("QuestionCount 0 asks one question") << "count0" << QList<int>{1} << QStringList{" 4", " 4"}
                                                       << "Четыре   ";
    QTest::newRow("negative QuestionCount asks one question") << "count-3" << QList<int>{2} << QStringList{"-1", "-1"}
                                                              << "Минус   ";
    // The option clicked at the first question stays chosen for the two that follow: its scores 1,
    // 20 and 300 add up to 321. A different digit place for each question shows which of them was
    // counted.
    QTest::newRow("a choice carries over to the next question")
        << "carry" << QList<int>{2, 0, 0} << QStringList{" 1", " 21", " 321", " 321"} << "Все вторые   ";
    QTest::newRow("the first choice carries over too")
        << "carry-first" << QList<int>{1, 0, 0} << QStringList{" 1", " 21", " 321", " 321"} << "Все первые   ";
    // The fourth answer earns 8, and the next question shows only two answers. The choice is
    // dropped with it, so the later questions add nothing and the total stays at 8.
    QTest::newRow("a choice the next question hides is cleared")
        << "hide" << QList<int>{4, 0, 0} << QStringList{" 8", " 8", " 8", " 8"} << "Восемь   ";
    QTest::newRow("no choice adds nothing and moves on") << "small" << QList<int>{0, 0, 2} << QStringList{" 0", " 0", " 1", " 1"}
                                                         << "Мало: до 5. ";
    // Here the sums run -3, then -3 - 1 = -4, then -4 - 2 = -6, which lies in the range from -100
    // up to 5.
    QTest::newRow("negative scores lower the total") << "small" << QList<int>{2, 2, 3} << QStringList{"-3", "-4", "-6", "-6"}
                                                     << "Мало: до 5. ";
    // The scores 2, 0 and 3 give exactly 5. The first result covers -100 up to but not including 5
    // and the second starts at 5, so the second is the one shown.
    QTest::newRow("a total equal to Score2 is not selected, to Score1 is")
        << "small" << QList<int>{1, 3, 1} << QStringList{" 2", " 2", " 5", " 5"} << "Хорошо: 5 и больше. ";
    // A total of 5 fits the range from 0 to 10 and the one from 5 to 6, but not the one from 6 to
    // 10. The results are gone through to the end and the last that fits is kept.
    QTest::newRow("two matching results: the later wins") << "overlap" << QList<int>{1} << QStringList{" 5", " 5"}
                                                           << "Второй   ";
    // The header promises three questions and the file has one. The missing two are asked as empty
    // questions worth 0, so the total stays at 3, and no result record is left to match it.
    QTest::newRow("fewer question records than promised") << "short" << QList<int>{1, 1, 2} << QStringList{" 3", " 3", " 3", " 3"}
                                                          << noResultText(QStringLiteral("short.tst"), 3);
    QTest::newRow("no result records") << "noresults" << QList<int>{1} << QStringList{" 1", " 1"}
                                       << noResultText(QStringLiteral("noresults.tst"), 1);
    // With no header the number of questions counts as none, which still means one question. It
    // can be answered, and it adds 0.
    QTest::newRow("an empty file: one empty question") << "empty" << QList<int>{1} << QStringList{" 0", " 0"}
                                                       << noResultText(QStringLiteral("empty.tst"), 0);
    QTest::newRow("a header only: its questions are empty") << "header" << QList<int>{2, 1} << QStringList{" 0", " 0", " 0"}
                                                            << noResultText(QStringLiteral("header.tst"), 0);
}

void PlayerWindowsTest::flows()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, totals);
    QFETCH(QString, result);

    // The name "empty" has no branch below and keeps this list as it is, so a file without a
    // single record is written for it.
    std::vector<TstRecord> records;
    if (name == QLatin1String("small")) {
        // The fixture is called by its full name because the row's own variable, result, hides the
        // short one in this function.
        records = {header("Маленький тест", 3), question("Первый?", 2, {"Да", "Нет"}, {2, -3}),
                   question("Второй?", 4, {"a", "b", "c", "d"}, {1, -1, 0, 5}),
                   question("Третий?", 3, {"x", "y", "z"}, {3, 1, -2}),
                   fixtures::result(-100, 5, {"Мало:", "до", "5.", ""}), fixtures::result(5, 100, {"Хорошо:", "5 и", "больше.", ""})};
    } else if (name.startsWith(QLatin1String("count"))) {
        // The number is read from the row's name after the five letters of "count": "count0" gives
        // 0 and "count-3" gives -3.
        const int count = name.mid(5).toInt();
        records = {header("H", count), question("Один?", 2, {"Да", "Нет"}, {4, -1}), fixtures::result(4, 5, {"Четыре", "", "", ""}),
                   fixtures::result(-1, 0, {"Минус", "", "", ""})};
    } else if (name == QLatin1String("carry")) {
        records = {header("H", 3), question("1", 2, {"a", "b"}, {0, 1}), question("2", 3, {"a", "b", "c"}, {0, 20, 0}),
                   question("3", 4, {"a", "b", "c", "d"}, {0, 300, 0, 0}), fixtures::result(321, 322, {"Все вторые", "", "", ""})};
    } else if (name == QLatin1String("carry-first")) {
        records = {header("H", 3), question("1", 2, {"a", "b"}, {1, 0}), question("2", 3, {"a", "b", "c"}, {20, 0, 0}),
                   question("3", 4, {"a", "b", "c", "d"}, {300, 0, 0, 0}), fixtures::result(321, 322, {"Все первые", "", "", ""})};
    } else if (name == QLatin1String("hide")) {
        // The hidden fourth score would add 1000 each time if the choice stayed.
        records = {header("H", 3), question("1", 4, {"a", "b", "c", "d"}, {0, 0, 0, 8}),
                   question("2", 2, {"a", "b", "c", "d"}, {0, 0, 1000, 1000}),
                   question("3", 3, {"a", "b", "c", "d"}, {0, 0, 1000, 1000}), fixtures::result(8, 9, {"Восемь", "", "", ""})};
    } else if (name == QLatin1String("overlap")) {
        records = {header("H", 1), question("1", 2, {"a", "b"}, {5, 0}), fixtures::result(0, 10, {"Первый", "", "", ""}),
                   fixtures::result(5, 6, {"Второй", "", "", ""}), fixtures::result(6, 10, {"Третий", "", "", ""})};
    } else if (name == QLatin1String("short")) {
        records = {header("H", 3), question("1", 2, {"a", "b"}, {3, 0})};
    } else if (name == QLatin1String("noresults")) {
        records = {header("H", 1), question("1", 2, {"a", "b"}, {1, 0})};
    } else if (name == QLatin1String("header")) {
        records = {header("Только заголовок", 2)};
    }
    Harness harness;
    harness.write(name + QStringLiteral(".tst"), records);
    Player player(harness.services());
    player.show();
    // The window may be deleted by the last press of the button, or only hidden. The QPointer lets
    // the loop and the check after it ask without touching a deleted object.
    QPointer<QuestionWindow> form = startTest(player, name + QStringLiteral(".tst"));
    QVERIFY(form);
    QVERIFY(!player.chooserWindow());  // "Начать тест" closes the chooser
    for (int i = 0; i < clicks.size(); ++i) {
        QVERIFY2(form && form->isVisible(), qPrintable(QStringLiteral("question %1").arg(i + 1)));
        // The window draws the choice the state holds, a carried one too.
        for (int k = 1; k <= 4; ++k)
            QVERIFY2(form->option(k)->isChecked() == (form->chosenOption() == k),
                     qPrintable(QStringLiteral("question %1, option %2").arg(i + 1).arg(k)));
        // A 0 in the row means that no option is touched, which leaves whatever the previous
        // question left chosen. That is how the rows about carried and cleared choices are driven.
        if (clicks[i] > 0)
            click(form->option(clicks[i]));
        click(form->nextButton());
    }
    QCOMPARE(harness.totals(), totals);
    QVERIFY(harness.problems().isEmpty());
    // The last total, told at the end of the test, is also shown over the question window, so that
    // window has to be still there when it is told.
    for (const Message &message : harness.messages)
        QCOMPARE(message.over, QStringLiteral("Form3"));
    QVERIFY(!player.questionWindow());
    QVERIFY(!form || !form->isVisible());
    QVERIFY(player.resultWindow() && player.resultWindow()->isVisible());
    QCOMPARE(player.resultWindow()->resultBox()->toPlainText(), result);
}

void PlayerWindowsTest::optionVisibility_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<bool>>("shown");
    // The number of answers shown is kept between two and four whatever the record says: -32768, 0
    // and 1 show two, and 5 shows four.
    const QList<bool> two{true, true, false, false}, three{true, true, true, false}, four{true, true, true, true};
    QTest::newRow("-32768") << -32768 << two;
    QTest::newRow("-1") << -1 << two;
    QTest::newRow("0") << 0 << two;
    QTest::newRow("1") << 1 << two;
    QTest::newRow("2") << 2 << two;
    QTest::newRow("3") << 3 << three;
    QTest::newRow("4") << 4 << four;
    QTest::newRow("5") << 5 << four;
}

void PlayerWindowsTest::optionVisibility()
{
    QFETCH(int, count);
    QFETCH(QList<bool>, shown);
    // Each question of the row's count follows one with four answers and one with two, so
    // the answers are shown again after being hidden and hidden after being shown.
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("H", 3), question("two", 2, {"1", "2", "3", "4"}, {}),
                                            question("four", 4, {"1", "2", "3", "4"}, {}),
                                            question("row", count, {"A", "B", "C", "D"}, {})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    QCOMPARE(optionsShown(form), (QList<bool>{true, true, false, false}));
    click(form->nextButton());
    QCOMPARE(optionsShown(form), (QList<bool>{true, true, true, true}));
    click(form->nextButton());
    // Confirms that the row's own question has been reached; otherwise the options compared next
    // could be those of the question before it.
    QCOMPARE(form->questionLabel()->text(), QStringLiteral("row"));
    QCOMPARE(optionsShown(form), shown);
    // Hidden answers carry their captions too.
    QCOMPARE(::shown(form->option(4)), QStringLiteral("D"));
}

void PlayerWindowsTest::hiddenChoiceIsCleared()
{
    Harness harness;
    // The fourth scores 1, 100 and 1000 tell the questions apart in the total. It stays at 1, so
    // neither the hidden fourth answer nor the one shown again was counted.
    harness.write(QStringLiteral("t.tst"), {header("H", 3), question("four", 4, {"a", "b", "c", "d"}, {0, 0, 0, 1}),
                                            question("two", 2, {"a", "b", "c", "d"}, {0, 0, 0, 100}),
                                            question("four again", 4, {"a", "b", "c", "d"}, {0, 0, 0, 1000})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    click(form->option(4));
    click(form->nextButton());
    QVERIFY(!form->option(4)->isVisibleTo(form->answerFrame()));
    QVERIFY(!form->option(4)->isChecked());  // not chosen unseen
    QCOMPARE(form->chosenOption(), 0);
    click(form->nextButton());
    // Shown again, the fourth answer is not chosen again by itself.
    QVERIFY(form->option(4)->isVisibleTo(form->answerFrame()));
    QCOMPARE(form->chosenOption(), 0);
    click(form->nextButton());
    // Three answers and the total told at the end make four entries.
    QCOMPARE(harness.totals(), (QStringList{" 1", " 1", " 1", " 1"}));
}

void PlayerWindowsTest::shownOptionsReachableByKeys_data()
{
    QTest::addColumn<int>("answered");  // the option chosen in the four-answer question
    QTest::addColumn<int>("nextCount"); // how many answers the next question shows
    // The number of Down presses and the place of the lost choice differ between the rows; in the
    // last one the chosen option stays visible in the next question, as the case in which nothing
    // is hidden.
    QTest::newRow("4th, then two") << 4 << 2;
    QTest::newRow("4th, then three") << 4 << 3;
    QTest::newRow("3rd, then two") << 3 << 2;
    QTest::newRow("2nd, then two") << 2 << 2;
}

void PlayerWindowsTest::shownOptionsReachableByKeys()
{
    // Taken with the keyboard alone: Tab from "Далее >>" to the options, the arrows to the
    // answer, Shift+Tab back, Space. Whatever the previous answer was, Tab and Shift+Tab from
    // the button then reach a shown option of the next question, and Enter presses the button.
    QFETCH(int, answered);
    QFETCH(int, nextCount);
    Harness harness;
    // The scores of the first question are the option numbers and those of the second are ten
    // times that, so both answers can be read from one total.
    harness.write(QStringLiteral("t.tst"),
                  {header("H", 3), question("four", 4, {"a", "b", "c", "d"}, {1, 2, 3, 4}),
                   question("fewer", nextCount, {"a", "b", "c", "d"}, {10, 20, 30, 40}),
                   question("last", 2, {"a", "b", "", ""}, {100, 200})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    form->activateWindow();
    // The keyboard focus of the application exists only in an active window. Without the wait
    // focusWidget() could still be null, and the keys would have no widget to go to.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->nextButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->option(1));
    // One press fewer than the option's number, since Tab has already reached the first: the
    // fourth answer takes three presses. Each key goes to whichever widget has the focus by then.
    for (int k = 1; k < answered; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->option(answered));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form->chosenOption(), answered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->nextButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form->questionLabel()->text(), QStringLiteral("fewer"));
    QCOMPARE(QApplication::focusWidget(), form->nextButton());

    // Both directions are tried from the same place, so the focus is put back on the button before
    // each. An option that is now hidden must neither swallow the focus nor leave it on the
    // button.
    for (Qt::Key way : {Qt::Key_Tab, Qt::Key_Backtab}) {
        form->nextButton()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), way);
        QWidget *reached = QApplication::focusWidget();
        QVERIFY2(reached != form->nextButton(), "the focus stays on «Далее >>»");
        auto *option = qobject_cast<QRadioButton *>(reached);
        QVERIFY2(option && option->isVisible(), qPrintable(reached ? reached->objectName() : QStringLiteral("none")));
    }
    // Every shown option is reached with the arrows; the last one is chosen and scored.
    form->nextButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A set, because the same option may be visited on the way up and again on the way down. The
    // option Tab arrived at is counted from the start.
    QSet<QWidget *> reached{QApplication::focusWidget()};
    // Where Tab lands depends on the earlier answer, so the arrows go up and then down by the
    // number of options less one, which covers them from any starting point. The size of the set
    // must then equal nextCount exactly: a smaller one means an unreachable option, a larger one a
    // hidden option that took the focus.
    for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down}) {
        for (int k = 1; k < nextCount; ++k) {
            QTest::keyClick(QApplication::focusWidget(), arrow);
            reached.insert(QApplication::focusWidget());
        }
    }
    QCOMPARE(reached.size(), nextCount);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Which option the arrows end on is not laid down, so it is read from the window, and the
    // expected total is worked out from it.
    const int chosen = form->chosenOption();
    QVERIFY(chosen >= 1 && chosen <= nextCount);
    form->nextButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form->questionLabel()->text(), QStringLiteral("last"));
    // With the fourth answer first and the second one next, these are " 4" and " 24". The third
    // question is not answered, so there is no closing total.
    QCOMPARE(harness.totals(), (QStringList{QStringLiteral(" %1").arg(answered),
                                            QStringLiteral(" %1").arg(answered + 10 * chosen)}));
}

void PlayerWindowsTest::hintLine_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("hints");  // the hint line after each answer but the last
    // Nine entries for ten questions, because the tenth answer closes the window. The first hint
    // stands after the answers 1 to 5 and the second after 6 to 9.
    QStringList ten;
    for (int i = 1; i <= 9; ++i)
        ten << (i < 6 ? firstHint() : newTestsHint());
    QStringList twelve;
    // The second hint covers the answers 6 to 10 and the third comes with the eleventh, which a
    // test needs twelve questions to show.
    for (int i = 1; i <= 11; ++i)
        twelve << (i < 6 ? firstHint() : i < 11 ? newTestsHint() : affiliateHint());
    QTest::newRow("10 questions: changes after the 6th answer only") << 10 << ten;
    QTest::newRow("12 questions: again after the 11th") << 12 << twelve;
}

void PlayerWindowsTest::hintLine()
{
    QFETCH(int, questions);
    QFETCH(QStringList, hints);
    std::vector<TstRecord> records = {header("H", questions)};
    for (int i = 1; i <= questions; ++i)
        records.push_back(question(std::to_string(i), 2, {"a", "b"}, {1, 0}));
    Harness harness;
    harness.write(QStringLiteral("t.tst"), records);
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    QCOMPARE(form->hintLabel()->text(), firstHint());
    QStringList seen;
    // Stops one answer short: after the last answer the question window is gone and its hint label
    // must not be asked.
    for (int i = 1; i < questions; ++i) {
        click(form->nextButton());
        seen << form->hintLabel()->text();
    }
    QCOMPARE(seen, hints);
}

void PlayerWindowsTest::focusWhenTheWindowOpens()
{
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("H", 1), question("q", 4, {"a", "b", "c", "d"}, {})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    // The window's own focusWidget() names the child that has the focus or will get it, even while
    // the window is not active. The application-wide one would need the activation that the
    // keyboard test waits for.
    QCOMPARE(form->focusWidget(), static_cast<QWidget *>(form->nextButton()));
    QCOMPARE(form->chosenOption(), 0);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!form->option(k)->isChecked());
    // The focus order: the button, then the options top to bottom, then the button again. Tab
    // stops at one option of the group, the first while none is chosen; the arrows go on.
    QStringList order;
    QStringList tabStops;
    // The focus chain is a ring, so the walk ends when it comes back to the button. It passes
    // labels and the frame too; order keeps the buttons alone, while tabStops takes whatever
    // widget accepts Tab.
    for (QWidget *next = form->nextButton()->nextInFocusChain(); next != form->nextButton(); next = next->nextInFocusChain()) {
        if (qobject_cast<QAbstractButton *>(next))
            order << next->objectName();
        if (next->focusPolicy() & Qt::TabFocus)
            tabStops << next->objectName();
    }
    QCOMPARE(order, (QStringList{"Option1", "Option2", "Option3", "Option4"}));
    QCOMPARE(tabStops, QStringList{"Option1"});
    QVERIFY(form->nextButton()->isEnabled());
}

void PlayerWindowsTest::questionWindowReused()
{
    // Eight questions, so that six answers change the hint line and the test is still running when
    // the second one is started.
    std::vector<TstRecord> records = {header("Первый", 8)};
    for (int i = 1; i <= 8; ++i)
        records.push_back(question("q" + std::to_string(i), 2, {"a", "b"}, {1, 0}));
    Harness harness;
    harness.write(QStringLiteral("a.tst"), records);
    harness.write(QStringLiteral("b.tst"), {header("Второй", 2), question("b1", 3, {"x", "y", "z"}, {0, 0, 7}),
                                            question("b2", 2, {"x", "y"}, {})});
    Player player(harness.services());
    QPointer<QuestionWindow> form = startTest(player, QStringLiteral("a.tst"));
    QVERIFY(form);
    click(form->option(2));
    for (int i = 0; i < 6; ++i)
        click(form->nextButton());
    QCOMPARE(form->hintLabel()->text(), newTestsHint());

    // A second start while the window is open: the same window, set afresh but for the
    // hint line and the choice.
    QCOMPARE(startTest(player, QStringLiteral("b.tst")), form.data());
    QCOMPARE(form->windowTitle(), QStringLiteral("Второй"));
    QCOMPARE(form->questionLabel()->text(), QStringLiteral("b1"));
    QCOMPARE(optionsShown(form), (QList<bool>{true, true, true, false}));
    QCOMPARE(form->hintLabel()->text(), newTestsHint());
    // The option clicked in the first test is still chosen in the second. It is worth 0 in b1 and
    // the third option is worth 7, so the total of " 7" below shows that the click replaced it.
    QCOMPARE(form->chosenOption(), 2);
    QCOMPARE(player.state().currentQuestion(), 1);
    // Question number and total begin again, although six answers had been counted in the test
    // that was broken off.
    QCOMPARE(int(player.state().runningTotal()), 0);
    // The totals of the first test are dropped, so that the comparison at the end sees only what
    // the second one told.
    harness.messages.clear();
    click(form->option(3));
    click(form->nextButton());
    QCOMPARE(harness.totals(), QStringList{" 7"});
}

void PlayerWindowsTest::closingTheQuestionWindowAbandons()
{
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("H", 2), question("1", 2, {"a", "b"}, {1, 0}),
                                            question("2", 2, {"a", "b"}, {1, 0}), result(0, 10, {"r", "", "", ""})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    click(form->option(1));
    click(form->nextButton());
    // close() goes through the same close event as the window's own close box, and the player has
    // let go of the window when it returns.
    QVERIFY(form->close());  // the close box
    QVERIFY(!player.questionWindow());
    QVERIFY(!player.state().testRunning());
    QVERIFY(!player.resultWindow());
    // The total told after the first answer and nothing since: an abandoned test gets no closing
    // total, and though its total would fit the result record, no result window opens.
    QCOMPARE(harness.totals(), QStringList{" 1"});
    // The next start opens a new window at the first question.
    QuestionWindow *again = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(again);
    QCOMPARE(again->questionLabel()->text(), QStringLiteral("1"));
    // A window made anew starts with the first hint and no choice. The window that is reused in
    // questionWindowReused() keeps both.
    QCOMPARE(again->hintLabel()->text(), firstHint());
    QCOMPARE(again->chosenOption(), 0);
}

void PlayerWindowsTest::resultWindowReusedAndNoMatchSaid()
{
    Harness harness;
    // The scores 1 and 50 steer the two runs: the first falls within the range from 0 to 10, the
    // second outside it.
    harness.write(QStringLiteral("t.tst"), {header("H", 1), question("1", 2, {"a", "b"}, {1, 50}),
                                            result(0, 10, {"Первый", "результат", "", ""})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    click(form->option(1));
    click(form->nextButton());
    QPointer<ResultWindow> result = player.resultWindow();
    QVERIFY(result);
    QCOMPARE(result->resultBox()->toPlainText(), QStringLiteral("Первый результат  "));
    // Puts a text in the box that the player did not write. Whatever is shown after the second run
    // must have been set by that run.
    result->resultBox()->setPlainText(QStringLiteral("edited by the user"));  // the user may edit it

    form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    click(form->option(2));
    click(form->nextButton());
    QCOMPARE(player.resultWindow(), result.data());  // the open window is reused
    // No record holds 50: the window says so rather than keeping the earlier text.
    QCOMPARE(result->resultBox()->toPlainText(), noResultText(QStringLiteral("t.tst"), 50));
}

void PlayerWindowsTest::chooserDuringTest()
{
    Harness harness;
    // The two files are made to be told apart in everything that follows: in a.tst the scores are
    // 1 and 10 and each question has two answers, in b.tst the score is 900 and there are four.
    // Both have a result for a total of 11, so the text of the result shows which file it was read
    // from.
    harness.write(QStringLiteral("a.tst"), {header("A", 2), question("A1", 2, {"x", "y"}, {1, 0}),
                                            question("A2", 2, {"x", "y"}, {10, 0}), result(11, 12, {"A", "", "", ""})});
    harness.write(QStringLiteral("b.tst"), {header("B", 9), question("B1", 4, {"p", "q", "r", "s"}, {900, 900, 900, 900}),
                                            result(11, 12, {"B", "", "", ""})});
    Player player(harness.services());
    player.show();
    QuestionWindow *form = startTest(player, QStringLiteral("a.tst"));
    QVERIFY(form);
    click(form->option(1));
    click(player.startWindow()->chooseButton());
    clickItem(player.chooserWindow()->fileList(), QStringLiteral("b.tst"));
    // The choice in the chooser moves to the other file while the first test is running, and the
    // checks below show that this changes only what will be started next.
    QCOMPARE(player.chooserWindow()->headingBox()->toPlainText(), QStringLiteral("B"));
    // The running test goes on with its own file: A's scores, A's questions.
    click(form->nextButton());
    QCOMPARE(form->questionLabel()->text(), QStringLiteral("A2"));
    QCOMPARE(optionsShown(form), (QList<bool>{true, true, false, false}));
    click(form->nextButton());
    // The first option stays chosen for the second question, so the total is 1 + 10 = 11, told
    // after the answer and again at the end.
    QCOMPARE(harness.totals(), (QStringList{" 1", " 11", " 11"}));
    QCOMPARE(player.resultWindow()->resultBox()->toPlainText(), QStringLiteral("A   "));
    // The next "Начать тест" starts the file clicked last.
    click(player.chooserWindow()->startButton());
    QVERIFY(player.questionWindow());
    QCOMPARE(player.questionWindow()->windowTitle(), QStringLiteral("B"));
}

void PlayerWindowsTest::fileTextsShownPlainly()
{
    // Each part is a trap for a different widget: tags and entities for labels that detect rich
    // text, '&' for button captions, and "[*]" for window titles, where Qt takes it as the place
    // of the mark for unsaved changes.
    const std::string heading = "<b>Жирный?</b> & [*] тест";
    const std::string questionText = "<img src=\"x\"> Вопрос &amp; ответ\nвторая строка";
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header(heading, 1),
                                            question(questionText, 4, {"Tom & Jerry", "&Да", "<i>нет</i>", "&&"}, {})});
    Player player(harness.services());
    player.showChooser();
    clickItem(player.chooserWindow()->fileList(), QStringLiteral("t.tst"));
    QCOMPARE(player.chooserWindow()->headingBox()->toPlainText(), QString::fromStdString(heading));
    click(player.chooserWindow()->startButton());
    QuestionWindow *form = player.questionWindow();
    QVERIFY(form);
    QVERIFY(form->windowHandle());
    // The title is read from the native window, after Qt has dealt with the "[*]" placeholder. The
    // widget's windowTitle() would return the text before that step and would not show a
    // placeholder that was swallowed.
    QCOMPARE(form->windowHandle()->title(), QString::fromStdString(heading));  // "[*]" included
    QCOMPARE(form->questionLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(form->questionLabel()->text(), QString::fromStdString(questionText));
    const QStringList answers{"Tom & Jerry", "&Да", "<i>нет</i>", "&&"};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(shown(form->option(k)), answers[k - 1]);
        QVERIFY(form->option(k)->shortcut().isEmpty());  // no '&' became a mnemonic
    }
}

void PlayerWindowsTest::damagedOrVanishedDuringTest_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("words");
    // Records are counted from 1 with the header as the first, so the second question is record 3.
    // It fails to load after the first answer, and one total has been told by then.
    QTest::newRow("a damaged question record") << "question" << QStringList{" 1"} << "(запись 3)";
    // The second answer brings the total to 2, which the sound result in record 4 would match. The
    // results are read on to the end, since a later one may win, and the damaged record 5 then
    // ends the test without a result.
    QTest::newRow("a damaged result record") << "result" << QStringList{" 1", " 2", " 2"} << "(запись 5)";
}

void PlayerWindowsTest::damagedOrVanishedDuringTest()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, totals);
    QFETCH(QString, words);
    // Turns a record into the 800 bytes it takes in a file. The content is put together by hand
    // here because writeTest() accepts only whole records, and one of these has to be broken.
    auto bytes = [](const TstRecord &record) {
        const EncodedRecord encoded = encodeRecord(record);
        return QByteArray(reinterpret_cast<const char *>(encoded.bytes.data()), 800);
    };
    const QByteArray damaged = fixtures::padded(fixtures::textField({}, 0xFFFF));
    QByteArray content = bytes(header("H", 2)) + bytes(question("1", 2, {"a", "b"}, {1, 0}));
    // The damaged record takes the place of the second question or, for the other row, is added
    // behind the good result further down.
    content += kind == QLatin1String("question") ? damaged : bytes(question("2", 2, {"a", "b"}, {1, 0}));
    content += bytes(result(0, 10, {"fine", "", "", ""}));
    if (kind == QLatin1String("result"))
        content += damaged;
    Harness harness;
    const QString path = fixtures::writeBytes(harness.dir.path(), QStringLiteral("t.tst"), content);
    Player player(harness.services());
    QPointer<QuestionWindow> form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    click(form->option(1));
    click(form->nextButton());
    // In the row with the damaged question the window has closed after the first answer. In the
    // other one there is a second question to answer, and the damage is met afterwards.
    if (form && form->isVisible())
        click(form->nextButton());
    QCOMPARE(harness.totals(), totals);
    QCOMPARE(harness.problems().size(), 1);
    const QString message = harness.problems().first().text;
    QVERIFY2(message.contains(path) && message.contains(words), qPrintable(message));
    // The test is over without a result; nothing stale is shown.
    QVERIFY(!player.questionWindow());
    QVERIFY(!player.state().testRunning());
    QVERIFY(!player.resultWindow());
}

// A name in Windows-1251 given on the command line: the file with those bytes is chosen, as
// a click in the list chooses it, although the path the toolkit hands on has lost them.
void PlayerWindowsTest::fileGivenAtStartNotInUtf8()
{
    Harness harness;
    const QByteArray name("\xd2\xe5\xf1\xf2.tst");  // "Тест.tst"
    // Built as bytes from start to end, for the file calls and for the comparison with the state.
    // A QString made from it could not be turned back into the same name.
    const std::string path = native(harness.dir.path()) + "/" + name.toStdString();
    const EncodedRecord heading = encodeRecord(header("Тест в Windows-1251", 1));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, heading.bytes.data(), 800), ssize_t(800));
    ::close(fd);
    Player player(harness.services());
    player.show();
    // The first argument is the path as the toolkit decodes it, the second the name in its
    // original bytes. The player needs both: the decoded path leads to the folder, and the bytes
    // pick the file in it.
    player.openGivenFile(QString::fromLocal8Bit(path.c_str()), name);
    QCOMPARE(player.state().testFilePath(), path);
    // The heading has been read, so the path is not merely stored: the file behind those bytes was
    // opened.
    QCOMPARE(player.state().currentRecord().text, std::string("Тест в Windows-1251"));
    QVERIFY(harness.problems().isEmpty());
}

void PlayerWindowsTest::runningTestKeepsItsFile_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("removed") << false;
    QTest::newRow("replaced by another test") << true;
}

// The file of a running test removed or replaced under its name: the test goes on from the
// file it started on, to that file's own result.
void PlayerWindowsTest::runningTestKeepsItsFile()
{
    QFETCH(bool, replaced);
    auto bytes = [](const TstRecord &record) {
        const EncodedRecord encoded = encodeRecord(record);
        return QByteArray(reinterpret_cast<const char *>(encoded.bytes.data()), 800);
    };
    Harness harness;
    const QString path = fixtures::writeBytes(harness.dir.path(), QStringLiteral("t.tst"),
                                              bytes(header("H", 2)) + bytes(question("1", 2, {"a", "b"}, {1, 0}))
                                                  + bytes(question("2", 2, {"a", "b"}, {1, 0})) + bytes(result(0, 10, {"fine", "", "", ""})));
    // Differs from the running test at every point: three questions, scores of 7 and a result that
    // fits totals up to 100. Anything read from it would change the totals, the number of
    // questions or the final text.
    const QString other = fixtures::writeBytes(harness.dir.path(), QStringLiteral("other.tst"),
                                               bytes(header("O", 3)) + bytes(question("other", 2, {"c", "d"}, {7, 7}))
                                                   + bytes(question("other", 2, {"c", "d"}, {7, 7}))
                                                   + bytes(question("other", 2, {"c", "d"}, {7, 7})) + bytes(result(0, 100, {"other", "", "", ""})));
    Player player(harness.services());
    QPointer<QuestionWindow> form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    // rename() replaces the file under the path in one step, so there is no moment without a file
    // of that name. In both rows the path no longer leads to the file the test began with, while
    // the second question and the result are still to be shown.
    if (replaced)
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    else
        QVERIFY(QFile::remove(path));
    click(form->option(1));
    click(form->nextButton());
    QVERIFY(form && form->isVisible());
    click(form->option(1));
    click(form->nextButton());
    // Two answers of 1 each and the closing total. A third question or a 7 would mean that the
    // replacement had been read.
    QCOMPARE(harness.totals(), QStringList({" 1", " 2", " 2"}));
    QVERIFY(harness.problems().isEmpty());
    QVERIFY(player.resultWindow() && player.resultWindow()->isVisible());
    QCOMPARE(player.resultWindow()->resultBox()->toPlainText(), QStringLiteral("fine   "));
}

void PlayerWindowsTest::screenReaderHearsQuestionsAndResult()
{
    // Every question comes with a focus change (the box with the total closes); the focused
    // control, the button and every option shown carry the question, the result box the
    // whole result, of which a screen reader would otherwise read the line at the cursor.
    Harness harness;
    // Different texts for the questions, so a description left over from the previous one is
    // noticed. They also have two, four and three answers, which has options appear and disappear
    // in between.
    const std::vector<std::string> questions = {"Первый вопрос?", "Второй, с четырьмя ответами?", "Третий?"};
    harness.write(QStringLiteral("t.tst"),
                  {header("Заголовок", 3), question(questions[0], 2, {"a", "b"}, {1, 2}),
                   question(questions[1], 4, {"a", "b", "c", "d"}, {1, 2, 3, 4}), question(questions[2], 3, {"a", "b", "c"}, {1, 2, 3}),
                   result(0, 3, {"Мимо", "", "", ""}), result(3, 10, {"Итог", "в четырёх", "частях", "."})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    QCOMPARE(form->focusWidget(), form->nextButton());
    for (const std::string &question : questions) {
        const QString text = QString::fromStdString(question);
        QCOMPARE(form->questionLabel()->text(), text);
        QCOMPARE(description(form->focusWidget()), text);
        QCOMPARE(description(form->nextButton()), text);
        // Only the options in view are compared; a hidden one cannot get the focus, and what it
        // would say is left open.
        for (int k = 1; k <= 4; ++k) {
            if (form->option(k)->isVisibleTo(form))
                QCOMPARE(description(form->option(k)), text);
        }
        // The click moves the focus to the option, so the focused control is looked at once more.
        // The first answer is worth 1 in each question, and the sum of 3 falls just outside the
        // first result and at the start of the second.
        click(form->option(1));
        QCOMPARE(description(form->focusWidget()), text);
        click(form->nextButton());
    }
    ResultWindow *result = player.resultWindow();
    QVERIFY(result);
    QCOMPARE(result->resultBox()->toPlainText(), QStringLiteral("Итог в четырёх частях ."));
    result->activateWindow();
    // A focus in the result box is what makes a screen reader start on it, and the application
    // reports one only for an active window.
    QVERIFY(QTest::qWaitForWindowActive(result));
    QCOMPARE(QApplication::focusWidget(), result->resultBox());
    // Read once and whole: the line at the cursor, then what follows it.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(result->resultBox());
    QVERIFY(box->textInterface());
    int start = -1, end = -1;
    // Asks for the line around the cursor as a screen reader does when it arrives in a text box.
    // The offsets tell where the line lies; a start of 0 means that the cursor stands in the first
    // line, so nothing before it goes unread.
    const QString line = box->textInterface()->textAtOffset(box->textInterface()->cursorPosition(),
                                                             QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    const QString rest = description(result->resultBox());
    // If the result fits on one line the description is empty, and the outer trimming takes away
    // the space that joins the two parts.
    QCOMPARE((line.trimmed() + u' ' + rest).trimmed(), result->resultBox()->toPlainText());
}

void PlayerWindowsTest::screenReaderHearsLongResultOnce()
{
    // A result over several lines: the first line is read as the line at the cursor and not
    // again in the description, and the rest of it is read after it.
    Harness harness;
    // Three long parts, so that the joined text wraps in a box 401 pixels wide. Only with a second
    // line can the test tell apart what is read as the line and what is left to the description.
    const std::string first = "Вы страстный читатель. Книги Вас вдохновляют, утешают и дают пищу для долгих";
    const std::string second = "разговоров. Вы знаете, что нового вышло у любимых авторов, и охотно делитесь";
    const std::string third = "находками с друзьями. Возможно, Вам стоит попробовать вести читательский дневник.";
    harness.write(QStringLiteral("t.tst"), {header("Заголовок", 1), question("Вопрос?", 2, {"a", "b"}, {1, 2}),
                                            result(0, 10, {first, second, third, ""})});
    Player player(harness.services());
    QuestionWindow *form = startTest(player, QStringLiteral("t.tst"));
    QVERIFY(form);
    click(form->option(1));
    click(form->nextButton());
    ResultWindow *result = player.resultWindow();
    QVERIFY(result);
    result->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(result));
    QCOMPARE(QApplication::focusWidget(), result->resultBox());
    const QString whole = result->resultBox()->toPlainText();
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(result->resultBox());
    int start = -1, end = -1;
    const QString line = box->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    // Guards the test against itself: with a wider box or a smaller font everything could fit on
    // one line, and the checks below would have nothing to divide.
    QVERIFY2(end < whole.size(), "the result fits one line: make it longer");
    const QString rest = description(result->resultBox());
    QVERIFY(!rest.isEmpty());
    QVERIFY2(!rest.contains(line.trimmed()), qPrintable(rest));
    // Line and rest together give the text with no word lost or repeated. The line was broken at a
    // space, which trimming takes off and the joining puts back; the end of the whole is trimmed
    // because the empty fourth part leaves a space there.
    QCOMPARE(line.trimmed() + u' ' + rest, whole.trimmed());
}

void PlayerWindowsTest::optionsReadWithoutTheFrameCaption()
{
    // "Выберите вариант ответа" is read once, as the frame the focus enters; an option labelled
    // by it would read it again after the frame at every move.
    Harness harness;
    Player player(harness.services());
    auto *form = qobject_cast<QuestionWindow *>(openWindow(harness, player, QStringLiteral("Form3")));
    QVERIFY(form);
    for (int k = 1; k <= 4; ++k) {
        QAccessibleInterface *option = QAccessible::queryAccessibleInterface(form->option(k));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(option->text(QAccessible::Name), shown(form->option(k)));
        // Each relation pairs another node with the part it plays; here the nodes that act as a
        // label for the option are gone through. The frame must not be one of them, although it
        // does enclose the option.
        for (const auto &relation : option->relations(QAccessible::Label))
            QVERIFY(relation.first->object() != form->answerFrame());
    }
    // The caption must not be lost altogether: it stays as the name of the frame, where it is read
    // on entering.
    QCOMPARE(QAccessible::queryAccessibleInterface(form->answerFrame())->text(QAccessible::Name),
             QStringLiteral("Выберите вариант ответа"));
}

void PlayerWindowsTest::accessibleNames()
{
    Harness harness;
    harness.write(QStringLiteral("t.tst"), {header("Заголовок", 1), question("Вопрос?", 3, {"Один", "Два", "Три"}, {1, 2, 3}),
                                            result(0, 10, {"Итог", "", "", ""})});
    Player player(harness.services());
    player.show();
    // One list for the four windows, checked once at the end, so a failure names all the silent
    // controls together.
    QStringList unnamed;
    // The leading colons pick the helper above; inside the class the plain name means this test
    // slot.
    QStringList names = ::accessibleNames(player.startWindow(), unnamed);
    QVERIFY(names.contains(QStringLiteral("Выбор теста")));
    QVERIFY(names.contains(QStringLiteral("Выход")));
    click(player.startWindow()->chooseButton());
    ChooserWindow *chooser = player.chooserWindow();
    QVERIFY(chooser);
    names = ::accessibleNames(chooser, unnamed);
    QVERIFY(names.contains(QStringLiteral("Файлы тестов")));
    QVERIFY(names.contains(QStringLiteral("Начать тест")));
    clickItem(chooser->fileList(), QStringLiteral("t.tst"));
    click(chooser->startButton());
    QuestionWindow *question = player.questionWindow();
    QVERIFY(question);
    names = ::accessibleNames(question, unnamed);
    // A screen reader reads the question with its answers.
    for (const QString &text : {QStringLiteral("Вопрос?"), QStringLiteral("Один"), QStringLiteral("Два"),
                                QStringLiteral("Три"), QStringLiteral("Далее >>")})
        QVERIFY2(names.contains(text), qPrintable(text));
    click(question->option(2));
    click(question->nextButton());
    QVERIFY(player.resultWindow());
    ::accessibleNames(player.resultWindow(), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
}

// Makes the QApplication and runs the slots. The include that follows is needed because the class
// with Q_OBJECT is defined in this source file and not in a header, so its generated code has to
// be compiled along with it.
QTEST_MAIN(PlayerWindowsTest)
#include "tst_mentrix12_windows.moc"
