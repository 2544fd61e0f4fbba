// The test chooser: the drive, folder and file lists, "Начать тест", "Отмена", and the
// heading of the file clicked last.
#pragma once

#include "player/PlayerWindow.h"
#include "player/Services.h"

#include <QHash>
#include <QList>
#include <QString>

#include <string>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace mentrix {

class ChooserWindow : public PlayerWindow {
    Q_OBJECT
public:
    explicit ChooserWindow(Player &player);

    // The drive list changed: the folder list moves to that drive's current folder.
    void driveChanged();
    // The folder list opened a folder: the file list shows its test files.
    void folderChosen(const QString &folder);
    // A file in the file list was selected: its heading is read and shown.
    void fileChosen();
    void startClicked();   // "Начать тест"
    void cancelClicked();  // "Отмена"

    // Chooses a file by its path, as a click on it in the file list would: the lists move to
    // its folder and drive, the file is selected and its heading shown, or its problem told.
    // A file the list cannot show (gone, or in a folder that cannot be opened) is still tried,
    // so that what is wrong with it is said. nameBytes, when given, are the bytes of the
    // file's name, which the path cannot hold when they are not UTF-8.
    void choosePath(const QString &path, const QByteArray &nameBytes = {});

    // The folder the lists show, as they show it.
    QString currentFolder() const { return folder_; }

    QListWidget *folderList() const { return folderList_; }
    QComboBox *driveList() const { return driveList_; }
    QListWidget *fileList() const { return fileList_; }
    QPushButton *startButton() const { return startButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPlainTextEdit *headingBox() const { return headingBox_; }

private:
    void buildControls();
    void startInWorkingFolder();
    int driveOf(const QString &folder) const;
    void fillFolders();
    void fillFiles();
    void folderActivated(QListWidgetItem *item);
    // Moves the lists to the folder, given by the bytes of its path.
    void enterFolder(const std::string &folder);
    // Reads the file's heading into the box, or tells what is wrong with it.
    void readHeading(const std::string &path);

    QListWidget *folderList_;
    QComboBox *driveList_;
    QListWidget *fileList_;
    QPushButton *startButton_;
    QPushButton *cancelButton_;
    QPlainTextEdit *headingBox_;

    QList<DriveEntry> drives_;
    int drive_ = -1;                      // the drive of the folder shown
    QString folder_;                      // the folder shown, an absolute path, readably
    std::string folderBytes_;             // the same by its bytes, which open it
    QHash<QString, std::string> folderOnDrive_;  // each drive's current folder, by root
};

}  // namespace mentrix
