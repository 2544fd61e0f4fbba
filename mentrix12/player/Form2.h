// The test chooser: the drive, folder and file lists, "Начать тест", "Отмена", and the
// heading of the file clicked last.
#pragma once

#include "PlayerWindow.h"
#include "Services.h"

#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace mentrix {

class Form2 : public PlayerWindow {
    Q_OBJECT
public:
    explicit Form2(Player &player);

    // The drive list changed: the folder list moves to that drive's current folder.
    void Drive1Change();
    // The folder list opened a folder: the file list shows its test files.
    void Dir1Change(const QString &folder);
    // A file in the file list was selected: its heading is read and shown.
    void File1Click();
    void Command1Click();  // "Начать тест"
    void Command2Click();  // "Отмена"

    // The folder the lists show.
    QString CurrentFolder() const { return folder_; }

    QListWidget *Dir1() const { return dir1_; }
    QComboBox *Drive1() const { return drive1_; }
    QListWidget *File1() const { return file1_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QPlainTextEdit *Text1() const { return text1_; }

private:
    int DriveOf(const QString &folder) const;
    void FillFolders();
    void FillFiles();
    void OpenFolderItem(QListWidgetItem *item);

    QListWidget *dir1_;
    QComboBox *drive1_;
    QListWidget *file1_;
    QPushButton *command1_;
    QPushButton *command2_;
    QPlainTextEdit *text1_;

    QList<DriveEntry> drives_;
    int drive_ = -1;                      // the drive of the folder shown
    QString folder_;                      // the folder shown, an absolute path
    QHash<QString, QString> folderOnDrive_;  // each drive's current folder, by root
};

}  // namespace mentrix
