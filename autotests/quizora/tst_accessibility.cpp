// Screen readers: every control of the catalogue, a test window and the about window has a
// name in the accessibility tree, and a question reads with its answers and the result. The
// control that has the keyboard focus carries what has just appeared (the question, the end
// of the test, the result, the highlighted test's description) as its accessible description,
// which a screen reader reads when the focus arrives; where the focus stays, it is announced.
// A question comes with a real move of the focus to its first option, which reads it once;
// moving among the options reads each option alone, both lines of a two-line one.
#include "common/WindowLook.h"
#include "shell/AboutWindow.h"
#include "shell/CatalogueWindow.h"
#include "window/ScreenReader.h"
#include "engine/TestGeometry.h"
#include "window/TestWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace quizora;

namespace {

// names of every visible node below an interface, depth first.
void walk(QAccessibleInterface *node, QStringList &names, QStringList &unnamed)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        const QString name = child->text(QAccessible::Name);
        const bool needsName = role == QAccessible::StaticText || role == QAccessible::RadioButton
            || role == QAccessible::PushButton || role == QAccessible::Grouping || role == QAccessible::MenuItem
            || role == QAccessible::Link;
        if (needsName && name.trimmed().isEmpty()) {
            if (auto *widget = qobject_cast<QWidget *>(child->object()))
                unnamed << widget->objectName();
            else
                unnamed << QStringLiteral("?");
        }
        names << name;
        walk(child, names, unnamed);
    }
}

QStringList accessibleNames(QWidget *window, QStringList &unnamed)
{
    QStringList names;
    walk(QAccessible::queryAccessibleInterface(window), names, unnamed);
    return names;
}

QAccessibleInterface *focused()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
}

// What a screen reader reads after the focused control's name.
QString focusedDescription()
{
    QAccessibleInterface *current = focused();
    return current ? current->text(QAccessible::Description) : QStringLiteral("(no focus)");
}

// What the windows announced, recorded in place of the screen reader.
QStringList announced;
void record(QWidget *, const QString &text) { announced << text; }

// Where the keyboard focus arrived, in order: each is a focus event for a screen reader.
class FocusArrivals : public QObject {
public:
    FocusArrivals()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { arrivals << now; });
    }
    QList<QWidget *> take() { return std::exchange(arrivals, {}); }
    QList<QWidget *> arrivals;
};

// Whether a screen reader is told that the control is labelled by `label`.
bool labelledBy(QWidget *control, QWidget *label)
{
    const auto relations = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    return std::any_of(relations.begin(), relations.end(),
                       [label](const auto &relation) { return relation.first && relation.first->object() == label; });
}

}  // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::prepareApplication(QStringLiteral("quizora")); }
    void catalogue();
    void testWindow_data();
    void testWindow();
    void about();

    void titlesReadAsLinks();
    void titleLinkOpensItsTest();
    void everyStepReachesTheScreenReader_data() { testWindow_data(); }
    void everyStepReachesTheScreenReader();
    void endAndResultUnderAnUnmovedFocus();
    void optionsReadAloneAfterTheQuestion();
    void twoLineOptionsReadWhole_data();
    void twoLineOptionsReadWhole();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void pageKeysNameThePage();
    void cleanup() { setAnnouncer(nullptr); }
};

void Accessibility::catalogue()
{
    CatalogueWindow catalogue;
    catalogue.show();
    QStringList unnamed;
    const QStringList names = accessibleNames(&catalogue, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    for (const BuiltInTest *test : builtInTests()) {
        const CataloguePlacement &entry = test->placement;
        if (entry.page == 1)
            QVERIFY(names.contains(QString::fromUtf8(test->definition.title)));
    }
    QVERIFY(names.contains(QStringLiteral("стр.3")));
    QVERIFY(names.contains(QStringLiteral("О программе...")));
    catalogue.titleHovered(0);
    QVERIFY(accessibleNames(&catalogue, unnamed).contains(catalogue.descriptionLabel()->text()));
}

void Accessibility::testWindow_data()
{
    QTest::addColumn<QString>("key");
    for (const BuiltInTest *test : builtInTests())
        QTest::newRow(test->definition.key.data()) << QString::fromUtf8(test->definition.key);
}

void Accessibility::testWindow()
{
    QFETCH(QString, key);
    const TestDefinition &definition = findBuiltInTest(key.toStdString())->definition;
    TestWindow form(definition, findBuiltInTest(definition.key)->geometry, nullptr);
    form.show();
    QStringList unnamed;
    QStringList names = accessibleNames(&form, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    QVERIFY(names.contains(form.questionView()->text()));
    for (QRadioButton *slot : form.answerSlots()) {
        if (!slot->isVisible())
            continue;
        // Its caption, and the continuation under it where there is one.
        const QString name = QAccessible::queryAccessibleInterface(slot)->text(QAccessible::Name);
        QVERIFY(names.contains(name));
        QVERIFY(name.startsWith(slot->text()));
    }
    QVERIFY(names.contains(QStringLiteral("На главную")));
    while (form.run().stage() == RunStage::Answering) {
        form.answerSlots().first()->setChecked(true);
        form.slotClicked();
        form.nextClicked();
    }
    form.nextClicked();
    names = accessibleNames(&form, unnamed);
    if (!form.resultView()->text().isEmpty())
        QVERIFY(names.contains(form.resultView()->text()));
}

void Accessibility::about()
{
    AboutWindow about;
    about.show();
    QStringList unnamed;
    const QStringList names = accessibleNames(&about, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    QVERIFY(names.contains(QStringLiteral("Roridid uruvoz")));
    QVERIFY(names.contains(about.webLink()->accessibleName()));
}

void Accessibility::titlesReadAsLinks()
{
    CatalogueWindow catalogue;
    catalogue.show();
    catalogue.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&catalogue));
    const auto tests = builtInTests();
    for (int page = 1; page <= kPageCount; ++page) {
        QTest::keyClick(&catalogue, Qt::Key(Qt::Key_0 + page));
        int onPage = 0;
        // Down walks the page's titles top to bottom; each is read as a link, its title first
        // and its description after it, the one shown under the list.
        for (std::size_t i = 0; i < tests.size(); ++i) {
            const BuiltInTest &test = *tests[i];
            if (test.placement.page != page)
                continue;
            ++onPage;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), catalogue.title(static_cast<int>(i)));
            QAccessibleInterface *current = focused();
            QCOMPARE(current->role(), QAccessible::Link);
            QCOMPARE(current->text(QAccessible::Name), QString::fromUtf8(test.definition.title));
            const QString description = QString::fromUtf8(test.definition.description);
            QCOMPARE(current->text(QAccessible::Description), description);
            QCOMPARE(catalogue.descriptionLabel()->text(), description);
        }
        QVERIFY(onPage > 0);
    }
}

void Accessibility::titleLinkOpensItsTest()
{
    CatalogueWindow catalogue;
    QStringList opened;
    catalogue.setModalRunner([&](TestWindow *form) { opened << form->objectName(); });
    catalogue.show();
    const auto tests = builtInTests();
    const int last = static_cast<int>(tests.size()) - 1;
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(catalogue.title(last));
    QVERIFY(link && link->actionInterface());
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(opened.isEmpty());  // never inside the screen reader's own call
    QTRY_COMPARE(opened, QStringList{QString::fromUtf8(tests[last]->definition.key)});
}

void Accessibility::everyStepReachesTheScreenReader()
{
    QFETCH(QString, key);
    const BuiltInTest &test = *findBuiltInTest(key.toStdString());
    const TestDefinition &definition = test.definition;
    setAnnouncer(record);
    announced.clear();
    TestWindow form(definition, test.geometry, nullptr);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FocusArrivals focus;
    // Answers alternate between the second slot and the first: the focus comes back to the
    // first slot with a question, or was there already, and still arrives there anew.
    int number = 1;
    QAccessible::Id firstSlotBefore = 0;
    for (const Question &question : definition.questions) {
        QCOMPARE(form.run().stage(), RunStage::Answering);
        const QString line = QString::fromStdString(questionLine(number, question.text));
        QCOMPARE(form.questionView()->text(), line);
        QCOMPARE(QApplication::focusWidget(), form.answerSlots().first());
        // The focus came to the first option, or was there and it is a new object for a
        // screen reader, which reads it whole.
        const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(form.answerSlots().first()));
        if (number > 1) {
            const QList<QWidget *> arrivals = focus.take();
            const bool arrived = !arrivals.isEmpty() && arrivals.last() == form.answerSlots().first();
            QVERIFY2(arrived || id != firstSlotBefore,
                     qPrintable(QStringLiteral("question %1 came with no focus event on its first option").arg(number)));
        }
        // The question is read once, with the first option; the others read alone.
        QCOMPARE(focusedDescription(), line);
        for (QRadioButton *slot : form.answerSlots().mid(1))
            QCOMPARE(QAccessible::queryAccessibleInterface(slot)->text(QAccessible::Description), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(form.nextButton())->text(QAccessible::Description), line);
        QCOMPARE(announced, QStringList{});
        const bool second = number % 2 == 1 && question.options().size() > 1;
        QTest::keyClick(&form, second ? Qt::Key_2 : Qt::Key_1);
        QCOMPARE(QApplication::focusWidget(), form.answerSlots()[second ? 1 : 0]);
        focus.take();
        firstSlotBefore = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(form.answerSlots().first()));
        QTest::keyClick(&form, Qt::Key_Return);
        ++number;
    }
    QCOMPARE(form.run().stage(), RunStage::Finished);

    QCOMPARE(QApplication::focusWidget(), form.nextButton());
    QCOMPARE(focusedDescription(), form.finishView()->text());
    QCOMPARE(focusedDescription(), QStringLiteral("ТЕСТ ОКОНЧЕН"));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.homeButton());
    QVERIFY(!form.resultView()->text().isEmpty());
    QCOMPARE(focusedDescription(), form.resultView()->text());
    QCOMPARE(announced, QStringList{});  // both came with a focus change
}

void Accessibility::endAndResultUnderAnUnmovedFocus()
{
    // "Далее >>" pressed with the space bar keeps the focus on the button, which becomes
    // "Результат": the end of the test is announced. Pressing it hides it, and the focus passes
    // to "На главную" at once, which reads the result: no announcement besides.
    const BuiltInTest &test = *builtInTests().front();
    setAnnouncer(record);
    announced.clear();
    TestWindow form(test.definition, test.geometry, nullptr);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    while (form.run().stage() == RunStage::Answering) {
        QTest::keyClick(&form, Qt::Key_1);
        form.nextButton()->setFocus();
        QTest::keyClick(form.nextButton(), Qt::Key_Space);
    }
    QCOMPARE(QApplication::focusWidget(), form.nextButton());
    QCOMPARE(focusedDescription(), QStringLiteral("ТЕСТ ОКОНЧЕН"));
    QCOMPARE(announced.size(), static_cast<qsizetype>(1));
    QCOMPARE(announced.last(), QStringLiteral("ТЕСТ ОКОНЧЕН"));
    QTest::keyClick(form.nextButton(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), form.homeButton());
    QCOMPARE(focusedDescription(), form.resultView()->text());
    QCOMPARE(announced.size(), static_cast<qsizetype>(1));
}

void Accessibility::optionsReadAloneAfterTheQuestion()
{
    // The frame's caption (the test's title) is read once, as the frame the focus enters; an
    // option labelled by it would repeat it at every arrow key, and so would the question.
    const BuiltInTest &test = *findBuiltInTest("TTest5");
    TestWindow form(test.definition, test.geometry, nullptr);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto options = form.answerSlots();
    QVERIFY(options.size() >= 3);
    for (QRadioButton *slot : options) {
        QVERIFY(!labelledBy(slot, form.frame()));
        QCOMPARE(QAccessible::queryAccessibleInterface(slot)->role(), QAccessible::RadioButton);
    }
    const QString line = form.questionView()->text();
    QCOMPARE(focusedDescription(), line);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), options[1]);
    QCOMPARE(focused()->text(QAccessible::Name), options[1]->text());
    QCOMPARE(focusedDescription(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), options[0]);
    QCOMPARE(focusedDescription(), QString());  // read once already
    // Checked and unchecked read as the option's state.
    QTest::keyClick(&form, Qt::Key_1);
    QVERIFY(focused()->state().checkable);
    QVERIFY(focused()->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(options[1])->state().checked);
    QCOMPARE(focused()->text(QAccessible::Name), options[0]->text());
}

void Accessibility::twoLineOptionsReadWhole_data()
{
    QTest::addColumn<QString>("key");
    int rows = 0;
    for (const BuiltInTest *test : builtInTests()) {
        const auto &names = test->geometry.continuationNames;
        if (std::any_of(names.begin(), names.end(), [](std::string_view name) { return !name.empty(); })) {
            QTest::newRow(test->definition.key.data()) << QString::fromUtf8(test->definition.key);
            ++rows;
        }
    }
    QVERIFY(rows > 0);
}

void Accessibility::twoLineOptionsReadWhole()
{
    QFETCH(QString, key);
    const BuiltInTest &test = *findBuiltInTest(key.toStdString());
    TestWindow form(test.definition, test.geometry, nullptr);
    form.show();
    int twoLine = 0;
    while (form.run().stage() == RunStage::Answering) {
        for (int slot = 1; slot <= form.answerSlots().size(); ++slot) {
            QRadioButton *button = form.answerSlots()[slot - 1];
            if (!button->isVisible())
                continue;
            QLabel *continuation = form.continuationLabel(slot);
            const bool second = continuation && !continuation->text().isEmpty();
            twoLine += second;
            const QString name = second ? button->text() + u' ' + continuation->text() : button->text();
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
        }
        form.answerSlots().first()->setChecked(true);
        form.slotClicked();
        form.nextClicked();
    }
    QVERIFY(twoLine > 0);
}

void Accessibility::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questionAfter");
    QTest::newRow("На главную during the questions") << "CancelBtn" << 1 << true << 1;
    QTest::newRow("Далее >> after a choice") << "GoBtn" << 1 << false << 2;
    QTest::newRow("На главную on the result") << "CancelBtn" << -1 << true << 0;
}

void Accessibility::enterPressesTheFocusedButton()
{
    // Enter on an option goes on, as the digit-and-Enter path does; on a focused button it
    // presses that button, as the space bar would.
    QFETCH(QString, button);
    QFETCH(int, answers);
    QFETCH(bool, closes);
    QFETCH(int, questionAfter);
    const BuiltInTest &test = *builtInTests().front();
    TestWindow form(test.definition, test.geometry, nullptr);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (answers < 0) {
        while (form.run().stage() != RunStage::ResultShown) {
            QTest::keyClick(&form, Qt::Key_1);
            QTest::keyClick(&form, Qt::Key_Return);
        }
    } else {
        QTest::keyClick(&form, Qt::Key_1);
    }
    auto *target = form.findChild<QPushButton *>(button);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(form.isVisible(), !closes);
    if (questionAfter > 0)
        QCOMPARE(form.run().questionNumber(), questionAfter);
}

void Accessibility::pageKeysNameThePage()
{
    // Pages 1 and 2 share their caption; the list's name says which page it shows, read as
    // the focus comes to the list, or announced where the focus is on it already.
    setAnnouncer(record);
    announced.clear();
    CatalogueWindow catalogue;
    catalogue.show();
    catalogue.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&catalogue));
    QTest::keyClick(&catalogue, Qt::Key_Down);
    QCOMPARE(focused()->role(), QAccessible::Link);
    // From a title the focus comes to the list; from then on it stays there, and each page's
    // name is announced.
    QStringList names;
    for (int page : {2, 1, 3, 3}) {
        FocusArrivals focus;
        announced.clear();
        const bool fromTitle = names.isEmpty();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + page));
        QCOMPARE(catalogue.page(), page);
        QCOMPARE(QApplication::focusWidget(), catalogue.titleList());
        const QString name = focused()->text(QAccessible::Name);
        QVERIFY2(name.contains(catalogue.pageLink(page)->text()), qPrintable(name));
        QVERIFY(name.startsWith(catalogue.titleList()->title().trimmed()));
        QCOMPARE(focus.take().contains(catalogue.titleList()), fromTitle);
        QCOMPARE(announced, fromTitle ? QStringList{} : QStringList{name});
        names << name;
    }
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
    // Down still walks the page's titles from the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focused()->role(), QAccessible::Link);
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
