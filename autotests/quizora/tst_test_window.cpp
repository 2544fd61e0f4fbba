// The test window driven with synthetic mouse and key events: what each stage shows,
// hidden slots, continuation lines, the keyboard, and closing in every stage.
#include "Catalogue.h"
#include "LayoutTable.h"
#include "TestForm.h"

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
constexpr TQuestion kVarying[] = {
    TQuestion("Два ответа", {O("Первый", 1), O("Второй", 2)}),
    TQuestion("Четыре ответа", {O("А", 10), O("Б", 20), O("В", 30), O("Г", 40)}),
    TQuestion("Три ответа", {O("Один", 100), O("Два", 0), O("Три", 0)}),
};
constexpr TResultBand kVaryingBands[] = {{50, "мало"}, {256, "много"}};
constexpr TTestDefinition kFourSlots = {.Key = "TTest212", .FrameCaption = "Рамка", .Description = "Описание",
                                        .SlotCount = 4, .Questions = kVarying, .Bands = kVaryingBands};

// A three-slot test with continuation lines, on the layout row of a test that has them.
constexpr TQuestion kContinued[] = {
    TQuestion("Первый", {O("Раз", "раз дальше", 1), O("Два", 2), O("Три", "три дальше", 3)}),
    TQuestion("Второй", {O("Раз", 1), O("Два", "два дальше", 2), O("Три", 3)}),
};
constexpr TTestDefinition kContinuation = {.Key = "TTest2", .FrameCaption = "Рамка", .Description = "Описание",
                                           .SlotCount = 3, .Questions = kContinued, .Bands = kVaryingBands};

constexpr TQuestion kYesNo[] = {Q("Да или нет?", {3, 1}), Q("И ещё?", {5, 0})};
constexpr TResultBand kYesNoBands[] = {{4, "меньше четырёх"}, {7, "от четырёх до шести"}};
constexpr TTestDefinition kTwoSlots = {.Key = "TTest1", .FrameCaption = "Да и нет", .Description = "Описание",
                                       .SlotCount = 2, .FixedCaptions = kYesNoCaptions, .Questions = kYesNo,
                                       .Bands = kYesNoBands};

void ClickSlot(QRadioButton *slot) { QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(6, slot->height() / 2)); }

void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

int Checked(const TTestForm &form)
{
    for (int i = 0; i < form.Slots().size(); ++i) {
        if (form.Slots()[i]->isChecked())
            return i + 1;
    }
    return 0;
}

QStringList VisibleSlots(const TTestForm &form)
{
    QStringList names;
    for (QRadioButton *slot : form.Slots()) {
        if (slot->isVisible())
            names << slot->objectName();
    }
    return names;
}

struct Shown {
    bool vopr, finish, result, go, goEnabled;
    QString goCaption;
    int slotCount;
};

void ExpectShown(const TTestForm &form, const Shown &shown)
{
    QVERIFY(form.GroupBox1()->isVisible());
    QCOMPARE(form.VoprView()->isVisible(), shown.vopr);
    QCOMPARE(form.FinishView()->isVisible(), shown.finish);
    QCOMPARE(form.ResultView()->isVisible(), shown.result);
    QCOMPARE(form.GoBtn()->isVisible(), shown.go);
    if (shown.go) {
        QCOMPARE(form.GoBtn()->isEnabled(), shown.goEnabled);
        QCOMPARE(form.GoBtn()->text(), shown.goCaption);
    }
    QCOMPARE(VisibleSlots(form).size(), shown.slotCount);
    QVERIFY(form.CancelBtn()->isVisible());
    QVERIFY(form.CancelBtn()->isEnabled());
    QCOMPARE(form.CancelBtn()->text(), QStringLiteral("На главную"));
}

}  // namespace

class TestFormTests : public QObject {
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

void TestFormTests::stages()
{
    TTestForm form(kTwoSlots, *FindLayout("TTest1"), nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.VoprView()->text(), QStringLiteral("1. Да или нет?"));
    QCOMPARE(form.Slots()[0]->objectName(), QStringLiteral("YesBtn"));
    QCOMPARE(form.Slots()[1]->objectName(), QStringLiteral("NoBtn"));
    QCOMPARE(form.Slots()[0]->text(), QStringLiteral("Да"));
    QCOMPARE(form.Slots()[1]->text(), QStringLiteral("Нет"));
    QCOMPARE(form.GroupBox1()->title(), QStringLiteral("Да и нет"));
    ExpectShown(form, {true, false, false, true, false, QStringLiteral("Далее >>"), 2});
    QCOMPARE(Checked(form), 0);

    ClickSlot(form.Slots()[0]);
    QCOMPARE(Checked(form), 1);
    ExpectShown(form, {true, false, false, true, true, QStringLiteral("Далее >>"), 2});
    Click(form.GoBtn());

    // The next question starts unchecked with the button disabled, whatever was chosen before.
    QCOMPARE(form.VoprView()->text(), QStringLiteral("2. И ещё?"));
    QCOMPARE(Checked(form), 0);
    ExpectShown(form, {true, false, false, true, false, QStringLiteral("Далее >>"), 2});
    Click(form.GoBtn());  // disabled: nothing happens
    QCOMPARE(form.Run().QuestionNo(), 2);
    ClickSlot(form.Slots()[0]);
    Click(form.GoBtn());

    QCOMPARE(form.Run().Stage(), TStage::Finished);
    QCOMPARE(form.FinishView()->text(), QStringLiteral("ТЕСТ ОКОНЧЕН"));
    ExpectShown(form, {false, true, false, true, true, QStringLiteral("Результат"), 0});

    Click(form.GoBtn());
    QCOMPARE(form.Run().Stage(), TStage::ResultShown);
    QCOMPARE(form.Run().Total(), 8);
    QCOMPARE(form.ResultView()->text(), QString());  // 8 lies above every bound: an empty result
    ExpectShown(form, {false, false, true, false, false, QString(), 0});
}

void TestFormTests::geometryFollowsLayoutRow()
{
    const TLayoutRow &row = *FindLayout("TTest5");
    constexpr TQuestion questions[] = {TQuestion("В", {O("1", 0), O("2", 0), O("3", 0), O("4", 0), O("5", 0)}),
                                       TQuestion("В", {O("1", 0), O("2", 0), O("3", 0), O("4", 0), O("5", 0)}),
                                       TQuestion("В", {O("1", 0), O("2", 0), O("3", 0), O("4", 0), O("5", 0)}),
                                       TQuestion("В", {O("1", 0), O("2", 0), O("3", 0), O("4", 0), O("5", 0)}),
                                       TQuestion("В", {O("1", 0), O("2", 0), O("3", 0), O("4", 0), O("5", 0)})};
    const TTestDefinition five = {.Key = "TTest5", .SlotCount = 5, .Questions = questions, .Bands = kVaryingBands};
    TTestForm form(five, row, nullptr);
    QCOMPARE(form.size(), QSize(460, 304));
    QCOMPARE(form.GroupBox1()->geometry(), QRect(0, 0, 460, 304));
    QCOMPARE(form.VoprView()->geometry(), QRect(8, 24, 449, 97));
    QCOMPARE(form.FinishView()->geometry(), QRect(112, 88, 219, 29));
    QCOMPARE(form.ResultView()->geometry(), QRect(8, 32, 449, 256));
    QCOMPARE(form.ResultView()->font().pixelSize(), 17);
    QCOMPARE(form.GoBtn()->geometry(), QRect(360, 264, 91, 25));
    QCOMPARE(form.CancelBtn()->geometry(), QRect(256, 264, 97, 25));
    const QStringList names{"odin", "Dwa", "Tri", "hetire", "pat"};
    const int tops[] = {128, 152, 176, 200, 224};
    const int widths[] = {433, 433, 441, 441, 441};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(form.Slots()[i]->objectName(), names[i]);
        QCOMPARE(form.Slots()[i]->geometry(), QRect(16, tops[i], widths[i], 17));
    }
    QVERIFY(!form.GoBtn()->autoDefault());
    QVERIFY(!form.GoBtn()->isDefault());
}

void TestFormTests::windowTitles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("TTest1") << "TTest1" << "Roridid uruvoz." << false;
    QTest::newRow("TTest6 has no full stop") << "TTest6" << "Roridid uruvoz" << true;
    QTest::newRow("TTest7 can be maximised") << "TTest7" << "Roridid uruvoz." << true;
    QTest::newRow("TTest220") << "TTest220" << "Roridid uruvoz." << false;
}

void TestFormTests::windowTitles()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(bool, resizable);
    const TLayoutRow &row = *FindLayout(key.toStdString());
    TTestDefinition definition = kTwoSlots;
    definition.SlotCount = row.SlotRows;
    TTestForm form(definition, row, nullptr);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.minimumSize() != form.maximumSize(), resizable);
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    if (resizable) {
        // Maximised, the frame grows with the window while the controls keep their places.
        const QRect go = form.GoBtn()->geometry();
        form.show();
        form.resize(800, 600);
        QTRY_COMPARE(form.GroupBox1()->size(), QSize(800, 600));
        QCOMPARE(form.GoBtn()->geometry(), go);
    }
}

void TestFormTests::lastSlotClickedCounts()
{
    TTestForm form(kTwoSlots, *FindLayout("TTest1"), nullptr);
    form.show();
    ClickSlot(form.Slots()[0]);
    ClickSlot(form.Slots()[1]);
    QCOMPARE(Checked(form), 2);
    Click(form.GoBtn());
    QCOMPARE(form.Run().Total(), 1);
}

void TestFormTests::hiddenSlots()
{
    TTestForm form(kFourSlots, *FindLayout("TTest212"), nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(VisibleSlots(form), (QStringList{"odin", "Dwa"}));
    QCOMPARE(form.Slots()[0]->y(), 136);
    QCOMPARE(form.Slots()[1]->y(), 168);
    ClickSlot(form.Slots()[1]);
    Click(form.GoBtn());
    QCOMPARE(VisibleSlots(form), (QStringList{"odin", "Dwa", "Tri", "hetire"}));
    QCOMPARE(form.Slots()[3]->text(), QStringLiteral("Г"));
    QCOMPARE(Checked(form), 0);
    ClickSlot(form.Slots()[3]);
    Click(form.GoBtn());
    QCOMPARE(form.Run().Total(), 42);
    QCOMPARE(VisibleSlots(form), (QStringList{"odin", "Dwa", "Tri"}));
    QCOMPARE(Checked(form), 0);  // hidden ones are unchecked too
    QVERIFY(!form.Slots()[3]->isChecked());
}

void TestFormTests::continuationLines()
{
    TTestForm form(kContinuation, *FindLayout("TTest2"), nullptr);
    form.show();
    QLabel *under1 = form.ContinuationLabel(1);
    QLabel *under2 = form.ContinuationLabel(2);
    QLabel *under3 = form.ContinuationLabel(3);
    QVERIFY(under1 && under2 && under3);
    QCOMPARE(under1->objectName(), QStringLiteral("Label1"));
    QCOMPARE(under1->pos(), QPoint(16, 168));
    QCOMPARE(under3->pos(), QPoint(16, 248));
    QCOMPARE(under1->text(), QStringLiteral("раз дальше"));
    QCOMPARE(under2->text(), QString());
    QCOMPARE(under3->text(), QStringLiteral("три дальше"));
    ClickSlot(form.Slots()[0]);
    Click(form.GoBtn());
    QCOMPARE(under1->text(), QString());  // gone unless the next question sets it again
    QCOMPARE(under2->text(), QStringLiteral("два дальше"));
    QCOMPARE(under3->text(), QString());
    ClickSlot(form.Slots()[0]);
    Click(form.GoBtn());
    QCOMPARE(under2->text(), QString());  // the end screen empties them all

    // TTest4 puts Label2 under slot 1 and Label1 under slot 2.
    TTestForm other(kContinuation, *FindLayout("TTest4"), nullptr);
    QCOMPARE(other.ContinuationLabel(1)->objectName(), QStringLiteral("Label2"));
    QCOMPARE(other.ContinuationLabel(2)->objectName(), QStringLiteral("Label1"));
    // TTest122 has a label under slot 1 only.
    TTestForm single(kContinuation, *FindLayout("TTest122"), nullptr);
    QVERIFY(single.ContinuationLabel(1));
    QVERIFY(!single.ContinuationLabel(2));
    QVERIFY(!single.ContinuationLabel(3));
}

void TestFormTests::cancelClosesInEveryStage_data()
{
    QTest::addColumn<int>("answers");
    QTest::newRow("question 1") << 0;
    QTest::newRow("question 2") << 1;
    QTest::newRow("end screen") << 2;
    QTest::newRow("result screen") << 3;
}

void TestFormTests::cancelClosesInEveryStage()
{
    QFETCH(int, answers);
    TTestForm form(kTwoSlots, *FindLayout("TTest1"), nullptr);
    form.show();
    for (int i = 0; i < answers; ++i) {
        if (form.Run().Stage() == TStage::Answering)
            ClickSlot(form.Slots()[0]);
        Click(form.GoBtn());
    }
    QSignalSpy finished(&form, &QDialog::finished);
    Click(form.CancelBtn());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestFormTests::keyboard()
{
    TTestForm form(kFourSlots, *FindLayout("TTest212"), nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_3);  // slot 3 is hidden on question 1
    QCOMPARE(Checked(form), 0);
    QTest::keyClick(&form, Qt::Key_Return);  // disabled: nothing
    QCOMPARE(form.Run().QuestionNo(), 1);
    QTest::keyClick(&form, Qt::Key_2);
    QCOMPARE(Checked(form), 2);
    QVERIFY(form.GoBtn()->isEnabled());
    QTest::keyClick(&form, Qt::Key_Enter);
    QCOMPARE(form.Run().QuestionNo(), 2);
    QCOMPARE(form.Run().Total(), 2);
    QTest::keyClick(&form, Qt::Key_4);
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_1);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.Run().Stage(), TStage::Finished);
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.Run().Stage(), TStage::ResultShown);
    QCOMPARE(form.ResultView()->text(), QStringLiteral("много"));
    QTest::keyClick(&form, Qt::Key_Escape);  // only "На главную" closes the window
    QVERIFY(form.isVisible());
}

void TestFormTests::resultTextCanBeCopied()
{
    TTestForm form(kTwoSlots, *FindLayout("TTest1"), nullptr);
    form.show();
    ClickSlot(form.Slots()[1]);
    Click(form.GoBtn());
    ClickSlot(form.Slots()[1]);
    Click(form.GoBtn());
    Click(form.GoBtn());
    QCOMPARE(form.ResultView()->text(), QStringLiteral("меньше четырёх"));
    QVERIFY(form.ResultView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    QApplication::clipboard()->clear();
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("меньше четырёх"));
}

void TestFormTests::fileTextsArePlain()
{
    TTestForm form(kTwoSlots, *FindLayout("TTest1"), nullptr);
    QCOMPARE(form.VoprView()->textFormat(), Qt::PlainText);
    QCOMPARE(form.ResultView()->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestFormTests)
#include "tst_test_form.moc"
