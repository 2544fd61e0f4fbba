// The test window driven with synthetic mouse and key events: what each stage shows,
// hidden slots, continuation lines, the keyboard, and closing in every stage.
#include "library/BuiltInTest.h"
#include "engine/TestGeometry.h"
#include "window/TestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace quizora;

namespace {

// A four-slot test whose questions show 2, 4 and 3 slots.
constexpr Question kVarying[] = {
    Question("Два ответа", {o("Первый", 1), o("Второй", 2)}),
    Question("Четыре ответа", {o("А", 10), o("Б", 20), o("В", 30), o("Г", 40)}),
    Question("Три ответа", {o("Один", 100), o("Два", 0), o("Три", 0)}),
};
// Shared by several definitions below. A total of 142 is past the bound 50 and under 256, so it
// gets the second text.
constexpr ResultBand kVaryingBands[] = {{50, "мало"}, {256, "много"}};
// Slots without an option in the current question are expected to be hidden, so going 2, 4, 3
// covers both slots appearing and slots disappearing.
constexpr TestDefinition kFourSlots = {.key = "TTest212", .frameCaption = "Рамка", .description = "Описание",
                                        .slotCount = 4, .questions = kVarying, .bands = kVaryingBands};

// A three-slot test with continuation lines, in the window geometry of a test that has them.
constexpr Question kContinued[] = {
    Question("Первый", {o("Раз", "раз дальше", 1), o("Два", 2), o("Три", "три дальше", 3)}),
    Question("Второй", {o("Раз", 1), o("Два", "два дальше", 2), o("Три", 3)}),
};
// The options with a continuation differ between the two questions: slots 1 and 3 first, then slot
// 2. A text left over from question 1 would therefore show up in question 2.
constexpr TestDefinition kContinuation = {.key = "TTest2", .frameCaption = "Рамка", .description = "Описание",
                                           .slotCount = 3, .questions = kContinued, .bands = kVaryingBands};

// The numbers are the points of the first and second slot. The four ways to answer give 8, 3, 6 or
// 1, so a total tells exactly which slots were counted.
constexpr Question kYesNo[] = {q("Да или нет?", {3, 1}), q("И ещё?", {5, 0})};
// No band covers 8, the highest total, which lets stages() check the case where no result text
// applies.
constexpr ResultBand kYesNoBands[] = {{4, "меньше четырёх"}, {7, "от четырёх до шести"}};
// The options carry points but no captions here; the words on the slots come from the fixed
// captions.
constexpr TestDefinition kTwoSlots = {.key = "TTest1", .frameCaption = "Да и нет", .description = "Описание",
                                       .slotCount = 2, .fixedCaptions = kYesNoCaptions, .questions = kYesNo,
                                       .bands = kYesNoBands};

// Clicks near the left edge, on the indicator. The default position is the centre of the widget,
// and a radio button reacts only on its indicator and caption, so a short caption in a wide slot
// would be missed there.
void clickSlot(QRadioButton *slot) { QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(6, slot->height() / 2)); }

void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Returns the number of the first checked slot counted from 1, or 0 when none is checked. Hidden
// slots are included, so a choice left behind on one of them is found too.
int checked(const TestWindow &form)
{
    for (int i = 0; i < form.answerSlots().size(); ++i) {
        if (form.answerSlots()[i]->isChecked())
            return i + 1;
    }
    return 0;
}

// isVisible() is false for children of a window that is not shown, so the form must be shown
// before this is called, or the list is empty.
QStringList visibleSlots(const TestWindow &form)
{
    QStringList names;
    for (QRadioButton *slot : form.answerSlots()) {
        if (slot->isVisible())
            names << slot->objectName();
    }
    return names;
}

// The expected look of one stage. goEnabled and goCaption count only while go is true; for a
// hidden button expectShown leaves them unread.
struct Shown {
    bool question, finish, result, go, goEnabled;
    QString goCaption;
    int slotCount;
};

// Compares the whole window with one expected state and also requires what holds in each stage: a
// visible frame and a home button that is visible, enabled and has the same caption. A failing
// check returns from this helper, not from its caller, so the calling test runs on although it is
// already marked as failed.
void expectShown(const TestWindow &form, const Shown &shown)
{
    QVERIFY(form.frame()->isVisible());
    QCOMPARE(form.questionView()->isVisible(), shown.question);
    QCOMPARE(form.finishView()->isVisible(), shown.finish);
    QCOMPARE(form.resultView()->isVisible(), shown.result);
    QCOMPARE(form.nextButton()->isVisible(), shown.go);
    if (shown.go) {
        QCOMPARE(form.nextButton()->isEnabled(), shown.goEnabled);
        QCOMPARE(form.nextButton()->text(), shown.goCaption);
    }
    QCOMPARE(visibleSlots(form).size(), shown.slotCount);
    QVERIFY(form.homeButton()->isVisible());
    QVERIFY(form.homeButton()->isEnabled());
    QCOMPARE(form.homeButton()->text(), QStringLiteral("На главную"));
}

}  // namespace

// Each test builds its own window from a small definition above and the geometry row of a built-in
// test. Known points keep the expected totals easy to work out, while positions, titles and label
// names come from the real rows.
class TestWindowTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void stages();
    void geometryFollowsLayoutRow();
    void windowTitles_data();
    void windowTitles();
    void lastSlotClickedCounts();
    void hiddenSlots();
    void continuationLines();
    void cancelClosesInEveryStage_data();
    void cancelClosesInEveryStage();
    void keyboard();
    void resultTextCanBeCopied();
    void fileTextsArePlain();
};

// Walks one run from the first question to the result, checking the window after each step. The
// same button moves through all stages: next question, end screen, result, and then it disappears.
void TestWindowTests::stages()
{
    TestWindow form(kTwoSlots, findBuiltInTest("TTest1")->geometry, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.questionView()->text(), QStringLiteral("1. Да или нет?"));
    QCOMPARE(form.answerSlots()[0]->objectName(), QStringLiteral("YesBtn"));
    QCOMPARE(form.answerSlots()[1]->objectName(), QStringLiteral("NoBtn"));
    QCOMPARE(form.answerSlots()[0]->text(), QStringLiteral("Да"));
    QCOMPARE(form.answerSlots()[1]->text(), QStringLiteral("Нет"));
    QCOMPARE(form.frame()->title(), QStringLiteral("Да и нет"));
    expectShown(form, {true, false, false, true, false, QStringLiteral("Далее >>"), 2});
    // Nothing may be preselected, and the button stays disabled until a slot is chosen, so a
    // question can't be passed without an answer.
    QCOMPARE(checked(form), 0);

    clickSlot(form.answerSlots()[0]);
    QCOMPARE(checked(form), 1);
    expectShown(form, {true, false, false, true, true, QStringLiteral("Далее >>"), 2});
    click(form.nextButton());

    // The next question starts unchecked with the button disabled, whatever was chosen before.
    QCOMPARE(form.questionView()->text(), QStringLiteral("2. И ещё?"));
    QCOMPARE(checked(form), 0);
    expectShown(form, {true, false, false, true, false, QStringLiteral("Далее >>"), 2});
    click(form.nextButton());  // disabled: nothing happens
    // The number is still 2, which shows that the click on the disabled button did not advance the
    // run.
    QCOMPARE(form.run().questionNumber(), 2);
    clickSlot(form.answerSlots()[0]);
    click(form.nextButton());

    // The last answer leads to the end screen first; the result needs one more click.
    QCOMPARE(form.run().stage(), RunStage::Finished);
    QCOMPARE(form.finishView()->text(), QStringLiteral("ТЕСТ ОКОНЧЕН"));
    expectShown(form, {false, true, false, true, true, QStringLiteral("Результат"), 0});

    click(form.nextButton());
    QCOMPARE(form.run().stage(), RunStage::ResultShown);
    // Slot 1 was chosen twice: 3 + 5 = 8.
    QCOMPARE(form.run().total(), 8);
    QCOMPARE(form.resultView()->text(), QString());  // 8 lies above every bound: an empty result
    expectShown(form, {false, false, true, false, false, QString(), 0});
}

// Pins the controls to exact pixels for one geometry row. The window is not shown, so the places
// must already be set when the constructor returns.
void TestWindowTests::geometryFollowsLayoutRow()
{
    const TestGeometry &row = findBuiltInTest("TTest5")->geometry;
    constexpr Question questions[] = {Question("В", {o("1", 0), o("2", 0), o("3", 0), o("4", 0), o("5", 0)}),
                                       Question("В", {o("1", 0), o("2", 0), o("3", 0), o("4", 0), o("5", 0)}),
                                       Question("В", {o("1", 0), o("2", 0), o("3", 0), o("4", 0), o("5", 0)}),
                                       Question("В", {o("1", 0), o("2", 0), o("3", 0), o("4", 0), o("5", 0)}),
                                       Question("В", {o("1", 0), o("2", 0), o("3", 0), o("4", 0), o("5", 0)})};
    // Five slots are needed to check each slot place of this row. The points are all 0 because no
    // question is answered here.
    const TestDefinition five = {.key = "TTest5", .slotCount = 5, .questions = questions, .bands = kVaryingBands};
    TestWindow form(five, row, nullptr);
    QCOMPARE(form.size(), QSize(460, 304));
    QCOMPARE(form.frame()->geometry(), QRect(0, 0, 460, 304));
    QCOMPARE(form.questionView()->geometry(), QRect(8, 24, 449, 97));
    QCOMPARE(form.finishView()->geometry(), QRect(112, 88, 219, 29));
    // This area runs from y 32 to 288, past the top of the buttons at 264, so 232 of its 256 px
    // lie above the buttons' row. The layout test limits the text to the part above that row.
    QCOMPARE(form.resultView()->geometry(), QRect(8, 32, 449, 256));
    QCOMPARE(form.resultView()->font().pixelSize(), 17);
    QCOMPARE(form.nextButton()->geometry(), QRect(360, 264, 91, 25));
    QCOMPARE(form.homeButton()->geometry(), QRect(256, 264, 97, 25));
    const QStringList names{"odin", "Dwa", "Tri", "hetire", "pat"};
    // Tops and widths are listed per slot, as the first two slots are 8 px narrower than the
    // others; the left edge 16 and the height 17 are common to all five.
    const int tops[] = {128, 152, 176, 200, 224};
    const int widths[] = {433, 433, 441, 441, 441};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(form.answerSlots()[i]->objectName(), names[i]);
        QCOMPARE(form.answerSlots()[i]->geometry(), QRect(16, tops[i], widths[i], 17));
    }
    // Inside a QDialog push buttons are auto-default unless told otherwise, and Return would then
    // press one of them by itself. The keyboard test covers how Return and Enter are expected to
    // act.
    QVERIFY(!form.nextButton()->autoDefault());
    QVERIFY(!form.nextButton()->isDefault());
}

// The rows pair each key with its title and with whether the window can change size. The full stop
// differs between rows, so titles must match to the character.
void TestWindowTests::windowTitles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("TTest1") << "TTest1" << "Roridid uruvoz." << false;
    QTest::newRow("TTest6 has no full stop") << "TTest6" << "Roridid uruvoz" << true;
    QTest::newRow("TTest7 can be maximised") << "TTest7" << "Roridid uruvoz." << true;
    QTest::newRow("TTest220") << "TTest220" << "Roridid uruvoz." << false;
}

void TestWindowTests::windowTitles()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(bool, resizable);
    const TestGeometry &row = findBuiltInTest(key.toStdString())->geometry;
    // A copy of the two-slot definition is used for each row, with the slot count taken from the
    // row. Its key stays the same throughout, so differences in title and resizing come from the
    // geometry row.
    TestDefinition definition = kTwoSlots;
    definition.slotCount = row.slotRows;
    TestWindow form(definition, row, nullptr);
    QCOMPARE(form.windowTitle(), title);
    // A window of fixed size has equal minimum and maximum sizes; any difference between them
    // means it can be resized.
    QCOMPARE(form.minimumSize() != form.maximumSize(), resizable);
    // There is no close button in the title bar in any row, so the home button is the way out that
    // the tests use.
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    if (resizable) {
        // Maximised, the frame grows with the window while the controls keep their places.
        const QRect go = form.nextButton()->geometry();
        form.show();
        form.resize(800, 600);
        // The new size can arrive through the event loop after resize() returns, so the comparison
        // is retried until it holds or times out.
        QTRY_COMPARE(form.frame()->size(), QSize(800, 600));
        QCOMPARE(form.nextButton()->geometry(), go);
    }
}

// Changing the choice before moving on must replace the first one. Slot 2 gives 1 point; 3 would
// mean the first click was counted, and 4 would mean both were.
void TestWindowTests::lastSlotClickedCounts()
{
    TestWindow form(kTwoSlots, findBuiltInTest("TTest1")->geometry, nullptr);
    form.show();
    clickSlot(form.answerSlots()[0]);
    clickSlot(form.answerSlots()[1]);
    QCOMPARE(checked(form), 2);
    click(form.nextButton());
    QCOMPARE(form.run().total(), 1);
}

// Follows the visible slots through questions with 2, 4 and 3 options. Checking the names as well
// as the number shows that slots are dropped from the end.
void TestWindowTests::hiddenSlots()
{
    TestWindow form(kFourSlots, findBuiltInTest("TTest212")->geometry, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(visibleSlots(form), (QStringList{"odin", "Dwa"}));
    // The two visible slots sit 32 px apart at the places of the geometry row.
    QCOMPARE(form.answerSlots()[0]->y(), 136);
    QCOMPARE(form.answerSlots()[1]->y(), 168);
    clickSlot(form.answerSlots()[1]);
    click(form.nextButton());
    QCOMPARE(visibleSlots(form), (QStringList{"odin", "Dwa", "Tri", "hetire"}));
    QCOMPARE(form.answerSlots()[3]->text(), QStringLiteral("Г"));
    QCOMPARE(checked(form), 0);
    clickSlot(form.answerSlots()[3]);
    click(form.nextButton());
    // 2 points for slot 2 of the first question plus 40 for slot 4 of the second.
    QCOMPARE(form.run().total(), 42);
    QCOMPARE(visibleSlots(form), (QStringList{"odin", "Dwa", "Tri"}));
    QCOMPARE(checked(form), 0);  // hidden ones are unchecked too
    // Slot 4 was chosen on question 2 and is hidden on question 3. If it stayed checked, an unseen
    // choice would be carried into this question.
    QVERIFY(!form.answerSlots()[3]->isChecked());
}

// Labels are asked for by slot number from 1, unlike answerSlots(), which counts from 0. The
// pointers are taken once and used across questions, so the window has to change the texts of the
// same labels rather than create new ones.
void TestWindowTests::continuationLines()
{
    TestWindow form(kContinuation, findBuiltInTest("TTest2")->geometry, nullptr);
    form.show();
    QLabel *under1 = form.continuationLabel(1);
    QLabel *under2 = form.continuationLabel(2);
    QLabel *under3 = form.continuationLabel(3);
    QVERIFY(under1 && under2 && under3);
    QCOMPARE(under1->objectName(), QStringLiteral("Label1"));
    QCOMPARE(under1->pos(), QPoint(16, 168));
    QCOMPARE(under3->pos(), QPoint(16, 248));
    QCOMPARE(under1->text(), QStringLiteral("раз дальше"));
    // An option without a continuation leaves its label in place but empty.
    QCOMPARE(under2->text(), QString());
    QCOMPARE(under3->text(), QStringLiteral("три дальше"));
    clickSlot(form.answerSlots()[0]);
    click(form.nextButton());
    QCOMPARE(under1->text(), QString());  // gone unless the next question sets it again
    QCOMPARE(under2->text(), QStringLiteral("два дальше"));
    QCOMPARE(under3->text(), QString());
    clickSlot(form.answerSlots()[0]);
    click(form.nextButton());
    QCOMPARE(under2->text(), QString());  // the end screen empties them all

    // TTest4 puts Label2 under slot 1 and Label1 under slot 2.
    TestWindow other(kContinuation, findBuiltInTest("TTest4")->geometry, nullptr);
    // The object names don't follow the slot order in this row, so a label has to be found through
    // its slot and not by the number in its name.
    QCOMPARE(other.continuationLabel(1)->objectName(), QStringLiteral("Label2"));
    QCOMPARE(other.continuationLabel(2)->objectName(), QStringLiteral("Label1"));
    // TTest122 has a label under slot 1 only.
    TestWindow single(kContinuation, findBuiltInTest("TTest122")->geometry, nullptr);
    // Slots without a label give a null pointer, although the definition has continuation texts
    // for them; callers must check before use.
    QVERIFY(single.continuationLabel(1));
    QVERIFY(!single.continuationLabel(2));
    QVERIFY(!single.continuationLabel(3));
}

// The number is how many times the next button is pressed before closing: two presses answer both
// questions, the third opens the result.
void TestWindowTests::cancelClosesInEveryStage_data()
{
    QTest::addColumn<int>("answers");
    QTest::newRow("question 1") << 0;
    QTest::newRow("question 2") << 1;
    QTest::newRow("end screen") << 2;
    QTest::newRow("result screen") << 3;
}

void TestWindowTests::cancelClosesInEveryStage()
{
    QFETCH(int, answers);
    TestWindow form(kTwoSlots, findBuiltInTest("TTest1")->geometry, nullptr);
    form.show();
    for (int i = 0; i < answers; ++i) {
        // A slot is chosen only while a question is open. On the third pass the run is already
        // finished, the slots are hidden and the button works without a choice.
        if (form.run().stage() == RunStage::Answering)
            clickSlot(form.answerSlots()[0]);
        click(form.nextButton());
    }
    // The spy is attached after the run has been brought to its stage, so it counts what the home
    // button causes: exactly one finished signal, with no second one from closing.
    QSignalSpy finished(&form, &QDialog::finished);
    click(form.homeButton());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!form.isVisible());
}

// Plays a whole run by keys sent to the window itself. Digits choose a slot, and Return and Enter
// both act as the next button.
void TestWindowTests::keyboard()
{
    TestWindow form(kFourSlots, findBuiltInTest("TTest212")->geometry, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_3);  // slot 3 is hidden on question 1
    QCOMPARE(checked(form), 0);
    QTest::keyClick(&form, Qt::Key_Return);  // disabled: nothing
    QCOMPARE(form.run().questionNumber(), 1);
    QTest::keyClick(&form, Qt::Key_2);
    QCOMPARE(checked(form), 2);
    QVERIFY(form.nextButton()->isEnabled());
    QTest::keyClick(&form, Qt::Key_Enter);
    QCOMPARE(form.run().questionNumber(), 2);
    // The total is already up to date between questions: slot 2 of the first question gave 2.
    QCOMPARE(form.run().total(), 2);
    QTest::keyClick(&form, Qt::Key_4);
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_1);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.run().stage(), RunStage::Finished);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.run().stage(), RunStage::ResultShown);
    // The answers 2, 40 and 100 add up to 142, which falls into the second band.
    QCOMPARE(form.resultView()->text(), QStringLiteral("много"));
    // QDialog rejects on Escape by default, so the window has to handle this key itself to stay
    // open.
    QTest::keyClick(&form, Qt::Key_Escape);  // only "На главную" closes the window
    QVERIFY(form.isVisible());
}

// Chooses slot 2 twice, 1 + 0 = 1, which gives the first band. The third click moves from the end
// screen to the result.
void TestWindowTests::resultTextCanBeCopied()
{
    TestWindow form(kTwoSlots, findBuiltInTest("TTest1")->geometry, nullptr);
    form.show();
    clickSlot(form.answerSlots()[1]);
    click(form.nextButton());
    clickSlot(form.answerSlots()[1]);
    click(form.nextButton());
    click(form.nextButton());
    QCOMPARE(form.resultView()->text(), QStringLiteral("меньше четырёх"));
    QVERIFY(form.resultView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Emptied first, so that the text found afterwards must come from the key press and not from
    // an earlier copy.
    QApplication::clipboard()->clear();
    // The key goes to the window with no text selected beforehand, and the whole result is
    // expected on the clipboard.
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("меньше четырёх"));
}

// A QLabel guesses the format by default and would render text that looks like markup as rich
// text. With PlainText, characters such as < and & appear as written.
void TestWindowTests::fileTextsArePlain()
{
    TestWindow form(kTwoSlots, findBuiltInTest("TTest1")->geometry, nullptr);
    QCOMPARE(form.questionView()->textFormat(), Qt::PlainText);
    QCOMPARE(form.resultView()->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestWindowTests)
#include "tst_test_window.moc"
