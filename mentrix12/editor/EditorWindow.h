// The editor's main window: the heading, the lists of questions and results, the editor of
// the selected one, the check's findings, the totals strip and the player's view of the
// question.
#pragma once

#include "EditorCore.h"
#include "TestDocument.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QWidget;

namespace editor {

class TextBox;
class TextLine;
class TotalsStrip;

enum class SaveChoice { Save, Discard, Cancel };

// What the window needs from the outside world; tests replace each of them.
struct EditorServices {
    // A file to open (empty: cancelled), starting in the folder.
    std::function<QString(QWidget *parent, const QString &folder)> ChooseFileToOpen;
    // Where to save (empty: cancelled), suggesting a path.
    std::function<QString(QWidget *parent, const QString &suggested)> ChooseFileToSave;
    // A message about something that went wrong.
    std::function<void(QWidget *parent, const QString &text)> Tell;
    // Unsaved changes: save them, drop them, or stay.
    std::function<SaveChoice(QWidget *parent, const QString &text)> AskToSave;
    // A yes-or-no question.
    std::function<bool(QWidget *parent, const QString &text)> Confirm;
    // Starts the player on a test file; false with the reason when it cannot.
    std::function<bool(const QString &file, QString *problem)> StartPlayer;
    // Writes a whole file safely.
    FileWriter WriteFile;
    // Where to save a web page (empty: cancelled), suggesting a path.
    std::function<QString(QWidget *parent, const QString &suggested)> ChooseWebPageToSave;
    // The recent files, most recent first.
    std::function<QStringList()> LoadRecent;
    std::function<void(const QStringList &)> StoreRecent;

    // The real ones: Qt's dialogs, the installed player, the system's files, QSettings.
    static EditorServices desktop();
};

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(EditorServices services, QWidget *parent = nullptr);
    ~EditorWindow() override;

    TestDocument &document() { return document_; }

    // Opens a file as «Открыть…» would, without the file dialog; false when it did not open.
    bool openFile(const QString &path);
    // «Новый тест», «Сохранить», «Сохранить как…», «Пройти тест». Each returns whether it
    // went through (not cancelled, nothing failed).
    bool newTest();
    bool save();
    bool saveAs();
    bool runTest();
    // Lets the author edit a damaged file that opened read-only.
    bool allowEditing();
    bool readOnly() const { return readOnly_; }

    // The findings currently shown; checks at once instead of after the pause; and does that
    // and redraws the preview, if it waits.
    const std::vector<Note> &notes() const { return notes_; }
    void checkNow();
    void updateNow();
    // The pause after the last keystroke before the test is checked again.
    void setCheckDelay(int milliseconds);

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

private:
    void buildActions();
    void buildWidgets();
    void connectDocument();
    QPushButton *button(const QString &name, const QString &caption, const QString &accessible, QAction *action);

    bool maybeSave(const QString &why);
    bool saveTo(const QString &path);
    void opened(const QString &path, OpenedTest opened);
    void addRecent(const QString &path);
    void fillRecentMenu();
    void updateTitle();
    void updateActions();
    void setEditable(bool editable);

    void reload();
    // Gives the list one item for each of count records, each filled by update.
    void rebuildList(QListWidget *list, int count, void (EditorWindow::*update)(int));
    void rebuildLists();
    void updateQuestionItem(int question);
    void updateResultItem(int result);
    void fillHeading();
    void fillShown();
    void updateCounters();
    void requestCheck();
    void requestPreview();
    void updatePreview();
    void showNotes();
    void goTo(const Note &note);
    void refused(char32_t character);

    EditorServices services_;
    TestDocument document_;
    std::unique_ptr<QuestionPreview> preview_;
    IncrementalCheck check_;
    std::unique_ptr<QTemporaryDir> playFolder_;
    bool readOnly_ = false;
    bool filling_ = false;  // the fields are being set from the document, not by the author
    std::vector<Note> notes_;
    QTimer *checkTimer_;
    QTimer *previewTimer_;

    QAction *newAction_, *openAction_, *saveAction_, *saveAsAction_, *runAction_, *quitAction_;
    QAction *webPageAction_;
    QAction *undoAction_, *redoAction_;
    QAction *addQuestionAction_, *insertQuestionAction_, *duplicateQuestionAction_, *removeQuestionAction_;
    QAction *questionUpAction_, *questionDownAction_;
    QAction *addResultAction_, *duplicateResultAction_, *removeResultAction_, *resultUpAction_, *resultDownAction_;
    QMenu *recentMenu_;

    QWidget *damageBar_;
    QLabel *damageText_;
    QPushButton *allowEditing_;
    TextLine *heading_;
    QLabel *headingBytes_, *headingNote_;
    QListWidget *questionList_, *resultList_;
    QStackedWidget *pages_;
    QLabel *questionTitle_;
    TextBox *questionText_;
    QLabel *questionBytes_, *questionNote_;
    QSpinBox *answerCount_;
    std::array<QLabel *, 4> answerLabels_{};
    std::array<TextLine *, 4> answers_{};
    std::array<QSpinBox *, 4> scores_{};
    std::array<QLabel *, 4> answerNotes_{};
    QLabel *resultTitle_;
    QSpinBox *resultFrom_, *resultTo_;
    TextBox *resultText_;
    QLabel *resultBytes_, *resultNote_;
    TotalsStrip *strip_;
    QLabel *totalsSummary_;
    QListWidget *diagnostics_;
    QLabel *previewTitle_, *previewImage_;
};

}  // namespace editor
