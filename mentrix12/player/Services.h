// What the player's windows need from the outside world, behind small functions that tests
// replace: the message box, the minute of the clock, the drive list, the working folder and
// the end of the program.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace mentrix {

// The title of every message box.
inline constexpr char kApplicationTitle[] = "Mentrix 12";

enum class MessageKind {
    Total,    // the running total: no icon
    Problem,  // a file or folder that cannot be used: a warning
};

struct DriveEntry {
    QString root;   // the folder the drive starts at, "/" first
    QString label;  // shown beside the root, may be empty
};

struct PlayerServices {
    // Shows a modal message box with an OK button and waits until it is closed.
    std::function<void(QWidget *parent, const QString &text, MessageKind kind)> showMessage;
    // The minute of the system clock, 0 to 59.
    std::function<int()> clockMinute;
    // The drives the chooser offers.
    std::function<QList<DriveEntry>()> drives;
    // The folder the chooser starts in.
    std::function<QString()> workingFolder;
    // Ends the program.
    std::function<void()> quit;

    // The real ones: QMessageBox, the system clock, the mounted volumes, the process's
    // current folder, QCoreApplication::quit.
    static PlayerServices desktop();
};

// The message box the desktop shows: the text as plain text, the application title, one OK
// button, no icon for a total and a warning icon for a problem.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text, MessageKind kind);

// The mounted volumes worth offering: the root first, then the volumes on real devices and
// the one that holds the working folder; no pseudo file systems.
QList<DriveEntry> mountedDrives(const QString &workingFolder);

}  // namespace mentrix
