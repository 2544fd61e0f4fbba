// The catalogue: three pages of test titles, descriptions under the mouse, the about command.
#pragma once

#include "library/BuiltInTest.h"

#include <QMainWindow>
#include <QVector>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;

namespace quizora {

class AboutWindow;
class TestWindow;

// The titles that a move onto the title at `index` (into builtInTests()) turns navy,
// besides turning itself red.
QVector<int> navyOnHover(int index);

class CatalogueWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CatalogueWindow(QWidget *parent = nullptr);
    ~CatalogueWindow() override;

    // The about window that "О программе..." shows. Without one, the catalogue builds its
    // own when the command is first given: nothing of it is needed before.
    void setAboutWindow(AboutWindow *about);
    // Replaces the modal run of a test window (tests); the default is QDialog::exec.
    void setModalRunner(std::function<void(TestWindow *)> runner) { runModal_ = std::move(runner); }

    void openTest(const BuiltInTest &test);
    void showAbout();
    void aboutClosed();

    // What the catalogue does when the user acts; callable by tests as the events call them.
    void titleHovered(int index);
    void titleClicked(int index);
    void pageLinkClicked(int page);
    void pageLinkHovered(int page);
    void descriptionHovered();
    void titleListHovered();

    int page() const { return page_; }
    // The title at `index` (into builtInTests()). A page's titles are built when the page is
    // first needed (shown, or asked for here): the catalogue starts with page 1's only, and
    // this builds the title's page if it has not been built yet.
    QLabel *title(int index);
    // Whether the titles of `page` have been built (false for pages never needed so far).
    // A page outside 1..kPageCount throws std::out_of_range.
    bool pageBuilt(int page) const;
    QLabel *pageLink(int page) const { return pageLinks_.value(page - 1); }
    QLabel *descriptionLabel() const { return description_; }
    QGroupBox *titleList() const { return titleList_; }
    QAction *aboutCommand() const { return aboutCommand_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setTitleColour(int index, const QColor &colour);
    void moveKeyboardHighlight(int step);
    void buildFrames(QWidget *client);
    void buildPageLinks();
    // The title list's name for a screen reader: its caption and the page it shows.
    void nameTitleList();
    void buildPage(int page);

    QGroupBox *titleList_ = nullptr;
    QGroupBox *descriptionBox_ = nullptr;
    QLabel *description_ = nullptr;
    QAction *aboutCommand_ = nullptr;
    QVector<QLabel *> titles_;  // null for the titles of pages not built yet
    QVector<QLabel *> pageLinks_;
    AboutWindow *aboutWindow_ = nullptr;
    std::unique_ptr<AboutWindow> ownAboutWindow_;
    int page_ = 1;
    int keyboardIndex_ = -1;
    std::function<void(TestWindow *)> runModal_;
};

}  // namespace quizora
