// The catalogue driven with synthetic mouse events: highlight sets, page links, the
// description, opening tests (twice in a row, and coming back as it was), the about window.
#include "GlawForm.h"
#include "Proga.h"
#include "TestForm.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

using namespace quizora;

namespace {

QString Q8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor Colour(const QWidget *widget) { return widget->palette().color(QPalette::Active, QPalette::WindowText); }

int IndexOf(const QString &label)
{
    const auto entries = CatalogueEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Q8(entries[i].Label) == label)
            return static_cast<int>(i);
    }
    return -1;
}

QString DescriptionOf(const QString &label)
{
    const TTestDefinition *definition = FindDefinition(CatalogueEntries()[static_cast<std::size_t>(IndexOf(label))].Key);
    return definition ? Q8(definition->Description) : QString();
}

// Mouse events go straight to the control, so that no real pointer on the X server adds
// moves of its own between two synthetic ones.
void Send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void MoveOnto(QWidget *widget) { Send(widget, QEvent::MouseMove, widget->rect().center(), Qt::NoButton); }

// A point of the title frame's background, above the first title.
void MoveOntoBackground(TGlawForm *catalogue) { Send(catalogue->Wibor(), QEvent::MouseMove, QPoint(300, 30), Qt::NoButton); }

void ClickOn(QWidget *widget)
{
    Send(widget, QEvent::MouseButtonPress, widget->rect().center(), Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, widget->rect().center(), Qt::LeftButton);
}

}  // namespace

class CatalogueTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init();
    void cleanup();
    void startState();
    void titlesAndGeometry();
    void hover_data();
    void hover();
    void navySets_data();
    void navySets();
    void pageLinks();
    void pageThreeStaysRedThroughLinks();
    void descriptionMoveClearsAllButLink();
    void everyTitleOpensItsTest_data();
    void everyTitleOpensItsTest();
    void openTestHidesAndRestores();
    void openSameTestTwice();
    void realModalLoop();
    void aboutDisablesCatalogue();
    void keyboard();

private:
    TGlawForm *catalogue_ = nullptr;
    TProga *about_ = nullptr;
};

void CatalogueTests::init()
{
    catalogue_ = new TGlawForm;
    about_ = new TProga;
    about_->SetUrlOpener([](const QUrl &) {});
    catalogue_->SetAbout(about_);
    catalogue_->show();
    QVERIFY(QTest::qWaitForWindowExposed(catalogue_));
}

void CatalogueTests::cleanup()
{
    delete about_;
    delete catalogue_;
}

void CatalogueTests::startState()
{
    QCOMPARE(catalogue_->windowTitle(), QStringLiteral("Roridid uruvoz"));
    QCOMPARE(catalogue_->Wibor()->title(), QStringLiteral("Выбор теста "));
    QCOMPARE(catalogue_->findChild<QGroupBox *>(QStringLiteral("Opisanie"))->title(), QStringLiteral("Описание "));
    QCOMPARE(catalogue_->Description()->text(), QString());
    QCOMPARE(catalogue_->AboutCommand()->text(), QStringLiteral("О программе..."));
    QVERIFY(!(catalogue_->windowFlags() & Qt::WindowMaximizeButtonHint));
    const auto entries = CatalogueEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QLabel *title = catalogue_->Title(static_cast<int>(i));
        QCOMPARE(title->isVisible(), entries[i].Page == 1);
        QCOMPARE(Colour(title), QColor(0x00, 0x00, 0x80));
    }
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(catalogue_->PageLink(page)->isVisible());
        QCOMPARE(Colour(catalogue_->PageLink(page)), QColor(Qt::black));
    }
}

void CatalogueTests::titlesAndGeometry()
{
    QCOMPARE(catalogue_->Wibor()->geometry(), QRect(0, 0, 393, 481));
    QCOMPARE(catalogue_->findChild<QGroupBox *>(QStringLiteral("Opisanie"))->geometry(), QRect(392, 0, 377, 481));
    QCOMPARE(catalogue_->Description()->geometry(), QRect(8, 40, 361, 425));
    for (const TCatalogueEntry &entry : CatalogueEntries()) {
        auto *title = catalogue_->findChild<QLabel *>(Q8(entry.Label));
        QVERIFY(title);
        QCOMPARE(title->text(), Q8(entry.Title));
        QCOMPARE(title->pos(), QPoint(entry.X, entry.Top));
        QCOMPARE(title->font().pixelSize(), entry.FontPx);
        QVERIFY(title->font().bold() && title->font().italic());
        QCOMPARE(title->cursor().shape(), Qt::PointingHandCursor);
    }
    // Every title is as large as its text once its page is shown, so the mouse meets all of it.
    for (int page : {2, 3, 1}) {
        ClickOn(catalogue_->PageLink(page));
        for (const TCatalogueEntry &entry : CatalogueEntries()) {
            auto *title = catalogue_->findChild<QLabel *>(Q8(entry.Label));
            if (entry.Page != page)
                continue;
            const QFontMetrics metrics(title->font());
            QCOMPARE(title->size(), QSize(metrics.horizontalAdvance(title->text()), metrics.height()));
        }
    }
    QCOMPARE(catalogue_->PageLink(1)->objectName(), QStringLiteral("Label1"));
    QCOMPARE(catalogue_->PageLink(2)->pos(), QPoint(72, 456));
    QCOMPARE(catalogue_->PageLink(3)->text(), QStringLiteral("стр.3"));
    QVERIFY(catalogue_->PageLink(3)->font().underline());
}

void CatalogueTests::hover_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("moves");  // titles the pointer lands on, in order, with no background between
    QTest::addColumn<QStringList>("red");  // in catalogue order

    QTest::newRow("one title") << 1 << QStringList{"Testik3"} << QStringList{"Testik3"};
    QTest::newRow("2 resets 1") << 1 << QStringList{"Testik1", "Testik2"} << QStringList{"Testik2"};
    QTest::newRow("3 stays red under 5") << 1 << QStringList{"Testik3", "Testik5"} << QStringList{"Testik3", "Testik5"};
    QTest::newRow("1 stays red under 4") << 1 << QStringList{"Testik1", "Testik4"} << QStringList{"Testik1", "Testik4"};
    QTest::newRow("7 stays red under 4") << 1 << QStringList{"Testik7", "Testik4"} << QStringList{"Testik4", "Testik7"};
    QTest::newRow("6 resets 8") << 1 << QStringList{"Testik8", "Testik6"} << QStringList{"Testik6"};
    QTest::newRow("10 stays red under 16") << 1 << QStringList{"Testik10", "Testik16"}
                                           << QStringList{"Testik10", "Testik16"};
    QTest::newRow("13 reset by 16") << 1 << QStringList{"Testik13", "Testik16"} << QStringList{"Testik16"};
    QTest::newRow("17 resets 14") << 1 << QStringList{"Testik14", "Testik17"} << QStringList{"Testik17"};
    QTest::newRow("page 2 resets others") << 2 << QStringList{"Testik111", "Testik127"} << QStringList{"Testik127"};
    QTest::newRow("121 stays red under 114") << 2 << QStringList{"Testik121", "Testik114"}
                                             << QStringList{"Testik114", "Testik121"};
    QTest::newRow("121 stays red under 125") << 2 << QStringList{"Testik121", "Testik125"}
                                             << QStringList{"Testik121", "Testik125"};
    QTest::newRow("121 reset by 122") << 2 << QStringList{"Testik121", "Testik122"} << QStringList{"Testik122"};
    QTest::newRow("124 stays red under 115") << 2 << QStringList{"Testik124", "Testik115"}
                                             << QStringList{"Testik115", "Testik124"};
    QTest::newRow("page 3 resets others") << 3 << QStringList{"Testik211", "Testik215", "Testik220"}
                                          << QStringList{"Testik220"};
}

void CatalogueTests::hover()
{
    QFETCH(int, page);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, red);
    ClickOn(catalogue_->PageLink(page));
    MoveOntoBackground(catalogue_);
    for (const QString &name : moves)
        MoveOnto(catalogue_->findChild<QLabel *>(name));
    QStringList actual;
    for (const TCatalogueEntry &entry : CatalogueEntries()) {
        const QColor colour = Colour(catalogue_->findChild<QLabel *>(Q8(entry.Label)));
        if (colour == QColor(Qt::red))
            actual << Q8(entry.Label);
        else
            QCOMPARE(colour, QColor(0x00, 0x00, 0x80));
    }
    QCOMPARE(actual, red);
    QCOMPARE(catalogue_->Description()->text(), DescriptionOf(moves.last()));

    MoveOntoBackground(catalogue_);  // the background resets every title and the description
    for (int i = 0; i < static_cast<int>(CatalogueEntries().size()); ++i)
        QCOMPARE(Colour(catalogue_->Title(i)), QColor(0x00, 0x00, 0x80));
    QCOMPARE(catalogue_->Description()->text(), QString());
}

void CatalogueTests::navySets_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("navy");
    QTest::newRow("Testik1") << "Testik1" << QStringList{"Testik2", "Testik3"};
    QTest::newRow("Testik2") << "Testik2" << QStringList{"Testik1", "Testik3", "Testik4"};
    QTest::newRow("Testik3") << "Testik3" << QStringList{"Testik2", "Testik4", "Testik5"};
    QTest::newRow("Testik4") << "Testik4" << QStringList{"Testik2", "Testik3", "Testik5", "Testik6"};
    QTest::newRow("Testik5") << "Testik5" << QStringList{"Testik2", "Testik4", "Testik6", "Testik7"};
    QTest::newRow("Testik6") << "Testik6" << QStringList{"Testik2", "Testik4", "Testik5", "Testik7", "Testik8"};
    QTest::newRow("Testik7") << "Testik7" << QStringList{"Testik4", "Testik5", "Testik6", "Testik8", "Testik9"};
    QTest::newRow("Testik16") << "Testik16" << QStringList{"Testik13", "Testik14", "Testik15", "Testik17"};
    QTest::newRow("Testik17") << "Testik17" << QStringList{"Testik14", "Testik15", "Testik16"};
}

void CatalogueTests::navySets()
{
    QFETCH(QString, label);
    QFETCH(QStringList, navy);
    QStringList actual;
    for (int index : NavyOnHover(IndexOf(label)))
        actual << Q8(CatalogueEntries()[static_cast<std::size_t>(index)].Label);
    QCOMPARE(actual, navy);
}

void CatalogueTests::pageLinks()
{
    ClickOn(catalogue_->PageLink(3));
    QCOMPARE(catalogue_->Wibor()->title(), QStringLiteral("Тесты для женщин"));
    int visible = 0;
    for (int i = 0; i < static_cast<int>(CatalogueEntries().size()); ++i)
        visible += catalogue_->Title(i)->isVisible();
    QCOMPARE(visible, 10);
    QVERIFY(catalogue_->findChild<QLabel *>(QStringLiteral("Testik211"))->isVisible());
    QVERIFY(!catalogue_->findChild<QLabel *>(QStringLiteral("Testik1"))->isVisible());

    ClickOn(catalogue_->PageLink(2));
    QCOMPARE(catalogue_->Wibor()->title(), QStringLiteral("Выбор теста"));
    QVERIFY(catalogue_->findChild<QLabel *>(QStringLiteral("Testik127"))->isVisible());

    ClickOn(catalogue_->PageLink(1));
    QCOMPARE(catalogue_->Wibor()->title(), QStringLiteral("Выбор теста"));  // no trailing space now
    visible = 0;
    for (int i = 0; i < static_cast<int>(CatalogueEntries().size()); ++i)
        visible += catalogue_->Title(i)->isVisible();
    QCOMPARE(visible, 17);

    // A move over a link turns it red and the others black.
    MoveOnto(catalogue_->PageLink(2));
    QCOMPARE(Colour(catalogue_->PageLink(2)), QColor(Qt::red));
    MoveOnto(catalogue_->PageLink(1));
    QCOMPARE(Colour(catalogue_->PageLink(1)), QColor(Qt::red));
    QCOMPARE(Colour(catalogue_->PageLink(2)), QColor(Qt::black));
}

void CatalogueTests::pageThreeStaysRedThroughLinks()
{
    ClickOn(catalogue_->PageLink(3));
    QLabel *title = catalogue_->findChild<QLabel *>(QStringLiteral("Testik213"));
    MoveOnto(title);
    MoveOnto(catalogue_->PageLink(1));
    QCOMPARE(Colour(title), QColor(Qt::red));  // links reset pages 1 and 2 only
    ClickOn(catalogue_->PageLink(1));
    ClickOn(catalogue_->PageLink(3));
    QCOMPARE(Colour(title), QColor(Qt::red));
    MoveOntoBackground(catalogue_);
    QCOMPARE(Colour(title), QColor(0x00, 0x00, 0x80));
    QCOMPARE(Colour(catalogue_->PageLink(1)), QColor(Qt::black));

    // A page-1 title is reset by a link.
    ClickOn(catalogue_->PageLink(1));
    QLabel *first = catalogue_->findChild<QLabel *>(QStringLiteral("Testik5"));
    MoveOnto(first);
    MoveOnto(catalogue_->PageLink(2));
    QCOMPARE(Colour(first), QColor(0x00, 0x00, 0x80));
}

void CatalogueTests::descriptionMoveClearsAllButLink()
{
    MoveOnto(catalogue_->PageLink(2));
    MoveOnto(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1")));
    QCOMPARE(catalogue_->Description()->text(), DescriptionOf(QStringLiteral("Testik1")));
    QVERIFY(!catalogue_->Description()->text().isEmpty());
    MoveOnto(catalogue_->Description());
    QCOMPARE(catalogue_->Description()->text(), QString());
    QCOMPARE(Colour(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1"))), QColor(0x00, 0x00, 0x80));
    QCOMPARE(Colour(catalogue_->PageLink(2)), QColor(Qt::red));
}

void CatalogueTests::everyTitleOpensItsTest_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    for (const TCatalogueEntry &entry : CatalogueEntries())
        QTest::newRow(entry.Label.data()) << Q8(entry.Label) << entry.Page << Q8(entry.Key) << Q8(entry.Title);
}

void CatalogueTests::everyTitleOpensItsTest()
{
    QFETCH(QString, label);
    QFETCH(int, page);
    QFETCH(QString, key);
    QFETCH(QString, title);
    const TTestDefinition *definition = FindDefinition(key.toStdString());
    QVERIFY2(definition, "every title of the catalogue has its test");
    QCOMPARE(Q8(definition->CatalogueTitle), title);
    QStringList opened;
    catalogue_->SetModalRunner([&](TTestForm *form) {
        opened << form->objectName();
        QCOMPARE(form->GroupBox1()->title(), Q8(definition->FrameCaption));
        QCOMPARE(form->Run().QuestionNo(), 1);
    });
    ClickOn(catalogue_->PageLink(page));
    QLabel *titleLabel = catalogue_->findChild<QLabel *>(label);
    QVERIFY(titleLabel->isVisible());
    MoveOnto(titleLabel);
    QCOMPARE(catalogue_->Description()->text(), Q8(definition->Description));
    ClickOn(titleLabel);
    QCOMPARE(opened, QStringList{key});
}

void CatalogueTests::openTestHidesAndRestores()
{
    QStringList opened;
    bool catalogueHidden = false;
    catalogue_->SetModalRunner([&](TTestForm *form) {
        opened << form->objectName();
        catalogueHidden = !catalogue_->isVisible();
        QCOMPARE(form->parent(), catalogue_);
        form->show();
        QTest::mouseClick(form->CancelBtn(), Qt::LeftButton);
    });
    QLabel *title = catalogue_->findChild<QLabel *>(QStringLiteral("Testik1"));
    MoveOnto(title);
    ClickOn(title);
    QCOMPARE(opened, QStringList{"TTest1"});
    QVERIFY(catalogueHidden);
    QVERIFY(catalogue_->isVisible());
    // Back as it was: same page, the clicked title red, its description shown.
    QCOMPARE(Colour(title), QColor(Qt::red));
    QCOMPARE(catalogue_->Description()->text(), DescriptionOf(QStringLiteral("Testik1")));
    QCOMPARE(catalogue_->Page(), 1);
    // The window is released once its pending events are handled.
    QTRY_VERIFY(catalogue_->findChildren<TTestForm *>().isEmpty());

    // Page 1's labels and keys differ: Testik3 opens TTest4.
    opened.clear();
    ClickOn(catalogue_->findChild<QLabel *>(QStringLiteral("Testik3")));
    QCOMPARE(opened, QStringList{"TTest4"});
}

void CatalogueTests::openSameTestTwice()
{
    QList<int> firstQuestion;
    QList<int> firstTotal;
    catalogue_->SetModalRunner([&](TTestForm *form) {
        form->show();
        firstQuestion << form->Run().QuestionNo();
        firstTotal << form->Run().Total();
        QVERIFY(!form->GoBtn()->isEnabled());
        // Answer five questions, then go back to the catalogue.
        for (int i = 0; i < 5; ++i) {
            QRadioButton *yes = form->Slots().first();
            QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
            QTest::mouseClick(form->GoBtn(), Qt::LeftButton);
        }
        QCOMPARE(form->Run().QuestionNo(), 6);
        QTest::mouseClick(form->CancelBtn(), Qt::LeftButton);
    });
    QLabel *title = catalogue_->findChild<QLabel *>(QStringLiteral("Testik1"));
    ClickOn(title);
    ClickOn(title);
    QCOMPARE(firstQuestion, (QList<int>{1, 1}));
    QCOMPARE(firstTotal, (QList<int>{0, 0}));
}

void CatalogueTests::realModalLoop()
{
    // The default runner: a real modal loop, left through "На главную".
    bool wasModal = false;
    QTimer::singleShot(0, this, [&] {
        auto *form = qobject_cast<TTestForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        wasModal = form->isModal() && form->isVisible() && !catalogue_->isVisible();
        QTest::mouseClick(form->CancelBtn(), Qt::LeftButton);
    });
    ClickOn(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1")));
    QVERIFY(wasModal);
    QVERIFY(catalogue_->isVisible());
}

void CatalogueTests::aboutDisablesCatalogue()
{
    catalogue_->AboutCommand()->trigger();
    QVERIFY(about_->isVisible());
    QVERIFY(!catalogue_->isEnabled());
    bool opened = false;
    catalogue_->SetModalRunner([&](TTestForm *) { opened = true; });
    ClickOn(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1")));
    ClickOn(catalogue_->PageLink(3));
    MoveOnto(catalogue_->findChild<QLabel *>(QStringLiteral("Testik2")));
    QVERIFY(!opened);
    QCOMPARE(catalogue_->Page(), 1);
    QCOMPARE(catalogue_->Description()->text(), QString());

    about_->close();
    QVERIFY(!about_->isVisible());
    QVERIFY(catalogue_->isEnabled());
    ClickOn(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1")));
    QVERIFY(opened);
    catalogue_->AboutCommand()->trigger();
    QVERIFY(about_->isVisible());
    about_->close();
}

void CatalogueTests::keyboard()
{
    catalogue_->activateWindow();
    catalogue_->setFocus();
    QTest::keyClick(catalogue_, Qt::Key_Down);
    QTest::keyClick(catalogue_, Qt::Key_Down);
    QLabel *second = catalogue_->findChild<QLabel *>(QStringLiteral("Testik2"));
    QCOMPARE(Colour(second), QColor(Qt::red));
    QCOMPARE(Colour(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1"))), QColor(0x00, 0x00, 0x80));
    QCOMPARE(catalogue_->Description()->text(), DescriptionOf(QStringLiteral("Testik2")));
    QTest::keyClick(catalogue_, Qt::Key_Up);
    QCOMPARE(Colour(catalogue_->findChild<QLabel *>(QStringLiteral("Testik1"))), QColor(Qt::red));
    QCOMPARE(Colour(second), QColor(0x00, 0x00, 0x80));
    QStringList opened;
    catalogue_->SetModalRunner([&](TTestForm *form) { opened << form->objectName(); });
    QTest::keyClick(catalogue_, Qt::Key_Return);
    QCOMPARE(opened, QStringList{"TTest1"});
    QTest::keyClick(catalogue_, Qt::Key_3);
    QCOMPARE(catalogue_->Page(), 3);
    QCOMPARE(catalogue_->Wibor()->title(), QStringLiteral("Тесты для женщин"));
}

QTEST_MAIN(CatalogueTests)
#include "tst_catalogue.moc"
