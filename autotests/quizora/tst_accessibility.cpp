// Screen readers: every control of the catalogue, a test window and the about window has a
// name in the accessibility tree, and a question reads with its answers and the result.
#include "CatalogueWindow.h"
#include "TestGeometry.h"
#include "AboutWindow.h"
#include "TestWindow.h"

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
            || role == QAccessible::PushButton || role == QAccessible::Grouping || role == QAccessible::MenuItem;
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

}  // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void catalogue();
    void testWindow_data();
    void testWindow();
    void about();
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

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
