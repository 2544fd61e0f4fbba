/*
 * Supplies the player's outside services: desktop() fills a PlayerServices with small functions
 * that call the two builders here or Qt directly. Showing a message builds a box and blocks until
 * the user closes it. The drive list is gathered anew on each call, from the volumes mounted at
 * that moment.
 */
#include "player/Services.h"

#include "player/Look.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QStorageInfo>
#include <QTime>

#include <algorithm>

namespace mentrix {

std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text, MessageKind kind)
{
    auto box = std::make_unique<QMessageBox>(kind == MessageKind::Total ? QMessageBox::NoIcon : QMessageBox::Warning,
                                             QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setTextFormat(Qt::PlainText);  // file names and texts are shown as they are
    box->setFont(dialogFont());
    if (kind == MessageKind::Total) {
        // A screen reader drops a label whose text it finds in the box's title ("1" in
        // "Mentrix 12"): the total is read in words, and shown as it is.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(QStringLiteral("Сумма баллов: %1").arg(text.trimmed()));
    }
    return box;
}

QList<DriveEntry> mountedDrives(const QString &workingFolder)
{
    const QSet<QByteArray> pseudo = {"proc",   "sysfs",    "devpts",      "devtmpfs",  "cgroup",    "cgroup2",
                                     "debugfs", "tracefs", "securityfs",  "pstore",    "bpf",       "configfs",
                                     "fusectl", "mqueue",  "hugetlbfs",   "autofs",    "binfmt_misc", "efivarfs",
                                     "nsfs",    "rpc_pipefs", "squashfs", "overlay"};
    const QString workingRoot = QStorageInfo(workingFolder).rootPath();
    // The root goes in before the scan and is marked as seen, so it is offered even if the scan
    // yields nothing, and its own volume is not listed twice.
    QList<DriveEntry> drives{{QStringLiteral("/"), QString()}};
    QList<DriveEntry> others;
    QSet<QString> seen{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid() || !volume.isReady() || seen.contains(root))
            continue;
        // Both tests are needed: a squashfs image on /dev/loop0 has a device path but is left out
        // by its type. A tmpfs has no such path, so it is offered only when the working folder
        // lies on it.
        const bool onDevice = volume.device().startsWith("/dev/") && !pseudo.contains(volume.fileSystemType());
        if (!onDevice && root != workingRoot)
            continue;
        seen.insert(root);
        others.push_back({root, volume.name()});
    }
    // Sorting by root path makes the order independent of the one in which the system reports its
    // mounts.
    std::sort(others.begin(), others.end(), [](const DriveEntry &a, const DriveEntry &b) { return a.root < b.root; });
    drives += others;
    return drives;
}

PlayerServices PlayerServices::desktop()
{
    PlayerServices services;
    services.showMessage = [](QWidget *parent, const QString &text, MessageKind kind) {
        // The box is a temporary, destroyed once exec() has returned.
        makeMessageBox(parent, text, kind)->exec();
    };
    services.clockMinute = [] { return QTime::currentTime().minute(); };
    services.workingFolder = [] { return QDir::currentPath(); };
    services.drives = [] { return mountedDrives(QDir::currentPath()); };
    services.quit = [] { QCoreApplication::quit(); };
    return services;
}

}  // namespace mentrix
