// The editor window's check: run after a pause on its own thread (or at once when asked),
// its findings drawn in the panels, the lists and the strip, a click on one leading to its
// field, and the preview of the shown question.
#include "editor/EditorWindow.h"

#include "editor/BackgroundCheck.h"
#include "editor/Fields.h"
#include "editor/FindingsPanel.h"
#include "editor/HeadingPanel.h"
#include "editor/ListPanel.h"
#include "editor/PanelLook.h"
#include "editor/PreviewPanel.h"
#include "editor/QuestionPanel.h"
#include "editor/ResultPanel.h"
#include "editor/TotalsStrip.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTimer>

namespace editor {

void EditorWindow::requestCheck() { checkTimer_->start(); }
void EditorWindow::requestPreview() { previewTimer_->start(); }

void EditorWindow::updateNow()
{
    checkNow();
    if (previewTimer_->isActive())
        updatePreview();
}

void EditorWindow::checkNow()
{
    checkTimer_->stop();
    background_->cancel();
    const TestContent &content = document_.content();
    try {
        std::vector<Note> notes = check_.diagnose(content);
        showCheck(std::move(notes), check_.totals(content));
    } catch (const std::bad_alloc &) {
        // The test stays as it is; the check says it could not run and tries again after the
        // next edit.
        check_.forget();
        showCheck({outOfMemoryNote()}, strip_->picture());
    }
}

// A test opened or begun is checked at once, so that its findings are there with it; a large
// one on the check's thread, the panels saying meanwhile that the check runs.
void EditorWindow::checkOpenedTest()
{
    const TestContent &content = document_.content();
    if (content.recordCount() <= kCheckedAtOnce) {
        checkNow();
        return;
    }
    checkTimer_->stop();
    background_->dispose(std::exchange(notes_, {}));
    findings_->showChecking();
    markLists();
    strip_->setPicture(TotalsPicture{});
    setLabelText(totalsSummary_, QStringLiteral("Суммы баллов появятся, когда закончится проверка теста."));
    showNotes();
    checkInBackground();
}

void EditorWindow::checkInBackground()
{
    background_->request(document_.content());
    busyTimer_->start();
}

bool EditorWindow::checkRunning() const { return background_->busy(); }

// The findings and the strip wear the busy cursor while a check that outlasts a frame runs.
void EditorWindow::showCheckRunning(bool running)
{
    for (QWidget *shown : {static_cast<QWidget *>(strip_), static_cast<QWidget *>(findChild<QListWidget *>(QStringLiteral("diagnostics")))}) {
        if (!shown)
            continue;
        if (running)
            shown->setCursor(Qt::BusyCursor);
        else
            shown->unsetCursor();
    }
}

BackgroundCheck &EditorWindow::backgroundCheck() { return *background_; }

void EditorWindow::showCheck(std::vector<Note> notes, const TotalsPicture &picture, std::optional<std::vector<std::uint64_t>> keys)
{
    busyTimer_->stop();
    showCheckRunning(false);
    if (!(picture == strip_->picture())) {
        strip_->setPicture(picture);
        setLabelText(totalsSummary_, strip_->summary());
    }
    background_->dispose(std::exchange(notes_, std::move(notes)));
    findings_->showNotes(notes_, style()->standardIcon(QStyle::SP_MessageBoxCritical), style()->standardIcon(QStyle::SP_MessageBoxWarning),
                         std::move(keys));
    markLists();
    showNotes();
    emit checked();
}

// The lists mark the records that have findings (1 warning, 2 error: the worst). Only the
// rows whose mark changes are redrawn: a long list is not redrawn for every keystroke.
void EditorWindow::markLists()
{
    std::vector<std::uint8_t> questionMarks(std::size_t(questionList_->count()), 0), resultMarks(std::size_t(resultList_->count()), 0);
    for (const Note &note : notes_) {
        std::vector<std::uint8_t> *marks = note.part == NotePart::Question ? &questionMarks : note.part == NotePart::Result ? &resultMarks : nullptr;
        if (!marks || note.index < 0 || std::size_t(note.index) >= marks->size())
            continue;
        std::uint8_t &mark = (*marks)[std::size_t(note.index)];
        mark = std::max<std::uint8_t>(mark, note.severity == NoteSeverity::Error ? 2 : 1);
    }
    questionList_->setMarks(questionMarks);
    resultList_->setMarks(resultMarks);
}

void EditorWindow::showNotes()
{
    // One pass over the findings picks those of the three panels: a test may have millions.
    std::vector<Note> heading, question, result;
    const int q = shownQuestion(), r = shownResult();
    for (const Note &note : notes_) {
        if (note.part == NotePart::Header)
            heading.push_back(note);
        else if (note.part == NotePart::Question && note.index == q)
            question.push_back(note);
        else if (note.part == NotePart::Result && note.index == r)
            result.push_back(note);
    }
    heading_->showNotes(heading);
    question_->showNotes(question, q);
    result_->showNotes(result, r);
}

void EditorWindow::goTo(const Note &note)
{
    switch (note.part) {
    case NotePart::Test:
        // The totals' findings: the strip, on the first stretch no result or two take.
        if (strip_->selectFirstProblem())
            strip_->setFocus();
        return;
    case NotePart::Header:
        heading_->field()->setFocus();
        return;
    case NotePart::Question:
        showQuestion(note.index);
        question_->focusOn(note.field, note.answer);
        return;
    case NotePart::Result:
        showResult(note.index);
        result_->focusOn(note.field);
        return;
    }
}

void EditorWindow::updatePreview()
{
    previewTimer_->stop();
    const TestContent &content = document_.content();
    const int q = shownQuestion() >= 0 ? shownQuestion() : content.questions.empty() ? -1 : 0;
    if (q < 0) {
        previewPanel_->showNothing(QStringLiteral("В тесте нет вопросов."));
        return;
    }
    QString title;
    const QImage image = preview_->render(content.header.text, content.questions[std::size_t(q)], &title);
    previewPanel_->showWindow(title, image);
}

}  // namespace editor
