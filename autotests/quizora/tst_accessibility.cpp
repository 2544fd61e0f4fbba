// Screen readers: every control of the catalogue, a test window and the about window has a
// name in the accessibility tree, and a question reads with its answers and the result.
#include "GlawForm.h"
#include "LayoutTable.h"
#include "Proga.h"
#include "TestForm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

using namespace quizora;

namespace {

// Names of every visible node below an interface, depth first.
void Walk(QAccessibleInterface *node, QStringList &names, QStringList &unnamed)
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
        Walk(child, names, unnamed);
    }
}

QStringList Names(QWidget *window, QStringList &unnamed)
{
    QStringList names;
    Walk(QAccessible::queryAccessibleInterface(window), names, unnamed);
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
    TGlawForm catalogue;
    catalogue.show();
    QStringList unnamed;
    const QStringList names = Names(&catalogue, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    for (const TCatalogueEntry &entry : CatalogueEntries()) {
        if (entry.Page == 1)
            QVERIFY(names.contains(QString::fromUtf8(entry.Title.data(), entry.Title.size())));
    }
    QVERIFY(names.contains(QStringLiteral("стр.3")));
    QVERIFY(names.contains(QStringLiteral("О программе...")));
    catalogue.TitleMouseMove(0);
    QVERIFY(Names(&catalogue, unnamed).contains(catalogue.Description()->text()));
}

void Accessibility::testWindow_data()
{
    QTest::addColumn<QString>("key");
    for (const TTestDefinition *definition : BuiltDefinitions())
        QTest::newRow(definition->Key.data()) << QString::fromUtf8(definition->Key.data(), definition->Key.size());
}

void Accessibility::testWindow()
{
    QFETCH(QString, key);
    const TTestDefinition &definition = *FindDefinition(key.toStdString());
    TTestForm form(definition, *FindLayout(definition.Key), nullptr);
    form.show();
    QStringList unnamed;
    QStringList names = Names(&form, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    QVERIFY(names.contains(form.VoprView()->text()));
    for (QRadioButton *slot : form.Slots()) {
        if (slot->isVisible())
            QVERIFY(names.contains(slot->text()));
    }
    QVERIFY(names.contains(QStringLiteral("На главную")));
    while (form.Run().Stage() == TStage::Answering) {
        form.Slots().first()->setChecked(true);
        form.SlotClick();
        form.GoBtnClick();
    }
    form.GoBtnClick();
    names = Names(&form, unnamed);
    if (!form.ResultView()->text().isEmpty())
        QVERIFY(names.contains(form.ResultView()->text()));
}

void Accessibility::about()
{
    TProga about;
    about.show();
    QStringList unnamed;
    const QStringList names = Names(&about, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    QVERIFY(names.contains(QStringLiteral("Roridid uruvoz")));
    QVERIFY(names.contains(about.WebLink()->accessibleName()));
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
