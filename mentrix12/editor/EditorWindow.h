// The editor's main window: the heading, the lists of questions and results, the editor of
// the selected one, the check's findings, the totals strip and the player's view of the
// question. Each of those is a panel of its own; the window lays them out, keeps the actions
// and carries the author's edits from the panels to the document and the document's changes
// back to the panels.
#pragma once

#include "editor/EditorCore.h"
#include "editor/EditorServices.h"
#include "editor/TestDocument.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;
class QWidget;

namespace editor {

class BackgroundCheck;
class DamageBar;
class DiskChangeBar;
class FindingsPanel;
class HeadingPanel;
class ListPanel;
class PreviewPanel;
class QuestionPanel;
class ResultPanel;
class TotalsStrip;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(EditorServices services, QWidget *parent = nullptr);
    ~EditorWindow() override;

    TestDocument &document() { return document_; }

    // Opens a file as «Открыть…» would, without the file dialog; false when it did not open.
    bool openFile(const QString &path);
    // The file named on the command line; rawName, the bytes of its name where they are not
    // UTF-8: the file of those bytes opens, shown readably, and is saved back under them.
    bool openGivenFile(const QString &path, const QByteArray &rawName);
    // «Новый тест», «Сохранить», «Сохранить как…», «Пройти тест». Each returns whether it
    // went through (not cancelled, nothing failed).
    bool newTest();
    bool save();
    bool saveAs();
    bool runTest();
    // Lets the author edit a damaged file that opened read-only.
    bool allowEditing();
    bool readOnly() const { return readOnly_; }
    // Looks whether another program has written, replaced or removed the open file since the
    // editor read or saved it, and says so in the bar. The file is watched, and looked at
    // whenever the window becomes active; this does the same at once.
    void checkDisk();

    // The findings currently shown; checks at once instead of after the pause; and does that
    // and redraws the preview, if it waits.
    const std::vector<Note> &notes() const { return notes_; }
    void checkNow();
    void updateNow();
    // After the pause the check runs on a thread of its own (BackgroundCheck); the findings
    // of a check that a later edit superseded are never shown.
    bool checkRunning() const;
    BackgroundCheck &backgroundCheck();
    // The pause after the last keystroke before the test is checked again.
    void setCheckDelay(int milliseconds);
    // Tests of more records than this are checked on the check's thread when they open.
    static constexpr std::size_t kCheckedAtOnce = 20000;

    // The record shown in the editing pane: a question, a result, or nothing (-1).
    int shownQuestion() const;
    int shownResult() const;
    void showQuestion(int question);
    void showResult(int result);

signals:
    // The findings, the notes beside the fields and the totals strip are up to date.
    void checked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildActions();
    void buildListActions();
    void buildMenus();
    void buildWidgets();
    void setTabOrderOfPanels();
    void giveWindowBackAfterDialogs();
    QWidget *buildLeftColumn();
    QWidget *buildMiddleColumn();
    void connectPanels();
    void connectDocument();

    bool maybeSave(const QString &why);
    bool saveTo(const QString &path);
    bool mayWriteOver(const QString &path);
    void watchFile();
    void reloadFromDisk();
    // native: the bytes of the path, which open the file (path shows them readably).
    void opened(const QString &path, OpenedTest opened, const std::string &native);
    bool openNative(const QString &path, const std::string &native);
    void addRecent(const QString &path);
    void fillRecentMenu();
    void updateTitle();
    void updateActions();
    void setEditable(bool editable);

    void reload();
    void rebuildLists();
    // The line of a record in its list: "N. text".
    QString questionLine(int question) const;
    QString resultLine(int result) const;
    void fillHeading();
    void fillShown();
    void updateCounters();
    void requestCheck();
    void checkInBackground();
    void showCheckRunning(bool running);
    // keys: findingKeys(notes), when the check's thread has worked them out.
    void showCheck(std::vector<Note> notes, const TotalsPicture &picture, std::optional<std::vector<std::uint64_t>> keys = std::nullopt);
    void checkOpenedTest();
    void requestPreview();
    void updatePreview();
    void markLists();
    void showNotes();
    void goTo(const Note &note);
    void refused(QWidget *field, char32_t character);

    EditorServices services_;
    TestDocument document_;
    std::unique_ptr<QuestionPreview> preview_;
    IncrementalCheck check_;
    // The folder of each player started on a built source, kept until that player ends.
    struct Play {
        std::unique_ptr<QTemporaryDir> folder;
        qint64 player = 0;
    };
    std::vector<Play> plays_;
    QTimer *playsTimer_;
    void forgetEndedPlays();
    bool readOnly_ = false;
    // The open file as the editor last read or wrote it, and a later state of it that the
    // author chose to write over («Оставить мой вариант»).
    DiskStamp diskStamp_;
    std::optional<DiskStamp> keptOver_;
    // The source opened holds comments that a save of the edited test drops; the author is
    // asked before the first such save.
    bool commentsToLose_ = false;
    QFileSystemWatcher *watcher_;
    std::vector<Note> notes_;
    QTimer *checkTimer_;
    BackgroundCheck *background_;
    QTimer *busyTimer_;
    QTimer *previewTimer_;

    QAction *newAction_, *openAction_, *saveAction_, *saveAsAction_, *runAction_, *quitAction_;
    QAction *webPageAction_;
    QAction *undoAction_, *redoAction_;
    QAction *addQuestionAction_, *insertQuestionAction_, *duplicateQuestionAction_, *removeQuestionAction_;
    QAction *questionUpAction_, *questionDownAction_;
    QAction *addResultAction_, *duplicateResultAction_, *removeResultAction_, *resultUpAction_, *resultDownAction_;
    QMenu *recentMenu_;

    DamageBar *damageBar_;
    DiskChangeBar *diskBar_;
    HeadingPanel *heading_;
    ListPanel *questionList_, *resultList_;
    QStackedWidget *pages_;
    QuestionPanel *question_;
    ResultPanel *result_;
    TotalsStrip *strip_;
    QLabel *totalsSummary_;
    FindingsPanel *findings_;
    PreviewPanel *previewPanel_;
};

}  // namespace editor
