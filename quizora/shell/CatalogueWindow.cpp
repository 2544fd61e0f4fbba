/*
 * Lists the built-in tests as coloured titles on pages, shows a test's description when its title
 * is highlighted, and runs the one chosen. Mouse events from the titles, page links, list and
 * description pass through one event filter, which turns them into hover and click calls; the keys
 * and a screen reader's press end in the same calls. A title is known by its index in
 * builtInTests(). titles_ uses that index and holds null until the title's page is built, so code
 * that walks it must allow for null. page_ says which titles are visible, and keyboardIndex_ which
 * one Enter opens.
 */
#include "shell/CatalogueWindow.h"

#include "shell/AboutWindow.h"
#include "shell/Desktop.h"
#include "window/Fonts.h"
#include "window/ScreenReader.h"
#include "window/TestWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <optional>
#include <stdexcept>


namespace quizora {

namespace {

// Gives -1 when no test has this label. navyOnHover passes that on unchecked, and setTitleColour
// ignores it.
int indexOfLabel(std::string_view label)
{
    const auto tests = builtInTests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i]->placement.labelName == label)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr int kClientWidth = 770, kClientHeight = 481;

}  // namespace

// A title's own navyOnHover list wins if it has one. Otherwise the result is the rest of its page,
// less the labels in keptOnHover: on a page holding tests 0 to 3, with index 1 and test 3 kept,
// that gives 0 and 2. The index is not checked, so it must be valid.
QVector<int> navyOnHover(int index)
{
    const auto tests = builtInTests();
    const CataloguePlacement &hovered = tests[static_cast<std::size_t>(index)]->placement;
    QVector<int> result;
    for (std::string_view label : hovered.navyOnHover)
        result.push_back(indexOfLabel(label));
    if (!hovered.navyOnHover.empty())
        return result;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const CataloguePlacement &entry = tests[i]->placement;
        if (entry.page != hovered.page || static_cast<int>(i) == index
            || std::find(hovered.keptOnHover.begin(), hovered.keptOnHover.end(), entry.labelName) != hovered.keptOnHover.end())
            continue;
        result.push_back(static_cast<int>(i));
    }
    return result;
}

CatalogueWindow::CatalogueWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TGlawForm"));
    look::setWindowColours(this, look::Window::Catalogue);
    setWindowTitle(QStringLiteral("Roridid uruvoz"));
    // CustomizeWindowHint drops the default title bar buttons, so only those named here appear;
    // there is no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    aboutCommand_ = menuBar()->addAction(QStringLiteral("О программе..."));
    aboutCommand_->setObjectName(QStringLiteral("N1"));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    connect(aboutCommand_, &QAction::triggered, this, &CatalogueWindow::showAbout);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The frames have fixed positions and do not stretch, so the client area may not become
    // smaller than they need.
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    buildFrames(client);

    // Page 1 is shown at start; pages 2 and 3 are built when first needed.
    titles_.resize(static_cast<qsizetype>(builtInTests().size()));
    // titles_ must have its full size by now, because buildPage reads and writes it by index. The
    // page links come before nameTitleList, which reads the text of the current page's link.
    buildPage(1);
    buildPageLinks();
    nameTitleList();

    setFocusPolicy(Qt::StrongFocus);
    // The menu bar takes its height out of the main window, so it is added here to leave the
    // client its full 481 pixels.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

// The list of titles and the description beside it.
void CatalogueWindow::buildFrames(QWidget *client)
{
    // Each frame gets its font before its title, so that the title is measured once, in the
    // font it is shown in.
    const QFont frameFont = fontFor(QStringLiteral("MS Sans Serif"), 16);
    titleList_ = new QGroupBox(client);
    titleList_->setObjectName(QStringLiteral("Wibor"));
    titleList_->setGeometry(0, 0, 393, 481);
    descriptionBox_ = new QGroupBox(client);
    descriptionBox_->setObjectName(QStringLiteral("Opisanie"));
    // The list covers x from 0 to 392 and this frame starts at 392, so the two share one column of
    // pixels.
    descriptionBox_->setGeometry(392, 0, 377, 481);
    for (QGroupBox *box : {titleList_, descriptionBox_}) {
        box->setFont(frameFont);
        setTextColour(box, kMaroon);
        setBackground(box, infoBackground());
    }
    titleList_->setTitle(QStringLiteral("Выбор теста "));
    descriptionBox_->setTitle(QStringLiteral("Описание "));
    // Without tracking, move events would come only while a button is held, and hovering would do
    // nothing. The description, links and titles need it for the same reason.
    titleList_->setMouseTracking(true);
    titleList_->installEventFilter(this);

    description_ = new QLabel(descriptionBox_);
    description_->setObjectName(QStringLiteral("Label2"));
    description_->setGeometry(8, 40, 361, 425);
    description_->setFont(fontFor(QStringLiteral("Comic Sans MS"), 15));
    setTextColour(description_, kNavy);
    description_->setTextFormat(Qt::PlainText);
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setMouseTracking(true);
    description_->installEventFilter(this);
}

// "стр.1", "стр.2" and "стр.3" under the titles.
void CatalogueWindow::buildPageLinks()
{
    struct LinkPlace {
        const char *name;
        const char *text;
        int x;
        int px;
    };
    for (const LinkPlace &place : {LinkPlace{"Label1", "стр.1", 8, 13}, LinkPlace{"Label3", "стр.2", 72, 13},
                                   LinkPlace{"Label4", "стр.3", 136, 15}}) {
        auto *link = new QLabel(QString::fromUtf8(place.text), titleList_);
        link->setObjectName(QLatin1String(place.name));
        link->setFont(fontFor(QStringLiteral("MS Sans Serif"), place.px, kBoldItalic | FontStyle::Underline));
        // 45 × 16, grown in height where the font's underline would fall below 16 pixels.
        link->setGeometry(place.x, 456, 45, std::max(16, QFontMetrics(link->font()).height()));
        setTextColour(link, kBlack);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        // The position in pageLinks_ gives the page: entry 0 is page 1. The object names do not
        // follow the page numbers, so the order of the table above must be kept.
        pageLinks_.push_back(link);
    }
}

// Defined here because the header only declares AboutWindow, and the unique_ptr needs the complete
// type to delete it.
CatalogueWindow::~CatalogueWindow() = default;

void CatalogueWindow::buildPage(int page)
{
    // This is the range check as well: pageBuilt throws for a page that does not exist, before any
    // title is made.
    if (pageBuilt(page))
        return;
    // Built after the page links, a page's titles are put back under them, where they would
    // have been built first: the same stacking and the same order among the list's children.
    QWidget *const firstLink = pageLinks_.value(0);
    std::optional<QPalette> navy;  // every title inherits the list's palette: made navy once
    const auto tests = builtInTests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const BuiltInTest *test = tests[i];
        const CataloguePlacement &entry = test->placement;
        if (entry.page != page)
            continue;
        // Screen readers present a title as a link, the test's description after its name.
        auto *title = new LinkLabel(QString::fromUtf8(test->definition.title), titleList_);
        title->setObjectName(QString::fromUtf8(entry.labelName));
        title->setTextFormat(Qt::PlainText);
        title->setFont(fontFor(QStringLiteral("MS Sans Serif"), entry.fontPx));
        if (!navy)
            navy = withTextColour(title->palette(), kNavy);
        title->setPalette(*navy);
        title->move(entry.x, entry.top());
        fitToText(title);  // the mouse meets all of the text, and only it
        title->setCursor(Qt::PointingHandCursor);
        title->setMouseTracking(true);
        title->installEventFilter(this);
        if (firstLink)
            title->stackUnder(firstLink);
        // title() can build a page that is not on view, and its titles must then stay hidden. On
        // the current page the explicit show is needed, as a child added to a visible parent
        // starts hidden.
        title->setVisible(page == page_);
        // Read as its text, then its test's description, converted when a screen reader asks.
        title->setDescriptionText(test->definition.description);
        const int index = static_cast<int>(i);
        // Queued: the test window runs modally, never inside the screen reader's call.
        connect(title, &LinkLabel::pressed, this, [this, index] { titleClicked(index); }, Qt::QueuedConnection);
        titles_[index] = title;
    }
}

bool CatalogueWindow::pageBuilt(int page) const
{
    if (page < 1 || page > kPageCount)
        throw std::out_of_range("catalogue page");
    // A page's titles are built together, and every page has some: its first one tells.
    const auto tests = builtInTests();
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i]->placement.page == page)
            return titles_[static_cast<qsizetype>(i)] != nullptr;
    }
    return false;
}

// Gives null for an index outside the list. Otherwise asking for one title may build all the
// titles of its page.
QLabel *CatalogueWindow::title(int index)
{
    if (index < 0 || index >= titles_.size())
        return nullptr;
    if (!titles_[index])
        buildPage(builtInTests()[static_cast<std::size_t>(index)]->placement.page);
    return titles_[index];
}

// The caller keeps ownership and must not pass null. The closing handler set here is what enables
// the catalogue again after showAbout has disabled it.
void CatalogueWindow::setAboutWindow(AboutWindow *about)
{
    aboutWindow_ = about;
    aboutWindow_->setClosingHandler([this] { aboutClosed(); });
}

void CatalogueWindow::openTest(const BuiltInTest &test)
{
    auto *window = new TestWindow(test.definition, test.geometry, this);
    hide();
    centerOnScreen(window);
    // Either way the call has to last until the test is over, because the catalogue is shown again
    // and the window given up for deletion right after it.
    if (runModal_)
        runModal_(window);
    else
        window->exec();
    show();
    window->deleteLater();  // never inside one of the window's own handlers
}

void CatalogueWindow::showAbout()
{
    if (!aboutWindow_) {
        ownAboutWindow_ = std::make_unique<AboutWindow>();
        setAboutWindow(ownAboutWindow_.get());
    }
    // An about window that is already open stays where the user has put it and is only brought to
    // the front.
    if (!aboutWindow_->isVisible())
        centerOnScreen(aboutWindow_);
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
    // Disabling the catalogue makes the about window act as a modal one without an event loop of
    // its own. aboutClosed undoes it.
    setEnabled(false);
}

void CatalogueWindow::aboutClosed() { setEnabled(true); }

void CatalogueWindow::closeEvent(QCloseEvent *event)
{
    // Closing the catalogue ends the program at once, the about window with it.
    event->accept();
    // main turns off quitting on the last closed window, so without this call the event loop would
    // run on with nothing to see.
    QApplication::quit();
}

// An index outside the list, such as a -1 from navyOnHover, does nothing: value() and title() both
// give null for it.
void CatalogueWindow::setTitleColour(int index, const QColor &colour)
{
    // A title not built yet will be navy when it is: only another colour needs it now.
    QLabel *label = titles_.value(index);
    if (!label && colour != kNavy)
        label = title(index);
    if (label)
        setTextColour(label, colour);
}

// Titles that navyOnHover leaves out keep the colour they had, so more than one title can be red
// at a time.
void CatalogueWindow::titleHovered(int index)
{
    setTitleColour(index, kRed);
    for (int other : navyOnHover(index))
        setTitleColour(other, kNavy);
    description_->setText(QString::fromUtf8(builtInTests()[static_cast<std::size_t>(index)]->definition.description));
}

void CatalogueWindow::titleClicked(int index) { openTest(*builtInTests()[static_cast<std::size_t>(index)]); }

void CatalogueWindow::pageLinkClicked(int page)
{
    // Set before buildPage, which compares against it to decide whether new titles are visible.
    page_ = page;
    buildPage(page);
    const auto tests = builtInTests();
    for (int i = 0; i < titles_.size(); ++i) {
        if (titles_[i])
            titles_[i]->setVisible(tests[static_cast<std::size_t>(i)]->placement.page == page);
    }
    const std::string_view heading = cataloguePages()[static_cast<std::size_t>(page - 1)].heading;
    titleList_->setTitle(QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size())));
    nameTitleList();
    // The old index belongs to a title of the page just left; if it were kept, Enter could open a
    // test that is no longer on view.
    keyboardIndex_ = -1;
}

// The caption "Выбор теста " on page 1 gives "Выбор теста, стр.1"; trimming removes the space that
// would stand before the comma. The page links must exist by now.
void CatalogueWindow::nameTitleList()
{
    // Pages 1 and 2 share a caption: the page link's text tells them apart.
    titleList_->setAccessibleName(titleList_->title().trimmed() + QStringLiteral(", ") + pageLinks_.value(page_ - 1)->text());
}

void CatalogueWindow::pageLinkHovered(int page)
{
    for (int i = 0; i < pageLinks_.size(); ++i)
        setTextColour(pageLinks_[i], i == page - 1 ? kRed : kBlack);
    const auto tests = builtInTests();
    for (int i = 0; i < titles_.size(); ++i) {
        // This is the title's own page and hides the parameter of the same name: whether a title
        // turns navy depends on its page's setting, not on which link is under the mouse.
        const int page = tests[static_cast<std::size_t>(i)]->placement.page;
        if (cataloguePages()[static_cast<std::size_t>(page - 1)].navyOnLinkHover)
            setTitleColour(i, kNavy);
    }
}

void CatalogueWindow::descriptionHovered()
{
    // This covers the titles of all pages, yet builds none: navy is the one colour that
    // setTitleColour does not build a page for.
    for (int i = 0; i < titles_.size(); ++i)
        setTitleColour(i, kNavy);
    description_->clear();
}

// The list lies around both titles and links, so reaching its bare area resets both. The
// description alone leaves the links' colours as they are.
void CatalogueWindow::titleListHovered()
{
    descriptionHovered();
    for (QLabel *link : pageLinks_)
        setTextColour(link, kBlack);
}

// Handled events return true and stop here. A move passed on from a title could reach its parent,
// the list, and titleListHovered would undo the highlight just set.
bool CatalogueWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    // While the about window is open the catalogue is disabled, and its titles and links must not
    // react to the mouse.
    if (!isEnabled())
        return true;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool click = type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton;
    if (watched == titleList_) {
        if (type == QEvent::MouseMove)
            titleListHovered();
        return true;
    }
    if (watched == description_) {
        if (type == QEvent::MouseMove)
            descriptionHovered();
        return true;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    // The release goes to the widget that took the press, even if the pointer has left it since.
    // Requiring it to be inside lets the user drag away to cancel a click.
    const bool inside = widget && widget->rect().contains(mouse->position().toPoint());
    // The null test matters: titles_ holds null for unbuilt titles, so searching for a null widget
    // would find one of them.
    if (const int title = widget ? titles_.indexOf(widget) : -1; title >= 0) {
        if (type == QEvent::MouseMove)
            titleHovered(title);
        else if (click && inside)
            titleClicked(title);
        return true;
    }
    if (const int link = pageLinks_.indexOf(widget); link >= 0) {
        if (type == QEvent::MouseMove)
            pageLinkHovered(link + 1);
        else if (click && inside)
            pageLinkClicked(link + 1);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CatalogueWindow::moveKeyboardHighlight(int step)
{
    const auto tests = builtInTests();
    QVector<int> page;
    for (int i = 0; i < titles_.size(); ++i) {
        if (tests[static_cast<std::size_t>(i)]->placement.page == page_)
            page.push_back(i);
    }
    int at = page.indexOf(keyboardIndex_);
    // With titles 17 to 20 on the page and nothing chosen, Down picks 17 and Up picks 20. After
    // that the step is clamped, so Down on 20 stays there instead of wrapping round.
    at = at < 0 ? (step > 0 ? 0 : page.size() - 1) : qBound(0, at + step, static_cast<int>(page.size()) - 1);
    keyboardIndex_ = page[at];
    // titleHovered clears only the titles that navyOnHover names, so all are reset first to leave
    // the chosen one as the only red title.
    for (int i = 0; i < titles_.size(); ++i)
        setTitleColour(i, kNavy);
    titleHovered(keyboardIndex_);
    // Focus lets a screen reader read the title. Keys the title does not handle go up to the
    // window, so the arrows go on working.
    title(keyboardIndex_)->setFocus();
}

void CatalogueWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        moveKeyboardHighlight(1);
        return;
    case Qt::Key_Up:
        moveKeyboardHighlight(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the arrow keys set this index. A title that is merely under the mouse is not opened
        // by Enter.
        if (keyboardIndex_ >= 0)
            titleClicked(keyboardIndex_);
        return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        // The digit key codes are consecutive, so Key_2 gives page 2.
        pageLinkClicked(event->key() - Qt::Key_0);
        // The list takes the focus, and a screen reader reads its name with the page; where the
        // focus is on the list already, the name is announced.
        if (titleList_->hasFocus())
            announce(titleList_, titleList_->accessibleName());
        else
            titleList_->setFocus();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

}  // namespace quizora
