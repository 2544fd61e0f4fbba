/*
 * Fills the table of callbacks through which the editor window reaches dialogs, the player, the
 * disk and the settings. One set answers at once and shows nothing; the other opens Qt dialogs,
 * starts the player as a detached process and keeps the recent files in QSettings. Both assign
 * every callback, so a caller may use one without testing for an empty function, and both write
 * through systemFileWriter(). The process id that startPlayer returns is what playerRunning later
 * takes.
 */
#include "editor/EditorServices.h"

#include "editor/WebExport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

#include <signal.h>

namespace editor {

EditorServices EditorServices::quiet()
{
    EditorServices s;
    s.chooseFileToOpen = [](QWidget *, const QString &) { return QString(); };
    s.chooseFileToSave = [](QWidget *, const QString &) { return QString(); };
    s.chooseWebPageToSave = [](QWidget *, const QString &) { return QString(); };
    s.tell = [](QWidget *, const QString &) {};
    s.askToSave = [](QWidget *, const QString &) { return SaveChoice::Discard; };
    s.confirm = [](QWidget *, const QString &) { return true; };
    // Fails without writing to the problem string, which keeps whatever the caller put there.
    s.startPlayer = [](const QString &, QString *) { return qint64(0); };
    s.playerRunning = [](qint64) { return false; };
    s.writeFile = systemFileWriter();
    s.loadRecent = [] { return QStringList(); };
    s.storeRecent = [](const QStringList &) {};
    return s;
}

EditorServices EditorServices::desktop()
{
    EditorServices s;
    const QString filter = QStringLiteral("Тесты (*.tst *.tsts);;Файлы тестов (*.tst);;Исходные тексты тестов (*.tsts);;Все файлы (*)");
    s.chooseFileToOpen = [filter](QWidget *parent, const QString &folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть тест"), folder, filter);
    };
    s.chooseFileToSave = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить тест"), suggested,
                                            QStringLiteral("Исходные тексты тестов (*.tsts);;Файлы тестов (*.tst)"));
    };
    // The namespace is spelled out because the bare name would find the member of this struct
    // first.
    s.chooseWebPageToSave = &editor::chooseWebPageToSave;
    s.tell = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kEditorTitle), text, QMessageBox::Ok, parent);
        // Plain text, since Qt would otherwise guess the format and could read angle brackets in a
        // message as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    s.askToSave = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kEditorTitle), text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        box.setDefaultButton(QMessageBox::Save);
        const int answer = box.exec();
        // Whatever is neither Save nor Discard counts as Cancel, so closing the box loses no
        // changes.
        return answer == QMessageBox::Save ? SaveChoice::Save : answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
    };
    s.confirm = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kEditorTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        return box.exec() == QMessageBox::Yes;
    };
    s.startPlayer = [](const QString &file, QString *problem) {
        // The player installed beside the editor, or the one in the build tree, or on PATH.
        const QString here = QCoreApplication::applicationDirPath();
        QString program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"), {here, here + QStringLiteral("/..")});
        // With the editor in /build/editor this looks for /build/mentrix12/mentrix12; a folder
        // list limits the search to those folders, and PATH is searched only by the call without
        // one.
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"), {here + QStringLiteral("/../mentrix12")});
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"));
        if (program.isEmpty()) {
            *problem = QStringLiteral("Плеер не найден: программы mentrix12 нет ни рядом с редактором, ни в PATH");
            return qint64(0);
        }
        // The player's chooser starts in its working folder, where the test lies.
        QProcess player;
        player.setProgram(program);
        player.setArguments({file});
        player.setWorkingDirectory(QFileInfo(file).absolutePath());
        qint64 pid = 0;
        // A zero id counts as a failure too, because 0 is how this callback reports one.
        if (!player.startDetached(&pid) || pid == 0) {
            // Qt names the failed call first ("execv: Доступ запрещён"): the reason alone.
            QString reason = player.errorString();
            // For "execv: Доступ запрещён" the colon is at 5, so the text from 6 on is kept and
            // trimmed. Without a colon the index is -1, and -1 + 1 keeps the whole text.
            reason = reason.mid(reason.lastIndexOf(QLatin1String(": ")) + 1).trimmed();
            if (!reason.isEmpty())
                reason[0] = reason[0].toLower();
            *problem = QStringLiteral("Плеер «%1» не запустился: %2").arg(program, reason);
            return qint64(0);
        }
        return pid;
    };
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but
    // belongs to another user. The id must not be 0, which would name the editor's own process
    // group and look like a running player.
    s.playerRunning = [](qint64 player) { return ::kill(pid_t(player), 0) == 0 || errno == EPERM; };
    s.writeFile = systemFileWriter();
    s.loadRecent = [] { return QSettings().value(QStringLiteral("recentFiles")).toStringList(); };
    s.storeRecent = [](const QStringList &files) { QSettings().setValue(QStringLiteral("recentFiles"), files); };
    return s;
}

}  // namespace editor
