// Screen readers: every control of the catalogue, a test window and the about window has a
// name in the accessibility tree, and a question reads with its answers and the result. The
// control that has the keyboard focus carries what has just appeared (the question, the end
// of the test, the result, the highlighted test's description) as its accessible description,
// which a screen reader reads when the focus arrives; where the focus stays, it is announced.
#include "shell/AboutWindow.h"
#include "shell/CatalogueWindow.h"
#include "window/ScreenReader.h"
#include "engine/TestGeometry.h"
#include "window/TestWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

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

}  // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void catalogue();
    void testWindow_data();
    void testWindow();
    void about();

    void titlesReadAsLinks();
    void titleLinkOpensItsTest();
    void everyStepReachesTheScreenReader_data() { testWindow_data(); }
    void everyStepReachesTheScreenReader();
    void endAndResultUnderAnUnmovedFocus();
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
        if (slot->isVisible())
            QVERIFY(names.contains(slot->text()));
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
    // Answers alternate between the second slot and the first: the focus comes back to the
    // first slot with a question, or has stayed there, which only an announcement can tell.
    int number = 1;
    bool focusStayed = false;
    for (const Question &question : definition.questions) {
        QCOMPARE(form.run().stage(), RunStage::Answering);
        const QString line = QString::fromStdString(questionLine(number, question.text));
        QCOMPARE(form.questionView()->text(), line);
        QCOMPARE(QApplication::focusWidget(), form.answerSlots().first());
        QCOMPARE(focusedDescription(), line);
        for (QRadioButton *slot : form.answerSlots()) {
            if (slot->isVisible())
                QCOMPARE(QAccessible::queryAccessibleInterface(slot)->text(QAccessible::Description), line);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.nextButton())->text(QAccessible::Description), line);
        QCOMPARE(announced, focusStayed ? QStringList{line} : QStringList{});
        announced.clear();
        const bool second = number % 2 == 1 && question.options().size() > 1;
        QTest::keyClick(&form, second ? Qt::Key_2 : Qt::Key_1);
        QCOMPARE(QApplication::focusWidget(), form.answerSlots()[second ? 1 : 0]);
        QCOMPARE(focusedDescription(), line);
        QTest::keyClick(&form, Qt::Key_Return);
        focusStayed = !second;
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

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
