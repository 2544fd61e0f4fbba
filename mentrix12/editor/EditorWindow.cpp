/*
 * Builds the main window and carries data both ways between its panels and the document. An edit
 * in a panel calls a setter of document_; the document's signals then refresh the list row, the
 * fields and the preview, and ask for a new check. Which record is shown is not stored: it follows
 * from the page on top of pages_ and the current row of the matching list, so both must be set
 * before the fields are filled. The check and the preview wait on timers, so that a burst of edits
 * leads to one run.
 */
#include "editor/EditorWindow.h"

#include "editor/BackgroundCheck.h"
#include "editor/DamageBar.h"
#include "editor/DiskChangeBar.h"
#include "editor/Fields.h"
#include "editor/FindingsPanel.h"
#include "editor/HeadingPanel.h"
#include "editor/ListPanel.h"
#include "editor/PanelLook.h"
#include "editor/PreviewPanel.h"
#include "editor/QuestionPanel.h"
#include "editor/ResultPanel.h"
#include "editor/TotalsStrip.h"
#include "common/WindowLook.h"
#include "editor/WebExport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace editor {


EditorWindow::EditorWindow(EditorServices services, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services)), preview_(std::make_unique<QuestionPreview>())
{
    setObjectName(QStringLiteral("EditorWindow"));
    look::setWindowColours(this, look::Window::Editor);
    giveWindowBackAfterDialogs();
    playsTimer_ = new QTimer(this);
    playsTimer_->setInterval(1000);
    connect(playsTimer_, &QTimer::timeout, this, &EditorWindow::forgetEndedPlays);
    checkTimer_ = new QTimer(this);
    // Starting a running QTimer begins its wait anew: started at 0, 100 and 200 ms, it fires once,
    // at 450 ms.
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(250);
    connect(checkTimer_, &QTimer::timeout, this, &EditorWindow::checkInBackground);
    background_ = new BackgroundCheck(this);
    // C++ fixes no order for evaluating these three arguments, so none of the three calls may rely
    // on another having run before it.
    connect(background_, &BackgroundCheck::finished, this,
            [this] { showCheck(background_->takeNotes(), background_->picture(), background_->takeKeys()); });
    // A check that takes longer than a frame shows that it runs.
    busyTimer_ = new QTimer(this);
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(16);
    connect(busyTimer_, &QTimer::timeout, this, [this] {
        // Asked again because the check may have ended during the 16 ms wait; the running sign
        // would then come up after its findings.
        if (background_->busy())
            showCheckRunning(true);
    });
    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(250);
    connect(previewTimer_, &QTimer::timeout, this, &EditorWindow::updatePreview);

    // The order matters: buildWidgets() hands the action pointers to the panels, and they have no
    // value before buildActions(). The connections need the finished panels, and reload() fills
    // the panels and updates the actions, so it follows them all.
    buildActions();
    buildMenus();
    buildWidgets();
    connectPanels();
    connectDocument();
    fillRecentMenu();
    reload();
    resize(1180, 760);
}

EditorWindow::~EditorWindow() = default;

// When a dialog closes, the window it came from takes the keyboard again. Not every window
// manager gives it back by itself; and a window that is not active leaves a screen reader
// without a window to read, silent until another dialog comes and goes.
void EditorWindow::giveWindowBackAfterDialogs()
{
    // A hidden window is left alone, and one that is active already needs no call.
    auto giveBack = [this] {
        if (isVisible() && !isActiveWindow())
            activateWindow();
    };
    auto wrap = [giveBack](auto &service) {
        // An empty service stays empty. Wrapped, it would look usable to a caller that tests it,
        // and then throw when called.
        if (!service)
            return;
        // The old function is copied into the new one before the assignment replaces it. The
        // generic parameters let one wrapper serve services of different signatures, but it needs
        // a return value to hold while the window is activated.
        service = [giveBack, inner = service](auto &&...arguments) {
            auto answer = inner(std::forward<decltype(arguments)>(arguments)...);
            giveBack();
            return answer;
        };
    };
    wrap(services_.chooseFileToOpen);
    wrap(services_.chooseFileToSave);
    wrap(services_.askToSave);
    wrap(services_.confirm);
    // Wrapped by hand because it returns void, which the general wrapper could not store in a
    // variable.
    if (services_.tell) {
        services_.tell = [giveBack, inner = services_.tell](QWidget *parent, const QString &text) {
            inner(parent, text);
            giveBack();
        };
    }
}

void EditorWindow::setCheckDelay(int milliseconds) { checkTimer_->setInterval(milliseconds); }

// --- building ---

void EditorWindow::buildWidgets()
{
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    damageBar_ = new DamageBar;
    connect(damageBar_, &DamageBar::allowEditingClicked, this, [this] { allowEditing(); });
    outer->addWidget(damageBar_);
    diskBar_ = new DiskChangeBar;
    connect(diskBar_, &DiskChangeBar::reloadClicked, this, &EditorWindow::reloadFromDisk);
    // The stamp is taken at the click, not when the bar appeared, so it covers what is on disk
    // when the author decides. Neither the document nor the file changes here.
    connect(diskBar_, &DiskChangeBar::keepClicked, this, [this] {
        keptOver_ = diskStampOf(document_.nativePath());
        diskBar_->setVisible(false);
    });
    outer->addWidget(diskBar_);
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &EditorWindow::checkDisk);
    // The folder is watched as well because Qt stops watching a file once it is removed or
    // renamed, and many programs save by putting a new file in place of the old one.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &EditorWindow::checkDisk);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    // The stretch gives the splitter all the height that the two bars above do not need.
    outer->addWidget(splitter, 1);
    splitter->addWidget(buildLeftColumn());
    splitter->addWidget(buildMiddleColumn());
    // Right: the question as the player shows it.
    previewPanel_ = new PreviewPanel(runAction_);
    splitter->addWidget(previewPanel_);
    // The stretch factors share out later changes of the window's width as 2:4:3. The sizes set
    // the start, and 300 + 440 + 440 makes the 1180 pixels that the constructor asks for.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 4);
    splitter->setStretchFactor(2, 3);
    splitter->setSizes({300, 440, 440});

    setCentralWidget(central);
    // Comes after the panels are in place, since Qt links the tab order only between widgets of
    // the same window.
    setTabOrderOfPanels();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setAccessibleName(QStringLiteral("Строка состояния"));
}

// The keyboard goes from a list and its buttons to the fields of its record, and then to the
// next list: the fields of a question come after the questions, those of a result after the
// results. The middle shows one record at a time; the hidden fields are passed over.
void EditorWindow::setTabOrderOfPanels()
{
    std::vector<QWidget *> order{heading_->field()};
    auto fieldsOf = [&order](QWidget *panel) {
        // The panel's own order of creation, which is that of its rows on screen.
        for (QWidget *w = panel->nextInFocusChain(); w != panel && panel->isAncestorOf(w); w = w->nextInFocusChain()) {
            // A widget with a focus proxy is passed over because it hands the focus on to another,
            // as the line edit inside a spin box does to the spin box.
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                order.push_back(w);
        }
    };
    auto add = [&order](const std::vector<QWidget *> &widgets) { order.insert(order.end(), widgets.begin(), widgets.end()); };
    add(questionList_->controls());
    fieldsOf(question_);
    add(resultList_->controls());
    fieldsOf(result_);
    // Linked only when the whole order is known, because setTabOrder() rearranges the very chain
    // that fieldsOf() walks. Three widgets A, B, C give the pairs A-B and B-C.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The heading and the two lists.
QWidget *EditorWindow::buildLeftColumn()
{
    auto *left = new QWidget;
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    heading_ = new HeadingPanel(this);
    heading_->addTo(column);
    // The list gets a function that makes the line of a row, not the lines themselves. The actions
    // go in as pointers, so updateActions() has only the actions to switch.
    questionList_ = new ListPanel({QStringLiteral("В&опросы:"), QStringLiteral("questionList"), QStringLiteral("Вопросы"), true},
                                  {{QStringLiteral("addQuestion"), QStringLiteral("Добавить"), QStringLiteral("Добавить вопрос в конец"), addQuestionAction_, 0, 0},
                                   {QStringLiteral("insertQuestion"), QStringLiteral("Вставить"), QStringLiteral("Вставить вопрос перед выбранным"), insertQuestionAction_, 0, 1},
                                   {QStringLiteral("duplicateQuestion"), QStringLiteral("Дублировать"), QStringLiteral("Дублировать выбранный вопрос"), duplicateQuestionAction_, 0, 2},
                                   {QStringLiteral("removeQuestion"), QStringLiteral("Удалить"), QStringLiteral("Удалить выбранный вопрос"), removeQuestionAction_, 1, 0},
                                   {QStringLiteral("moveQuestionUp"), QStringLiteral("Выше"), QStringLiteral("Переместить вопрос выше"), questionUpAction_, 1, 1},
                                   {QStringLiteral("moveQuestionDown"), QStringLiteral("Ниже"), QStringLiteral("Переместить вопрос ниже"), questionDownAction_, 1, 2}},
                                  [this](int row) { return questionLine(row); }, {}, this);
    questionList_->addTo(column, 3);
    // The second function gives each row its colour from TotalsStrip, so this list needs no
    // colours of its own.
    resultList_ = new ListPanel({QStringLiteral("Рез&ультаты:"), QStringLiteral("resultList"), QStringLiteral("Результаты"), true},
                                {{QStringLiteral("addResult"), QStringLiteral("Добавить"), QStringLiteral("Добавить результат"), addResultAction_, 0, 0},
                                 {QStringLiteral("duplicateResult"), QStringLiteral("Дублировать"), QStringLiteral("Дублировать выбранный результат"), duplicateResultAction_, 0, 1},
                                 {QStringLiteral("removeResult"), QStringLiteral("Удалить"), QStringLiteral("Удалить выбранный результат"), removeResultAction_, 0, 2},
                                 {QStringLiteral("moveResultUp"), QStringLiteral("Выше"), QStringLiteral("Переместить результат выше"), resultUpAction_, 1, 1},
                                 {QStringLiteral("moveResultDown"), QStringLiteral("Ниже"), QStringLiteral("Переместить результат ниже"), resultDownAction_, 1, 2}},
                                [this](int row) { return resultLine(row); }, [](int row) { return QVariant(TotalsStrip::resultColour(row)); }, this);
    resultList_->addTo(column, 2);
    // A record with a finding shows its sign: the worst of its findings.
    for (ListPanel *list : {questionList_, resultList_})
        list->setMarkDecorations(style()->standardIcon(QStyle::SP_MessageBoxWarning), style()->standardIcon(QStyle::SP_MessageBoxCritical));
    return left;
}

// The selected question or result, the totals and the findings.
QWidget *EditorWindow::buildMiddleColumn()
{
    auto *middle = new QWidget;
    auto *column = new QVBoxLayout(middle);
    column->setContentsMargins(0, 0, 0, 0);
    // The order of the addWidget() calls below fixes the page numbers: 0 for nothing, 1 for the
    // question, 2 for the result. The shown... and show... methods use these numbers directly, so
    // a page put in between must change them too.
    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    auto *nothing = new QLabel(QStringLiteral("Выберите вопрос или результат в списке слева или добавьте новый."));
    nothing->setObjectName(QStringLiteral("nothingSelected"));
    nothing->setAlignment(Qt::AlignCenter);
    nothing->setWordWrap(true);
    pages_->addWidget(nothing);
    question_ = new QuestionPanel;
    pages_->addWidget(question_);
    result_ = new ResultPanel;
    pages_->addWidget(result_);
    column->addWidget(pages_, 3);

    auto *totals = new QGroupBox(QStringLiteral("Суммы баллов и результаты"));
    totals->setObjectName(QStringLiteral("totalsBox"));
    auto *totalsLayout = new QVBoxLayout(totals);
    strip_ = new TotalsStrip;
    strip_->setObjectName(QStringLiteral("totalsStrip"));
    strip_->setAccessibleName(QStringLiteral("Полоса сумм баллов"));
    totalsSummary_ = new QLabel;
    totalsSummary_->setObjectName(QStringLiteral("totalsSummary"));
    makeInformative(totalsSummary_, QStringLiteral("Суммы баллов словами"));
    totalsSummary_->setTextFormat(Qt::PlainText);
    totalsSummary_->setWordWrap(true);
    totalsLayout->addWidget(strip_);
    totalsLayout->addWidget(totalsSummary_);
    column->addWidget(totals);

    findings_ = new FindingsPanel(this);
    findings_->addTo(column, 2);
    return middle;
}

// The author's edits go to the document; a choice in a list or the strip shows its record.
void EditorWindow::connectPanels()
{
    connect(heading_, &HeadingPanel::edited, this, [this](const std::string &text) { document_.setHeading(text); });
    // The record is looked up when the signal arrives, not when it is connected, so an edit goes
    // to the one in the pane at that moment. With no question shown the index is -1 and the edit
    // is dropped rather than passed to the document. The handlers below follow the same rule.
    connect(question_, &QuestionPanel::textEdited, this, [this](const std::string &text) {
        if (shownQuestion() >= 0)
            document_.setQuestionText(shownQuestion(), text);
    });
    connect(question_, &QuestionPanel::answerCountEdited, this, [this](int count) {
        if (shownQuestion() >= 0)
            document_.setAnswerCount(shownQuestion(), count);
    });
    connect(question_, &QuestionPanel::answerEdited, this, [this](int answer, const std::string &text) {
        if (shownQuestion() >= 0)
            document_.setAnswerText(shownQuestion(), answer, text);
    });
    connect(question_, &QuestionPanel::scoreEdited, this, [this](int answer, int score) {
        if (shownQuestion() >= 0)
            document_.setScore(shownQuestion(), answer, score);
    });
    connect(result_, &ResultPanel::rangeEdited, this, [this](int from, int to) {
        if (shownResult() >= 0)
            document_.setResultRange(shownResult(), from, to);
    });
    connect(result_, &ResultPanel::textEdited, this, [this](const std::string &text) {
        if (shownResult() >= 0)
            document_.setResultText(shownResult(), text);
    });
    // Watches the heading's field and those that the two panels list in fields(); a field added to
    // a panel is covered only if fields() returns it.
    auto *undoKeys = new UndoKeysToWindow(this);
    undoKeys->watch(heading_->field());
    for (QWidget *field : question_->fields())
        undoKeys->watch(field);
    for (QWidget *field : result_->fields())
        undoKeys->watch(field);
    connect(heading_, &HeadingPanel::refused, this, &EditorWindow::refused);
    connect(question_, &QuestionPanel::refused, this, &EditorWindow::refused);
    connect(result_, &ResultPanel::refused, this, &EditorWindow::refused);

    connect(questionList_, &ListPanel::rowChosen, this, &EditorWindow::showQuestion);
    connect(resultList_, &ListPanel::rowChosen, this, &EditorWindow::showResult);
    // A click on the row that is current already in the other list still switches to it.
    connect(questionList_, &ListPanel::rowPressed, this, &EditorWindow::showQuestion);
    connect(resultList_, &ListPanel::rowPressed, this, &EditorWindow::showResult);
    connect(strip_, &TotalsStrip::partClicked, this, [this](int result, int) {
        // Without this test showResult() would clamp a negative number to 0 and jump to the first
        // result.
        if (result >= 0)
            showResult(result);
    });
    connect(findings_, &FindingsPanel::noteChosen, this, [this](int index) {
        // One comparison covers both ends: -1 becomes a huge unsigned number and fails it like an
        // index past the last note.
        if (std::size_t(index) < notes_.size())
            goTo(notes_[std::size_t(index)]);
    });
}

void EditorWindow::connectDocument()
{
    QUndoStack *stack = document_.undoStack();
    connect(stack, &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(&document_, &TestDocument::pathChanged, this, &EditorWindow::updateTitle);
    connect(&document_, &TestDocument::contentReset, this, &EditorWindow::reload);
    // Handles a change inside one record, where the number of records stays the same, so one row
    // is refreshed and not the whole list.
    connect(&document_, &TestDocument::recordChanged, this, [this](TestDocument::Part part, int index) {
        switch (part) {
        case TestDocument::Part::Header:
            fillHeading();
            requestPreview();
            break;
        case TestDocument::Part::Question:
            questionList_->rowChanged(index);
            // An edit can reach a question that is not in the pane; then its row is all that needs
            // refreshing, and the fields and the preview stay as they are.
            if (index == shownQuestion()) {
                fillShown();
                requestPreview();
            }
            break;
        case TestDocument::Part::Result:
            resultList_->rowChanged(index);
            if (index == shownResult())
                fillShown();
            break;
        }
        requestCheck();
    });
    // Handles records added, removed or moved. The select index is the record to show afterwards,
    // and a negative one leads to the first.
    connect(&document_, &TestDocument::structureChanged, this, [this](TestDocument::Part part, int select) {
        fillHeading();
        // The lists need their new length before a row is chosen, or the row of a record just
        // added would not exist yet.
        rebuildLists();
        if (part == TestDocument::Part::Question)
            showQuestion(std::max(select, 0));
        else
            showResult(std::max(select, 0));
        requestCheck();
    });
}

// --- the document on screen ---

void EditorWindow::reload()
{
    findings_->startAfresh();
    fillHeading();
    rebuildLists();
    // With no questions this falls through to the first result, and with no results either to the
    // page that says nothing is selected.
    showQuestion(0);
    updateTitle();
    checkOpenedTest();
    // Drawn now, without the pause of the request that showQuestion() may just have made.
    updatePreview();
}

// The lists take the number of records; their rows are made when shown. An insertion, a
// removal or a move numbers the rows after it anew, so all of them are asked for again
// (those on screen, that is).
void EditorWindow::rebuildLists()
{
    // The new length goes first, so that the rows asked for again are those the document has now.
    questionList_->resize(int(document_.content().questions.size()));
    questionList_->rowsChanged(0, -1);
    resultList_->resize(int(document_.content().results.size()));
    resultList_->rowsChanged(0, -1);
}

QString EditorWindow::questionLine(int question) const
{
    const auto &questions = document_.content().questions;
    // A list can still ask for a row that the document has already lost, until rebuildLists()
    // shortens it; such a row is empty.
    if (question < 0 || std::size_t(question) >= questions.size())
        return {};
    const Record &r = questions[std::size_t(question)];
    // Index 2 is shown as "3. ". The record's text is put in last, so a "%1" typed by the author
    // stays as it is and is not taken for a placeholder.
    return QStringLiteral("%1. %2").arg(question + 1).arg(listLine(r.text, QStringLiteral("(пустой вопрос)")));
}

QString EditorWindow::resultLine(int result) const
{
    const auto &results = document_.content().results;
    if (result < 0 || std::size_t(result) >= results.size())
        return {};
    const Record &r = results[std::size_t(result)];
    // Both ends belong to the range: from 5 to 5 still covers one total, while from 10 to 4 covers
    // none. The range and the text below go into a single arg() call, which does not search the
    // inserted text for placeholders.
    const QString range = rangeTo(r) < rangeFrom(r) ? QStringLiteral("пустой диапазон")
                                                   : QStringLiteral("от %1 до %2").arg(rangeFrom(r)).arg(rangeTo(r));
    return QStringLiteral("%1. %2: %3").arg(result + 1).arg(range, listLine(resultTextOf(r), QStringLiteral("(без текста)")));
}

void EditorWindow::fillHeading() { heading_->showHeading(document_.content().header); }

int EditorWindow::shownQuestion() const
{
    const int row = questionList_->currentRow();
    // The page is tested as well as the row because a list keeps its current row while the other
    // list's record is shown. The row is held against the document, whose records may already be
    // fewer than the list's rows.
    return pages_->currentIndex() == 1 && row >= 0 && row < int(document_.content().questions.size()) ? row : -1;
}

int EditorWindow::shownResult() const
{
    const int row = resultList_->currentRow();
    return pages_->currentIndex() == 2 && row >= 0 && row < int(document_.content().results.size()) ? row : -1;
}

void EditorWindow::showQuestion(int question)
{
    const int count = int(document_.content().questions.size());
    if (count == 0) {
        // This cannot go round in circles: showResult() comes back here only when there are
        // questions.
        showResult(0);
        return;
    }
    // Clamping lets callers pass an index that has just gone out of range: with 3 questions left,
    // 3 becomes 2 and -1 becomes 0.
    questionList_->setCurrentRow(std::clamp(question, 0, count - 1));
    resultList_->clearSelection();
    // The row and the page are both set by now, as fillShown() and updateActions() find the record
    // through them.
    pages_->setCurrentIndex(1);
    fillShown();
    updateActions();
    requestPreview();
}

void EditorWindow::showResult(int result)
{
    const int count = int(document_.content().results.size());
    if (count == 0) {
        // With neither questions nor results both lists lose their current row and the empty page
        // comes up. The preview is asked for here too, since the question it showed may be gone.
        if (document_.content().questions.empty()) {
            questionList_->setCurrentRow(-1);
            resultList_->setCurrentRow(-1);
            pages_->setCurrentIndex(0);
            updateActions();
            requestPreview();
        } else {
            // With no results to show the pane returns to the question it had; a current row of -1
            // is clamped to the first.
            showQuestion(questionList_->currentRow());
        }
        return;
    }
    resultList_->setCurrentRow(std::clamp(result, 0, count - 1));
    questionList_->clearSelection();
    pages_->setCurrentIndex(2);
    fillShown();
    updateActions();
}

void EditorWindow::fillShown()
{
    const TestContent &content = document_.content();
    // At most one of the two is shown, since each needs its own page on top. With the empty page
    // neither panel is filled, but the notes are still brought up to date.
    if (const int question = shownQuestion(); question >= 0)
        question_->showQuestion(content.questions[std::size_t(question)], question, int(content.questions.size()));
    else if (const int result = shownResult(); result >= 0)
        result_->showResult(content.results[std::size_t(result)], result, int(content.results.size()));
    updateCounters();
    showNotes();
}

void EditorWindow::updateCounters()
{
    if (const int q = shownQuestion(); q >= 0)
        question_->showBytes(document_.content().questions[std::size_t(q)]);
    if (const int r = shownResult(); r >= 0)
        result_->showBytes(document_.content().results[std::size_t(r)]);
}

void EditorWindow::refused(QWidget *field, char32_t character)
{
    const QString message = refusalMessage(character);
    statusBar()->showMessage(message, 8000);
    // Said where it was typed, too: under the text cursor of the field that refused it. A tip
    // that appears under the mouse pointer is gone at once (the pointer leaves the field for
    // it), so where the pointer rests it stands above the line instead.
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // A field that reports no valid cursor rectangle gets a one-pixel mark at its bottom left
    // corner, so the tip still has a place.
    const QRect line = cursor.isValid() ? cursor : QRect(field->rect().bottomLeft(), QSize(1, 1));
    QPoint at = field->mapToGlobal(line.bottomLeft());
    const QFontMetrics metrics(QToolTip::font());
    // The tip's place as Qt puts it, a little below and right of the point, with its frame.
    const QSize tip(metrics.horizontalAdvance(message) + 12, metrics.height() + 12);
    const QPoint offset(2, 16);
    // This rectangle only foretells where Qt will put the tip and is never given to Qt; what
    // counts is whether the pointer would lie in it.
    QRect shown(at + offset, tip);
    // Moved back onto the screen as Qt moves it.
    const QScreen *screen = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at) : field->screen();
    const QRect area = screen->geometry();
    // On a screen 1920 wide, a tip of 200 with its left edge at 1852 would end at 2051, so it
    // moves to 1852 - 4 - 200 = 1648.
    if (shown.right() > area.right())
        shown.moveLeft(shown.left() - 4 - shown.width());
    if (shown.left() < area.left())
        shown.moveLeft(area.left() + 2);
    if (shown.bottom() > area.bottom())
        shown.moveTop(shown.top() - 24 - shown.height());
    // Four pixels of margin are added around the tip. The new point makes up for Qt's own shift of
    // 16: with the line's top at 500 and a tip 28 high it is 500 - 48 = 452, so the tip begins at
    // 468 and ends 4 pixels above the line.
    if (shown.adjusted(-4, -4, 4, 4).contains(QCursor::pos()))
        at = field->mapToGlobal(line.topLeft()) - QPoint(0, tip.height() + offset.y() + 4);
    QToolTip::showText(at, message, field, QRect(), 8000);
}

// Works everything out afresh from the read-only flag, the shown record and the record counts, so
// it has to run after a change to any of them.
void EditorWindow::updateActions()
{
    const bool editable = !readOnly_;
    const int q = shownQuestion(), r = shownResult();
    const int questions = int(document_.content().questions.size()), results = int(document_.content().results.size());
    addQuestionAction_->setEnabled(editable);
    insertQuestionAction_->setEnabled(editable);
    duplicateQuestionAction_->setEnabled(editable && q >= 0);
    removeQuestionAction_->setEnabled(editable && q >= 0);
    questionUpAction_->setEnabled(editable && q > 0);
    // The last record cannot go down: with 3 questions and index 2 shown, 2 + 1 < 3 is false. The
    // test for -1 is needed here, as -1 + 1 would pass; for moving up, q > 0 already rules it out.
    questionDownAction_->setEnabled(editable && q >= 0 && q + 1 < questions);
    addResultAction_->setEnabled(editable);
    duplicateResultAction_->setEnabled(editable && r >= 0);
    removeResultAction_->setEnabled(editable && r >= 0);
    resultUpAction_->setEnabled(editable && r > 0);
    resultDownAction_->setEnabled(editable && r >= 0 && r + 1 < results);
    // Alt+Up and Alt+Down move whichever is shown.
    questionUpAction_->setShortcut(r >= 0 ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key_Up));
    // Only one pair of actions holds the keys at a time, because Qt treats a shortcut shared by
    // two enabled actions as ambiguous and triggers neither. With nothing shown the question pair
    // holds them, but is disabled.
    questionDownAction_->setShortcut(r >= 0 ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key_Down));
    resultUpAction_->setShortcut(r >= 0 ? QKeySequence(Qt::ALT | Qt::Key_Up) : QKeySequence());
    resultDownAction_->setShortcut(r >= 0 ? QKeySequence(Qt::ALT | Qt::Key_Down) : QKeySequence());
}

void EditorWindow::setEditable(bool editable)
{
    // Set first, since updateActions() below reads this flag to decide which actions are enabled.
    readOnly_ = !editable;
    heading_->setEditable(editable);
    question_->setEditable(editable);
    result_->setEditable(editable);
    undoAction_->setVisible(editable);
    redoAction_->setVisible(editable);
    document_.undoStack()->setActive(editable);
    updateActions();
    fillShown();
    updateTitle();
}

}  // namespace editor
