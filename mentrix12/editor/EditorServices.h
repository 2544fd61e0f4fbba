// What the editor's window needs from the outside world: dialogs, messages, the player, the
// file writer and the recent files. The suites replace each of them.
#pragma once

#include "editor/EditorCore.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace editor {

// The program's name in titles and messages.
inline constexpr char kEditorTitle[] = "Редактор тестов Mentrix";

enum class SaveChoice { Save, Discard, Cancel };

// What the window needs from the outside world; tests replace each of them.
struct EditorServices {
    // A file to open (empty: cancelled), starting in the folder.
    std::function<QString(QWidget *parent, const QString &folder)> chooseFileToOpen;
    // Where to save (empty: cancelled), suggesting a path.
    std::function<QString(QWidget *parent, const QString &suggested)> chooseFileToSave;
    // Where to save a web page (empty: cancelled), suggesting a path.
    std::function<QString(QWidget *parent, const QString &suggested)> chooseWebPageToSave;
    // A message about something that went wrong.
    std::function<void(QWidget *parent, const QString &text)> tell;
    // Unsaved changes: save them, drop them, or stay.
    std::function<SaveChoice(QWidget *parent, const QString &text)> askToSave;
    // A yes-or-no question.
    std::function<bool(QWidget *parent, const QString &text)> confirm;
    // Starts the player on a test file: the started player's process id (any value but 0),
    // or 0 with the reason when it cannot.
    std::function<qint64(const QString &file, QString *problem)> startPlayer;
    // Whether the player of that process id still runs; its test file is kept till it ends.
    std::function<bool(qint64 player)> playerRunning;
    // Writes a whole file safely.
    FileWriter writeFile;
    // The recent files, most recent first.
    std::function<QStringList()> loadRecent;
    std::function<void(const QStringList &)> storeRecent;

    // The real ones: Qt's dialogs, the installed player, the system's files, QSettings.
    static EditorServices desktop();
    // Ones that ask and tell nothing: every file dialog cancelled, unsaved changes dropped,
    // every question answered yes, no player, no recent files; files written as the desktop's
    // are. For the screenshots, the benchmarks and the suites, which replace what they need.
    static EditorServices quiet();
};

}  // namespace editor
