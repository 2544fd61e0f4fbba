// The window's file actions: new, open, save, run in the player, the recent files and the
// title that names the file.
#include "editor/EditorWindow.h"

#include "editor/DamageBar.h"
#include "editor/HeadingPanel.h"
#include "editor/Fields.h"
#include "editor/PanelLook.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QUndoStack>

namespace editor {

namespace {

constexpr int kRecentFiles = 8;

}  // namespace

// --- files ---

void EditorWindow::updateTitle()
{
    const QString name = document_.path().isEmpty() ? QStringLiteral("Новый тест") : QFileInfo(document_.path()).fileName();
    setWindowTitle(QStringLiteral("%1[*]%2 — %3")
                       .arg(name, readOnly_ ? QStringLiteral(" (только чтение)") : QString(), QString::fromUtf8(kEditorTitle)));
    setWindowModified(document_.modified());
}

bool EditorWindow::maybeSave(const QString &why)
{
    if (!document_.modified())
        return true;
    const QString test = document_.path().isEmpty() ? QStringLiteral("В новом тесте")
                                                    : QStringLiteral("В тесте «%1»").arg(QFileInfo(document_.path()).fileName());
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
    setEditable(true);
    statusBar()->clearMessage();
    heading_->field()->setFocus();
    return true;
}

bool EditorWindow::openFile(const QString &path)
{
    OpenOutcome outcome = openTestFile(QFileInfo(path).absoluteFilePath().toStdString());
    if (!outcome.opened) {
        services_.tell(this, uiText(outcome.problem));
        return false;
    }
    opened(QFileInfo(path).absoluteFilePath(), std::move(outcome.test));
    return true;
}

void EditorWindow::opened(const QString &path, OpenedTest opened)
{
    const std::vector<std::string> damage = opened.damage;
    const bool damaged = opened.damaged;
    document_.load(path, std::move(opened));
    damageBar_->showDamage(damage, damaged);
    setEditable(!damaged);
    addRecent(path);
    statusBar()->showMessage(QStringLiteral("Открыт «%1»").arg(QFileInfo(path).fileName()), 5000);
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
    return saveTo(QFileInfo(path).absoluteFilePath());
}

bool EditorWindow::saveTo(const QString &path)
{
    std::string problem;
    if (!document_.save(path, services_.writeFile, &problem)) {
        services_.tell(this, QStringLiteral("Не удалось сохранить «%1»: %2. Файл на диске остался прежним, правки — в редакторе.")
                                 .arg(QFileInfo(path).fileName(), uiText(problem)));
        return false;
    }
    addRecent(path);
    updateTitle();
    statusBar()->showMessage(QStringLiteral("Сохранено в «%1»").arg(QFileInfo(path).fileName()), 5000);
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
        playFolder_ = std::make_unique<QTemporaryDir>();
        file = QDir(playFolder_->path()).filePath(QFileInfo(document_.path()).completeBaseName() + QStringLiteral(".tst"));
        if (!playFolder_->isValid() || !services_.writeFile(file.toStdString(), bytes, &problem)) {
            services_.tell(this, QStringLiteral("Тест нельзя пройти: не удалось записать временный файл теста (%1).").arg(uiText(problem)));
            return false;
        }
    }
    QString problem;
    if (!services_.startPlayer(file, &problem)) {
        services_.tell(this, QStringLiteral("%1.").arg(problem));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Плеер запущен: «%1»").arg(QFileInfo(file).fileName()), 5000);
    return true;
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
    const QStringList files = services_.loadRecent ? services_.loadRecent() : QStringList();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction *action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QLatin1String("&&"))));
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        // A tip takes what looks like markup as markup: the path goes in escaped.
        action->setToolTip(QStringLiteral("<qt>%1</qt>").arg(path.toHtmlEscaped()));
        action->setStatusTip(path);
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

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave(QStringLiteral("Сохранить их перед выходом?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace editor
