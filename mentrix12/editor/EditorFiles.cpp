// The window's file actions: new, open, save, run in the player, the recent files and the
// title that names the file.
#include "editor/EditorWindow.h"

#include "editor/DamageBar.h"
#include "editor/DiskChangeBar.h"
#include "editor/HeadingPanel.h"
#include "editor/Fields.h"
#include "editor/PanelLook.h"
#include "common/ProgramCommandLine.h"
#include "tstfile/FileNames.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <new>

namespace editor {

namespace {

// While a large file is read or written, the status bar says so and the pointer is busy; both
// are taken back by end() or at the end of the scope.
class BusyNotice {
public:
    BusyNotice(QStatusBar *bar, bool large, QString message) : bar_(bar), active_(large), message_(std::move(message))
    {
        if (!active_)
            return;
        bar_->showMessage(message_);
        bar_->repaint();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    BusyNotice(const BusyNotice &) = delete;
    BusyNotice &operator=(const BusyNotice &) = delete;
    ~BusyNotice() { end(); }
    void end()
    {
        if (!active_)
            return;
        active_ = false;
        QGuiApplication::restoreOverrideCursor();
        if (bar_->currentMessage() == message_)
            bar_->clearMessage();
    }

private:
    QStatusBar *bar_;
    bool active_;
    QString message_;
};

constexpr int kRecentFiles = 8;

}  // namespace

// --- files ---

void EditorWindow::updateTitle()
{
    const QString name = document_.path().isEmpty() ? QStringLiteral("Новый тест") : shownFileName(document_.path());
    setWindowTitle(QStringLiteral("%1[*]%2 — %3")
                       .arg(name, readOnly_ ? QStringLiteral(" (только чтение)") : QString(), QString::fromUtf8(kEditorTitle)));
    setWindowModified(document_.modified());
}

bool EditorWindow::maybeSave(const QString &why)
{
    if (!document_.modified())
        return true;
    const QString test = document_.path().isEmpty() ? QStringLiteral("В новом тесте")
                                                    : QStringLiteral("В тесте «%1»").arg(shownFileName(document_.path()));
    switch (services_.askToSave(this, QStringLiteral("%1 есть несохранённые изменения. %2").arg(test, why))) {
    case SaveChoice::Save: return save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

bool EditorWindow::newTest()
{
    if (!maybeSave(QStringLiteral("Сохранить их, прежде чем начать новый тест?")))
        return false;
    damageBar_->setVisible(false);
    document_.reset();
    commentsToLose_ = false;
    watchFile();
    setEditable(true);
    statusBar()->clearMessage();
    heading_->field()->setFocus();
    return true;
}

bool EditorWindow::openFile(const QString &path)
{
    // The file the system resolves the path to: "link/../t.tsts" lies beside the link's target.
    const QString file = commandline::resolvedPath(path);
    return openNative(file, file.toStdString());
}

bool EditorWindow::openNative(const QString &file, const std::string &native)
{
    // Taken before the file is read: a change made while it is read shows as a change.
    const DiskStamp stamp = diskStampOf(native);
    // A large file takes a moment to read.
    BusyNotice reading(statusBar(), stamp.size > std::int64_t(kCheckedAtOnce * 800),  // records of 800 bytes
                       QStringLiteral("Открывается «%1»…").arg(shownFileName(file)));
    try {
        OpenOutcome outcome = openTestFile(native);
        if (!outcome.opened) {
            reading.end();
            services_.tell(this, uiText(outcome.problem));
            return false;
        }
        opened(file, std::move(outcome.test), native);
    } catch (const std::bad_alloc &) {
        reading.end();
        // What was read so far is freed again; the test that was open stays as it was.
        services_.tell(this, QStringLiteral("Не хватает памяти, чтобы открыть «%1». Открытый в редакторе тест остался прежним.")
                                 .arg(shownFileName(file)));
        return false;
    }
    diskStamp_ = stamp;
    watchFile();
    return true;
}

// A name that is not UTF-8 opens by its bytes; the window shows it readably, and a save
// writes back to those bytes.
bool EditorWindow::openGivenFile(const QString &path, const QByteArray &rawName)
{
    if (rawName.isEmpty())
        return openFile(path);
    const QString resolved = commandline::resolvedPath(path);
    const std::string native = mentrix::joinFolderAndName(std::string(mentrix::folderPart(resolved.toStdString())), rawName.toStdString());
    return openNative(QString::fromStdString(mentrix::readableName(native)), native);
}

// Watches the open file, and its folder, which tells when a file of that name comes back
// after it was removed or replaced.
void EditorWindow::watchFile()
{
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    keptOver_.reset();
    diskBar_->setVisible(false);
    const QString path = document_.path();
    if (path.isEmpty())
        return;
    watcher_->addPath(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        watcher_->addPath(path);
}

void EditorWindow::checkDisk()
{
    const QString path = document_.path();
    if (path.isEmpty())
        return;
    // A file replaced by a rename is a new one, which the watcher does not know yet.
    if (!watcher_->files().contains(path) && QFileInfo::exists(path))
        watcher_->addPath(path);
    const DiskStamp now = diskStampOf(document_.nativePath());
    if (now == diskStamp_ || (keptOver_ && now == *keptOver_)) {
        if (now == diskStamp_)
            diskBar_->setVisible(false);
        return;
    }
    if (now.exists)
        diskBar_->showChanged();
    else
        diskBar_->showRemoved();
}

void EditorWindow::reloadFromDisk()
{
    const QString path = document_.path();
    if (document_.modified()
        && !services_.confirm(this, QStringLiteral("Загрузить «%1» заново с диска? Несохранённые правки в редакторе пропадут.")
                                        .arg(shownFileName(path))))
        return;
    openNative(path, document_.nativePath());
}

// Before the open file is written over: when another program has written, replaced or
// removed it since the editor read or saved it, the author decides.
bool EditorWindow::mayWriteOver(const QString &path)
{
    if (path != document_.path() || !diskStamp_.exists)
        return true;
    const DiskStamp now = diskStampOf(document_.nativePath());
    if (now == diskStamp_ || (keptOver_ && now == *keptOver_))
        return true;
    const QString name = shownFileName(path);
    const QString question =
        now.exists ? QStringLiteral("Файл «%1» изменён другой программой после того, как редактор его прочитал. "
                                    "Записать поверх него Ваш вариант? То, что записала другая программа, пропадёт.")
                         .arg(name)
                   : QStringLiteral("Файл «%1» удалён или переименован другой программой. Записать тест снова под этим именем?").arg(name);
    if (services_.confirm(this, question))
        return true;
    statusBar()->showMessage(QStringLiteral("Тест не сохранён: файл на диске остался, как его оставила другая программа"), 5000);
    return false;
}

void EditorWindow::opened(const QString &path, OpenedTest opened, const std::string &native)
{
    const std::vector<std::string> damage = opened.damage;
    const bool damaged = opened.damaged;
    commentsToLose_ = opened.kind == FileKind::Source && sourceHasComments(opened.bytes);
    document_.load(path, std::move(opened), native);
    damageBar_->showDamage(damage, damaged);
    setEditable(!damaged);
    // A path that does not hold the file's bytes would open another file later.
    if (native == path.toStdString())
        addRecent(path);
    statusBar()->showMessage(QStringLiteral("Открыт «%1»").arg(shownFileName(path)), 5000);
}

bool EditorWindow::allowEditing()
{
    if (!readOnly_)
        return true;
    if (!services_.confirm(this, QStringLiteral("Повреждённые записи открыты пустыми и будут так и сохранены. Разрешить правку этого файла?")))
        return false;
    damageBar_->hideAllowEditing();
    setEditable(true);
    return true;
}

bool EditorWindow::save()
{
    if (document_.path().isEmpty())
        return saveAs();
    return saveTo(document_.path());
}

bool EditorWindow::saveAs()
{
    QString suggested = document_.path();
    if (suggested.isEmpty())
        suggested = QDir(QDir::homePath()).filePath(QStringLiteral("тест.tsts"));
    const QString path = services_.chooseFileToSave(this, suggested);
    if (path.isEmpty())
        return false;
    return saveTo(commandline::resolvedPath(path));
}

bool EditorWindow::saveTo(const QString &path)
{
    if (!mayWriteOver(path))
        return false;
    if (commentsToLose_ && document_.modified() && kindOfPath(path) == FileKind::Source
        && !services_.confirm(this, QStringLiteral("В исходном тексте «%1» есть комментарии (строки, которые начинаются с #). "
                                                   "Редактор их не хранит, и в сохранённом файле их не будет. Сохранить тест без них?")
                                        .arg(shownFileName(document_.path())))) {
        statusBar()->showMessage(QStringLiteral("Тест не сохранён: комментарии остались в файле на диске"), 5000);
        return false;
    }
    if (writeProtected(document_.nativePathOf(path))
        && !services_.confirm(this, QStringLiteral("Файл «%1» защищён от записи. Всё равно заменить его?").arg(shownFileName(path))))
        return false;
    std::string problem;
    std::string notice;
    bool saved = false;
    // An unchanged test is written back byte for byte, its comments with it.
    const bool dropsComments = document_.modified() && kindOfPath(path) == FileKind::Source;
    {
        // A large test takes a moment to write.
        const BusyNotice writing(statusBar(), document_.content().recordCount() > kCheckedAtOnce,
                                 QStringLiteral("Сохранение в «%1»…").arg(shownFileName(path)));
        try {
            saved = document_.save(path, services_.writeFile, &problem, &notice);
        } catch (const std::bad_alloc &) {
            problem = "не хватает памяти";
        }
    }
    if (!saved) {
        services_.tell(this, QStringLiteral("Не удалось сохранить «%1»: %2. Файл на диске остался прежним, правки — в редакторе.")
                                 .arg(shownFileName(path), uiText(problem)));
        return false;
    }
    diskStamp_ = diskStampOf(document_.nativePath());
    if (dropsComments)
        commentsToLose_ = false;
    watchFile();
    if (document_.nativePath() == path.toStdString())
        addRecent(path);
    updateTitle();
    statusBar()->showMessage(QStringLiteral("Сохранено в «%1»").arg(shownFileName(path)), 5000);
    // The owner of the old file may no longer be able to read the new one: the author is told.
    if (!notice.empty())
        services_.tell(this, QStringLiteral("Тест сохранён в «%1», но %2.").arg(shownFileName(path), uiText(notice)));
    return true;
}

bool EditorWindow::runTest()
{
    if (document_.modified() || document_.path().isEmpty()) {
        if (!services_.confirm(this, QStringLiteral("Плеер открывает тест из сохранённого файла. Сохранить тест сейчас?")) || !save())
            return false;
    }
    QString file = document_.path();
    if (document_.kind() == FileKind::Source) {
        // The player reads test files: the source is built into one beside the program's
        // own temporary files, and the author's folder gets nothing new.
        std::string bytes, problem;
        if (!document_.bytes(FileKind::TestFile, bytes, &problem)) {
            services_.tell(this, QStringLiteral("Тест нельзя пройти: %1.").arg(uiText(problem)));
            return false;
        }
        // A folder of its own for each play: a second one leaves the first player's file.
        auto folder = std::make_unique<QTemporaryDir>();
        file = QDir(folder->path()).filePath(QFileInfo(document_.path()).completeBaseName() + QStringLiteral(".tst"));
        if (!folder->isValid() || !services_.writeFile(file.toStdString(), bytes, &problem, nullptr)) {
            services_.tell(this, QStringLiteral("Тест нельзя пройти: не удалось записать временный файл теста (%1).").arg(uiText(problem)));
            return false;
        }
        QString why;
        const qint64 player = services_.startPlayer(file, &why);
        if (!player) {
            services_.tell(this, QStringLiteral("%1.").arg(why));
            return false;
        }
        plays_.push_back({std::move(folder), player});
        playsTimer_->start();
    } else {
        QString problem;
        if (!services_.startPlayer(file, &problem)) {
            services_.tell(this, QStringLiteral("%1.").arg(problem));
            return false;
        }
    }
    statusBar()->showMessage(QStringLiteral("Плеер запущен: «%1»").arg(shownFileName(file)), 5000);
    return true;
}

void EditorWindow::forgetEndedPlays()
{
    std::erase_if(plays_, [this](const Play &play) { return services_.playerRunning && !services_.playerRunning(play.player); });
    if (plays_.empty())
        playsTimer_->stop();
}

void EditorWindow::addRecent(const QString &path)
{
    QStringList files = services_.loadRecent ? services_.loadRecent() : QStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    if (services_.storeRecent)
        services_.storeRecent(files);
    fillRecentMenu();
}

void EditorWindow::fillRecentMenu()
{
    recentMenu_->clear();
    // The stored list may hold more than its cap (written by hand, or by another version).
    const QStringList files = services_.loadRecent ? services_.loadRecent().mid(0, kRecentFiles) : QStringList();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction *action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shownFileName(path).replace(QLatin1Char('&'), QLatin1String("&&"))));
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        // A tip takes what looks like markup as markup: the path goes in escaped.
        action->setToolTip(QStringLiteral("<qt>%1</qt>").arg(shownPath(path).toHtmlEscaped()));
        action->setStatusTip(shownPath(path));
        connect(action, &QAction::triggered, this, [this, path] {
            if (!maybeSave(QStringLiteral("Сохранить их, прежде чем открыть другой тест?")) || openFile(path))
                return;
            // A file that is gone leaves the list; one that failed otherwise may come back.
            if (!QFileInfo::exists(path) && services_.loadRecent && services_.storeRecent) {
                QStringList files = services_.loadRecent();
                files.removeAll(path);
                services_.storeRecent(files);
                fillRecentMenu();
            }
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void EditorWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        checkDisk();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave(QStringLiteral("Сохранить их перед выходом?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace editor
