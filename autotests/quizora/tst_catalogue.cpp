// The catalogue driven with synthetic mouse events: highlight sets, page links, the
// description, opening tests (twice in a row, and coming back as it was), the about window.
#include "shell/CatalogueWindow.h"
#include "shell/AboutWindow.h"
#include "window/ScreenReader.h"
#include "window/TestWindow.h"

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

// Asks for the Active group explicitly, so the colour read does not change when a window is
// inactive or the catalogue is disabled.
QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::Active, QPalette::WindowText); }

// Turns a title's control name into its position in builtInTests(), the same number that
// CatalogueWindow::title() and navyOnHover() take. An unknown name gives -1.
int indexOfLabel(const QString &label)
{
    const auto tests = builtInTests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (QString::fromUtf8(tests[i]->placement.labelName) == label)
            return static_cast<int>(i);
    }
    return -1;
}

// The label must name a test in the list, since the index found is used without a check.
QString descriptionOf(const QString &label)
{
    return QString::fromUtf8(builtInTests()[static_cast<std::size_t>(indexOfLabel(label))]->definition.description);
}

// Mouse events go straight to the control, so that no real pointer on the X server adds
// moves of its own between two synthetic ones.
void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    // A press reports its button as held; a release and a move report none, as Qt does for the
    // state after the event. The moves sent here are therefore plain hovering.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A title by its control name, through the catalogue's accessor: it builds the title's page
// when that page has not been needed yet (the catalogue starts with page 1's titles only).
QLabel *titleNamed(CatalogueWindow *catalogue, const QString &label) { return catalogue->title(indexOfLabel(label)); }

// Sends one move and nothing to tell the previous widget that the pointer has left, so whatever
// was red before stays red unless the catalogue resets it itself.
void moveOnto(QWidget *widget) { send(widget, QEvent::MouseMove, widget->rect().center(), Qt::NoButton); }

// A point of the title frame's background, above the first title.
void moveOntoBackground(CatalogueWindow *catalogue) { send(catalogue->titleList(), QEvent::MouseMove, QPoint(300, 30), Qt::NoButton); }

// No move comes before the press, so a click by itself does not stand for hovering. Tests that
// need the title red or its description shown call moveOnto() first.
void clickOn(QWidget *widget)
{
    send(widget, QEvent::MouseButtonPress, widget->rect().center(), Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, widget->rect().center(), Qt::LeftButton);
}

}  // namespace

// The test framework calls init() and cleanup() around every test function and every data row, so
// each starts with a fresh catalogue on page 1, with nothing highlighted and the default modal
// runner.
class CatalogueTests : public QObject {
    Q_OBJECT
private slots:
    // A fixed style keeps sizes and colours from following the desktop's theme. QApplication takes
    // ownership of the style object.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init();
    void cleanup();
    void startState();
    void titlesAndGeometry();
    void pagesBuiltWhenFirstNeeded();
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
    void aboutBuiltOnFirstCommand();
    void keyboard();

private:
    // Both windows are created in init() and deleted in cleanup(). Handing the about window to the
    // catalogue leaves its deletion to this class.
    CatalogueWindow *catalogue_ = nullptr;
    AboutWindow *aboutWindow_ = nullptr;
};

void CatalogueTests::init()
{
    catalogue_ = new CatalogueWindow;
    aboutWindow_ = new AboutWindow;
    // An opener that does nothing keeps a click on a link from starting a browser or a mail
    // program during the tests.
    aboutWindow_->setUrlOpener([](const QUrl &) {});
    catalogue_->setAboutWindow(aboutWindow_);
    catalogue_->show();
    // Waits until the window system has really shown the window. If this fails in init(), the test
    // function is skipped.
    QVERIFY(QTest::qWaitForWindowExposed(catalogue_));
}

void CatalogueTests::cleanup()
{
    // Runs after a failed test as well, so the windows are released even where a QCOMPARE has
    // returned early.
    delete aboutWindow_;
    delete catalogue_;
}

void CatalogueTests::startState()
{
    QCOMPARE(catalogue_->windowTitle(), QStringLiteral("Roridid uruvoz"));
    // The caption ends in a space only until a page link is used; pageLinks() checks that coming
    // back to page 1 shows it without one.
    QCOMPARE(catalogue_->titleList()->title(), QStringLiteral("Выбор теста "));
    QCOMPARE(catalogue_->findChild<QGroupBox *>(QStringLiteral("Opisanie"))->title(), QStringLiteral("Описание "));
    QCOMPARE(catalogue_->descriptionLabel()->text(), QString());
    QCOMPARE(catalogue_->aboutCommand()->text(), QStringLiteral("О программе..."));
    QVERIFY(!(catalogue_->windowFlags() & Qt::WindowMaximizeButtonHint));
    const auto tests = builtInTests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        // Asking for a title of page 2 or 3 builds that page, so this loop also checks that
        // building a page does not make its titles visible.
        QLabel *title = catalogue_->title(static_cast<int>(i));
        QCOMPARE(title->isVisible(), tests[i]->placement.page == 1);
        QCOMPARE(textColour(title), QColor(0x00, 0x00, 0x80));
    }
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(catalogue_->pageLink(page)->isVisible());
        QCOMPARE(textColour(catalogue_->pageLink(page)), QColor(Qt::black));
    }
}

void CatalogueTests::titlesAndGeometry()
{
    // The two frames share one pixel column: the list covers x from 0 to 392 and the description
    // frame starts at 392.
    QCOMPARE(catalogue_->titleList()->geometry(), QRect(0, 0, 393, 481));
    QCOMPARE(catalogue_->findChild<QGroupBox *>(QStringLiteral("Opisanie"))->geometry(), QRect(392, 0, 377, 481));
    QCOMPARE(catalogue_->descriptionLabel()->geometry(), QRect(8, 40, 361, 425));
    for (const BuiltInTest *test : builtInTests()) {
        const CataloguePlacement &entry = test->placement;
        auto *title = titleNamed(catalogue_, QString::fromUtf8(entry.labelName));
        QVERIFY(title);
        QCOMPARE(title->objectName(), QString::fromUtf8(entry.labelName));
        QCOMPARE(title->text(), QString::fromUtf8(test->definition.title));
        QCOMPARE(title->pos(), QPoint(entry.x, entry.top()));
        QCOMPARE(title->font().pixelSize(), entry.fontPx);
        QVERIFY(title->font().bold() && title->font().italic());
        QCOMPARE(title->cursor().shape(), Qt::PointingHandCursor);
    }
    // Titles stand 24 pixels apart from 40 down, on every page.
    for (const auto &[label, place] : {std::pair{"Testik1", QPoint(8, 40)}, std::pair{"Testik2", QPoint(8, 64)},
                                       std::pair{"Testik17", QPoint(7, 424)}, std::pair{"Testik127", QPoint(8, 424)},
                                       std::pair{"Testik211", QPoint(8, 40)}, std::pair{"Testik220", QPoint(8, 256)}})
        QCOMPARE(titleNamed(catalogue_, QString::fromUtf8(label))->pos(), place);
    // Every title is as large as its text once its page is shown, so the mouse meets all of it.
    for (int page : {2, 3, 1}) {
        // Page 1 comes last, so its titles are measured after the catalogue has left the page and
        // returned, and the checks after the loop run with page 1 showing.
        clickOn(catalogue_->pageLink(page));
        for (const BuiltInTest *test : builtInTests()) {
            const CataloguePlacement &entry = test->placement;
            auto *title = titleNamed(catalogue_, QString::fromUtf8(entry.labelName));
            // Titles of the other pages are skipped because their size is settled only once their
            // page is shown.
            if (entry.page != page)
                continue;
            const QFontMetrics metrics(title->font());
            // The expected size is computed from the title's own font: the advance width of the
            // whole text by the height of one line.
            QCOMPARE(title->size(), QSize(metrics.horizontalAdvance(title->text()), metrics.height()));
        }
    }
    QCOMPARE(catalogue_->pageLink(1)->objectName(), QStringLiteral("Label1"));
    QCOMPARE(catalogue_->pageLink(2)->pos(), QPoint(72, 456));
    QCOMPARE(catalogue_->pageLink(3)->text(), QStringLiteral("стр.3"));
    QVERIFY(catalogue_->pageLink(3)->font().underline());
}

void CatalogueTests::pagesBuiltWhenFirstNeeded()
{
    // The catalogue starts with page 1's titles; a page's titles are built when it is first
    // shown or one of them is asked for, once, under their control names, below the page links.
    const auto tests = builtInTests();
    // Counts the titles of each page, with page 1 in element 0, so the expected numbers follow the
    // list of tests and need no change when a test is added.
    std::array<int, kPageCount> onPage{};
    for (const BuiltInTest *test : tests)
        ++onPage[static_cast<std::size_t>(test->placement.page - 1)];
    // Counts the titles built so far. The page links are children of the same frame but are not
    // LinkLabels, or the first count would exceed page 1's titles.
    auto built = [this] { return static_cast<int>(catalogue_->titleList()->findChildren<LinkLabel *>().size()); };
    QVERIFY(catalogue_->pageBuilt(1));
    QVERIFY(!catalogue_->pageBuilt(2) && !catalogue_->pageBuilt(3));
    QCOMPARE(built(), onPage[0]);
    // Uses findChild and not titleNamed(), because asking the catalogue for the title would build
    // page 2 and spoil the check.
    QVERIFY(!catalogue_->findChild<QLabel *>(QStringLiteral("Testik111")));

    catalogue_->activateWindow();
    catalogue_->setFocus();
    QTest::keyClick(catalogue_, Qt::Key_2);
    QVERIFY(catalogue_->pageBuilt(2) && !catalogue_->pageBuilt(3));
    QCOMPARE(built(), onPage[0] + onPage[1]);
    QVERIFY(catalogue_->findChild<QLabel *>(QStringLiteral("Testik111"))->isVisible());

    const int last = static_cast<int>(tests.size()) - 1;
    // The last test stands on page 3, so this request builds that page while page 2 stays on show.
    QLabel *hidden = catalogue_->title(last);
    QVERIFY(catalogue_->pageBuilt(3));
    QCOMPARE(built(), static_cast<int>(tests.size()));
    QCOMPARE(hidden->objectName(), QString::fromUtf8(tests[static_cast<std::size_t>(last)]->placement.labelName));
    // isHidden() is true just for a widget hidden in its own right, so unlike a failed isVisible()
    // it does not depend on the windows around the title.
    QVERIFY(hidden->isHidden());
    QCOMPARE(catalogue_->findChild<QLabel *>(hidden->objectName()), hidden);

    // Goes from page 2 back to page 1 and then on to page 3, which was built above without being
    // shown. Neither step may add a title.
    QTest::keyClick(catalogue_, Qt::Key_1);
    QTest::keyClick(catalogue_, Qt::Key_3);
    QCOMPARE(built(), static_cast<int>(tests.size()));  // never built twice
    QVERIFY(!hidden->isHidden());
    // The order of children is also their stacking order, the last on top. A title built after the
    // links would by default land above them and could take their mouse events, so each title must
    // come before the first link.
    const QObjectList children = catalogue_->titleList()->children();
    const qsizetype firstLink = children.indexOf(catalogue_->pageLink(1));
    for (LinkLabel *title : catalogue_->titleList()->findChildren<LinkLabel *>())
        QVERIFY2(children.indexOf(title) < firstLink, qPrintable(title->objectName()));
}

void CatalogueTests::hover_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("moves");  // titles the pointer lands on, in order, with no background between
    QTest::addColumn<QStringList>("red");  // in catalogue order

    // A title stays red when it is missing from the set that the next title resets. These rows are
    // the cases of navySets() seen through the window.
    QTest::newRow("one title") << 1 << QStringList{"Testik3"} << QStringList{"Testik3"};
    QTest::newRow("2 resets 1") << 1 << QStringList{"Testik1", "Testik2"} << QStringList{"Testik2"};
    // Testik5 resets 2, 4, 6 and 7. Testik3 is not among them, so both end up red.
    QTest::newRow("3 stays red under 5") << 1 << QStringList{"Testik3", "Testik5"} << QStringList{"Testik3", "Testik5"};
    QTest::newRow("1 stays red under 4") << 1 << QStringList{"Testik1", "Testik4"} << QStringList{"Testik1", "Testik4"};
    // The pointer meets 7 first, but the expected list starts with 4, because hover() collects the
    // red titles in catalogue order and not in the order of the moves.
    QTest::newRow("7 stays red under 4") << 1 << QStringList{"Testik7", "Testik4"} << QStringList{"Testik4", "Testik7"};
    QTest::newRow("6 resets 8") << 1 << QStringList{"Testik8", "Testik6"} << QStringList{"Testik6"};
    QTest::newRow("10 stays red under 16") << 1 << QStringList{"Testik10", "Testik16"}
                                           << QStringList{"Testik10", "Testik16"};
    // Testik16 resets 13, 14, 15 and 17, which takes in 13 here but leaves 10 red in the row
    // above.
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
    // Three moves in a row: both earlier titles must be back to navy by the time the third is red.
    QTest::newRow("page 3 resets others") << 3 << QStringList{"Testik211", "Testik215", "Testik220"}
                                          << QStringList{"Testik220"};
}

void CatalogueTests::hover()
{
    QFETCH(int, page);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, red);
    // The page must be on show before the moves; the move over the background then makes sure that
    // the row starts with no title red.
    clickOn(catalogue_->pageLink(page));
    moveOntoBackground(catalogue_);
    for (const QString &name : moves)
        moveOnto(titleNamed(catalogue_, name));
    QStringList actual;
    // Looks at the titles of all pages, not just the one shown, so a title left red on a hidden
    // page would fail the row. A title that is not red must be exactly navy.
    for (const BuiltInTest *test : builtInTests()) {
        const CataloguePlacement &entry = test->placement;
        const QColor colour = textColour(titleNamed(catalogue_, QString::fromUtf8(entry.labelName)));
        if (colour == QColor(Qt::red))
            actual << QString::fromUtf8(entry.labelName);
        else
            QCOMPARE(colour, QColor(0x00, 0x00, 0x80));
    }
    QCOMPARE(actual, red);
    // However many titles stay red, the description belongs to the last one the pointer met.
    QCOMPARE(catalogue_->descriptionLabel()->text(), descriptionOf(moves.last()));

    moveOntoBackground(catalogue_);  // the background resets every title and the description
    for (int i = 0; i < static_cast<int>(builtInTests().size()); ++i)
        QCOMPARE(textColour(catalogue_->title(i)), QColor(0x00, 0x00, 0x80));
    QCOMPARE(catalogue_->descriptionLabel()->text(), QString());
}

void CatalogueTests::navySets_data()
{
    // `navy` lists the titles that go back to navy when the pointer meets `label`. The sets hold
    // near neighbours and are not symmetric: 7 resets 4, but 4 does not reset 7.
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
    // navyOnHover() takes and returns positions in builtInTests(). They are turned back into
    // control names so that a failure can be read, and the comparison also fixes their order.
    for (int index : navyOnHover(indexOfLabel(label)))
        actual << QString::fromUtf8(builtInTests()[static_cast<std::size_t>(index)]->placement.labelName);
    QCOMPARE(actual, navy);
}

void CatalogueTests::pageLinks()
{
    clickOn(catalogue_->pageLink(3));
    QCOMPARE(catalogue_->titleList()->title(), QStringLiteral("Тесты для женщин"));
    int visible = 0;
    // Each visible title adds 1. Asking for every index builds all three pages, so a hidden title
    // is counted as 0 and is not simply missing.
    for (int i = 0; i < static_cast<int>(builtInTests().size()); ++i)
        visible += catalogue_->title(i)->isVisible();
    // Agrees with the positions in titlesAndGeometry(): page 3 runs from 40 to 256 in steps of 24,
    // which is 9 steps and so 10 titles.
    QCOMPARE(visible, 10);
    QVERIFY(titleNamed(catalogue_, QStringLiteral("Testik211"))->isVisible());
    QVERIFY(!titleNamed(catalogue_, QStringLiteral("Testik1"))->isVisible());

    clickOn(catalogue_->pageLink(2));
    QCOMPARE(catalogue_->titleList()->title(), QStringLiteral("Выбор теста"));
    QVERIFY(titleNamed(catalogue_, QStringLiteral("Testik127"))->isVisible());

    clickOn(catalogue_->pageLink(1));
    QCOMPARE(catalogue_->titleList()->title(), QStringLiteral("Выбор теста"));  // no trailing space now
    visible = 0;
    for (int i = 0; i < static_cast<int>(builtInTests().size()); ++i)
        visible += catalogue_->title(i)->isVisible();
    // Page 1 runs from 40 to 424 in steps of 24: 16 steps, 17 titles.
    QCOMPARE(visible, 17);

    // A move over a link turns it red and the others black.
    moveOnto(catalogue_->pageLink(2));
    QCOMPARE(textColour(catalogue_->pageLink(2)), QColor(Qt::red));
    moveOnto(catalogue_->pageLink(1));
    QCOMPARE(textColour(catalogue_->pageLink(1)), QColor(Qt::red));
    QCOMPARE(textColour(catalogue_->pageLink(2)), QColor(Qt::black));
}

void CatalogueTests::pageThreeStaysRedThroughLinks()
{
    clickOn(catalogue_->pageLink(3));
    QLabel *title = titleNamed(catalogue_, QStringLiteral("Testik213"));
    moveOnto(title);
    moveOnto(catalogue_->pageLink(1));
    QCOMPARE(textColour(title), QColor(Qt::red));  // links reset pages 1 and 2 only
    // Leaving page 3 and coming back must not reset the title either; the only thing that does so
    // here is the move over the background below.
    clickOn(catalogue_->pageLink(1));
    clickOn(catalogue_->pageLink(3));
    QCOMPARE(textColour(title), QColor(Qt::red));
    moveOntoBackground(catalogue_);
    QCOMPARE(textColour(title), QColor(0x00, 0x00, 0x80));
    QCOMPARE(textColour(catalogue_->pageLink(1)), QColor(Qt::black));

    // A page-1 title is reset by a link.
    clickOn(catalogue_->pageLink(1));
    QLabel *first = titleNamed(catalogue_, QStringLiteral("Testik5"));
    // The counterpart for page 1: the same move over a link that left Testik213 red above turns
    // this title navy.
    moveOnto(first);
    moveOnto(catalogue_->pageLink(2));
    QCOMPARE(textColour(first), QColor(0x00, 0x00, 0x80));
}

void CatalogueTests::descriptionMoveClearsAllButLink()
{
    // The link is made red first, so the last check covers two moves: neither the one over the
    // title nor the one over the description may reset it.
    moveOnto(catalogue_->pageLink(2));
    moveOnto(titleNamed(catalogue_, QStringLiteral("Testik1")));
    QCOMPARE(catalogue_->descriptionLabel()->text(), descriptionOf(QStringLiteral("Testik1")));
    // Makes sure that there is a text to clear; otherwise the comparison with an empty string
    // after the next move would prove nothing.
    QVERIFY(!catalogue_->descriptionLabel()->text().isEmpty());
    moveOnto(catalogue_->descriptionLabel());
    QCOMPARE(catalogue_->descriptionLabel()->text(), QString());
    QCOMPARE(textColour(titleNamed(catalogue_, QStringLiteral("Testik1"))), QColor(0x00, 0x00, 0x80));
    QCOMPARE(textColour(catalogue_->pageLink(2)), QColor(Qt::red));
}

void CatalogueTests::everyTitleOpensItsTest_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    for (const BuiltInTest *test : builtInTests()) {
        const CataloguePlacement &entry = test->placement;
        // newRow() reads a C string, so the label names must end in a null character. Rows come
        // from the list of tests itself, so a new test gets its row without a change here.
        QTest::newRow(entry.labelName.data()) << QString::fromUtf8(entry.labelName) << entry.page
                                              << QString::fromUtf8(test->definition.key)
                                              << QString::fromUtf8(test->definition.title);
    }
}

void CatalogueTests::everyTitleOpensItsTest()
{
    QFETCH(QString, label);
    QFETCH(int, page);
    QFETCH(QString, key);
    QFETCH(QString, title);
    const BuiltInTest *test = findBuiltInTest(key.toStdString());
    QVERIFY2(test, "every title of the catalogue has its test");
    const TestDefinition *definition = &test->definition;
    QCOMPARE(QString::fromUtf8(definition->title), title);
    QStringList opened;
    // Takes the place of the modal loop: the catalogue hands over the window it has prepared, and
    // the click returns as soon as this function does. A QCOMPARE that fails in here leaves just
    // the lambda, but the test is still marked as failed.
    catalogue_->setModalRunner([&](TestWindow *form) {
        opened << form->objectName();
        QCOMPARE(form->frame()->title(), QString::fromUtf8(definition->frameCaption));
        QCOMPARE(form->run().questionNumber(), 1);
    });
    clickOn(catalogue_->pageLink(page));
    QLabel *titleLabel = titleNamed(catalogue_, label);
    // Events sent directly would reach a hidden label too, so its visibility has to be checked
    // separately.
    QVERIFY(titleLabel->isVisible());
    moveOnto(titleLabel);
    QCOMPARE(catalogue_->descriptionLabel()->text(), QString::fromUtf8(definition->description));
    clickOn(titleLabel);
    // Comparing the whole list also checks that one click opens one window.
    QCOMPARE(opened, QStringList{key});
}

void CatalogueTests::openTestHidesAndRestores()
{
    QStringList opened;
    bool catalogueHidden = false;
    catalogue_->setModalRunner([&](TestWindow *form) {
        opened << form->objectName();
        // Has to be noted while the runner is active, because the catalogue is visible again by
        // the time the click returns.
        catalogueHidden = !catalogue_->isVisible();
        QCOMPARE(form->parent(), catalogue_);
        // The runner is responsible for showing the window; the click on the home button below
        // needs it on screen.
        form->show();
        QTest::mouseClick(form->homeButton(), Qt::LeftButton);
    });
    QLabel *title = titleNamed(catalogue_, QStringLiteral("Testik1"));
    // The highlight and the description checked after the return come from this move.
    moveOnto(title);
    clickOn(title);
    QCOMPARE(opened, QStringList{"TTest1"});
    QVERIFY(catalogueHidden);
    QVERIFY(catalogue_->isVisible());
    // Back as it was: same page, the clicked title red, its description shown.
    QCOMPARE(textColour(title), QColor(Qt::red));
    QCOMPARE(catalogue_->descriptionLabel()->text(), descriptionOf(QStringLiteral("Testik1")));
    QCOMPARE(catalogue_->page(), 1);
    // The window is released once its pending events are handled.
    QTRY_VERIFY(catalogue_->findChildren<TestWindow *>().isEmpty());

    // page 1's labels and keys differ: Testik3 opens TTest4.
    opened.clear();
    clickOn(titleNamed(catalogue_, QStringLiteral("Testik3")));
    QCOMPARE(opened, QStringList{"TTest4"});
}

void CatalogueTests::openSameTestTwice()
{
    // Each list gets one entry per opening, taken before anything is answered, so the second entry
    // shows whether the earlier run left something behind.
    QList<int> firstQuestion;
    QList<int> firstTotal;
    catalogue_->setModalRunner([&](TestWindow *form) {
        form->show();
        firstQuestion << form->run().questionNumber();
        firstTotal << form->run().total();
        QVERIFY(!form->nextButton()->isEnabled());
        // Answer five questions, then go back to the catalogue.
        for (int i = 0; i < 5; ++i) {
            QRadioButton *yes = form->answerSlots().first();
            // A radio button reacts on its indicator and caption, not over its whole width, so the
            // click goes near the left edge, where the centre of a wide button could miss.
            QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
            QTest::mouseClick(form->nextButton(), Qt::LeftButton);
        }
        // Five answers from question 1 lead to question 6, so the first window is left in the
        // middle of a run with answers given.
        QCOMPARE(form->run().questionNumber(), 6);
        QTest::mouseClick(form->homeButton(), Qt::LeftButton);
    });
    QLabel *title = titleNamed(catalogue_, QStringLiteral("Testik1"));
    clickOn(title);
    clickOn(title);
    // The second opening starts again at question 1 with a total of 0, although the first was left
    // at question 6.
    QCOMPARE(firstQuestion, (QList<int>{1, 1}));
    QCOMPARE(firstTotal, (QList<int>{0, 0}));
}

void CatalogueTests::realModalLoop()
{
    // The default runner: a real modal loop, left through "На главную".
    bool wasModal = false;
    // Must be queued before the click: clickOn() does not return until the modal loop ends, and
    // the timer fires inside that loop, where it can look at the window and close it.
    QTimer::singleShot(0, this, [&] {
        auto *form = qobject_cast<TestWindow *>(QApplication::activeModalWidget());
        QVERIFY(form);
        // Stored and checked after the loop, since a QVERIFY failing here would return before the
        // home button is clicked and leave the loop running.
        wasModal = form->isModal() && form->isVisible() && !catalogue_->isVisible();
        QTest::mouseClick(form->homeButton(), Qt::LeftButton);
    });
    clickOn(titleNamed(catalogue_, QStringLiteral("Testik1")));
    QVERIFY(wasModal);
    QVERIFY(catalogue_->isVisible());
}

void CatalogueTests::aboutDisablesCatalogue()
{
    catalogue_->aboutCommand()->trigger();
    QVERIFY(aboutWindow_->isVisible());
    // Disabling the catalogue disables its children too, and Qt drops mouse events sent to
    // disabled widgets. That is why the two clicks and the move below have no effect.
    QVERIFY(!catalogue_->isEnabled());
    bool opened = false;
    catalogue_->setModalRunner([&](TestWindow *) { opened = true; });
    clickOn(titleNamed(catalogue_, QStringLiteral("Testik1")));
    clickOn(catalogue_->pageLink(3));
    moveOnto(titleNamed(catalogue_, QStringLiteral("Testik2")));
    QVERIFY(!opened);
    QCOMPARE(catalogue_->page(), 1);
    QCOMPARE(catalogue_->descriptionLabel()->text(), QString());

    aboutWindow_->close();
    QVERIFY(!aboutWindow_->isVisible());
    QVERIFY(catalogue_->isEnabled());
    // The same click with the same runner now opens the test, which shows that the earlier one
    // failed because the catalogue was disabled.
    clickOn(titleNamed(catalogue_, QStringLiteral("Testik1")));
    QVERIFY(opened);
    // Closing must leave the command usable, so the window is brought up a second time.
    catalogue_->aboutCommand()->trigger();
    QVERIFY(aboutWindow_->isVisible());
    aboutWindow_->close();
}

void CatalogueTests::aboutBuiltOnFirstCommand()
{
    // A catalogue given no about window (as the program starts) has none until the command.
    auto aboutWindows = [] {
        QList<AboutWindow *> found;
        // Goes through all top-level widgets, hidden ones included, so a window that was built but
        // not shown would be counted too.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *about = qobject_cast<AboutWindow *>(widget))
                found.push_back(about);
        }
        return found;
    };
    // The window made in init() is already in this count, so the checks below compare with
    // `before` and not with zero.
    const int before = static_cast<int>(aboutWindows().size());
    {
        // Lives in its own block so that its destructor has run before the last count.
        CatalogueWindow catalogue;
        catalogue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&catalogue));
        QCOMPARE(aboutWindows().size(), before);

        catalogue.aboutCommand()->trigger();
        const QList<AboutWindow *> after = aboutWindows();
        QCOMPARE(after.size(), before + 1);
        AboutWindow *built = nullptr;
        // Of the windows found, the one that is not the fixture's must be the one this catalogue
        // has just built.
        for (AboutWindow *about : after) {
            if (about != aboutWindow_)
                built = about;
        }
        QVERIFY(built);
        QVERIFY(built->isVisible());
        QVERIFY(!catalogue.isEnabled());
        // Closing must enable the catalogue again even though no test code connected the two
        // windows: the catalogue does that for a window it builds itself.
        built->close();
        QVERIFY(catalogue.isEnabled());

        // The second command shows the same window again.
        catalogue.aboutCommand()->trigger();
        QCOMPARE(aboutWindows().size(), before + 1);
        QVERIFY(built->isVisible());
        QVERIFY(!catalogue.isEnabled());
    }
    // The catalogue takes the window it built with it.
    QCOMPARE(aboutWindows().size(), before);
}

void CatalogueTests::keyboard()
{
    catalogue_->activateWindow();
    catalogue_->setFocus();
    // With nothing highlighted, the first Down goes to Testik1 and the second to Testik2, with the
    // same colours and description as a move of the mouse.
    QTest::keyClick(catalogue_, Qt::Key_Down);
    QTest::keyClick(catalogue_, Qt::Key_Down);
    QLabel *second = titleNamed(catalogue_, QStringLiteral("Testik2"));
    QCOMPARE(textColour(second), QColor(Qt::red));
    QCOMPARE(textColour(titleNamed(catalogue_, QStringLiteral("Testik1"))), QColor(0x00, 0x00, 0x80));
    QCOMPARE(catalogue_->descriptionLabel()->text(), descriptionOf(QStringLiteral("Testik2")));
    QTest::keyClick(catalogue_, Qt::Key_Up);
    QCOMPARE(textColour(titleNamed(catalogue_, QStringLiteral("Testik1"))), QColor(Qt::red));
    QCOMPARE(textColour(second), QColor(0x00, 0x00, 0x80));
    QStringList opened;
    catalogue_->setModalRunner([&](TestWindow *form) { opened << form->objectName(); });
    // Return opens the highlighted title. After the Up above that is Testik1, whose test has the
    // key TTest1.
    QTest::keyClick(catalogue_, Qt::Key_Return);
    QCOMPARE(opened, QStringList{"TTest1"});
    // A digit switches the page as a click on its link does, caption included.
    QTest::keyClick(catalogue_, Qt::Key_3);
    QCOMPARE(catalogue_->page(), 3);
    QCOMPARE(catalogue_->titleList()->title(), QStringLiteral("Тесты для женщин"));
}

QTEST_MAIN(CatalogueTests)
#include "tst_catalogue.moc"
