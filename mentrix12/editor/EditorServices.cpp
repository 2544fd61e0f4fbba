#include "EditorServices.h"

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

EditorServices EditorServices::desktop()
{
    EditorServices s;
    const QString filter = QStringLiteral("Тесты (*.tst *.tsts);;Файлы тестов (*.tst);;Исходные тексты тестов (*.tsts);;Все файлы (*)");
    s.ChooseFileToOpen = [filter](QWidget *parent, const QString &folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть тест"), folder, filter);
    };
    s.ChooseFileToSave = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить тест"), suggested,
                                            QStringLiteral("Исходные тексты тестов (*.tsts);;Файлы тестов (*.tst)"));
    };
    s.Tell = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kEditorTitle), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    s.AskToSave = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kEditorTitle), text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        box.setDefaultButton(QMessageBox::Save);
        const int answer = box.exec();
        return answer == QMessageBox::Save ? SaveChoice::Save : answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
    };
    s.Confirm = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kEditorTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        return box.exec() == QMessageBox::Yes;
    };
    s.StartPlayer = [](const QString &file, QString *problem) {
        // The player installed beside the editor, or the one in the build tree, or on PATH.
        const QString here = QCoreApplication::applicationDirPath();
        QString program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"), {here, here + QStringLiteral("/..")});
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"), {here + QStringLiteral("/../mentrix12")});
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"));
        if (program.isEmpty()) {
            *problem = QStringLiteral("плеер mentrix12 не найден");
            return qint64(0);
        }
        // The player's chooser starts in its working folder, where the test lies.
        qint64 player = 0;
        if (!QProcess::startDetached(program, {file}, QFileInfo(file).absolutePath(), &player) || player == 0) {
            *problem = QStringLiteral("не удалось запустить плеер «%1»").arg(program);
            return qint64(0);
        }
        return player;
    };
    s.PlayerRunning = [](qint64 player) { return ::kill(pid_t(player), 0) == 0 || errno == EPERM; };
    s.WriteFile = systemFileWriter();
    s.LoadRecent = [] { return QSettings().value(QStringLiteral("recentFiles")).toStringList(); };
    s.StoreRecent = [](const QStringList &files) { QSettings().setValue(QStringLiteral("recentFiles"), files); };
    return s;
}

}  // namespace editor
