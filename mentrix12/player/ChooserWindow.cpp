#include "player/ChooserWindow.h"

#include "common/Accessibility.h"
#include "tstfile/FileNames.h"
#include "player/Look.h"
#include "player/Notices.h"
#include "player/Player.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace mentrix {

namespace {

constexpr int kFolderRole = Qt::UserRole;        // the folder a folder-list item opens
constexpr int kNameBytesRole = Qt::UserRole + 1;  // the bytes of a file-list item's name

// Compares whole path components: with root "/mnt/usb", the folder "/mnt/usb/tests" is on the
// drive and "/mnt/usb2" is not. A root that already ends in a slash, such as "/", needs only the
// prefix test.
bool isOnDrive(const QString &folder, const QString &root)
{
    if (root.endsWith(QLatin1Char('/')))
        return folder.startsWith(root);
    return folder == root || folder.startsWith(root + QLatin1Char('/'));
}

bool canList(const std::string &folder)
{
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(folder.c_str(), R_OK | X_OK) == 0;
}

std::string nativePath(const QString &path) { return QFile::encodeName(path).toStdString(); }

bool isUtf8(const std::string &bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    return QString::fromUtf8(raw).toUtf8() == raw;
}

// A path as the lists show it: as it is when it is UTF-8, otherwise as readableName shows
// its parts.
QString shownPath(const std::string &path)
{
    return isUtf8(path) ? QString::fromStdString(path) : QString::fromStdString(readableName(path));
}

// A name of a folder's list: as the list shows it and the bytes it is.
struct ListedName {
    QString shown;
    std::string bytes;
};

// The names as a list shows them, in the order a person looks for them: by the text shown,
// whatever the case, and of two alike by their bytes.
template <typename Show>
QList<ListedName> inListOrder(const std::vector<std::string> &names, Show show)
{
    QList<ListedName> entries;
    for (const std::string &name : names)
        entries.append({show(name), name});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&collator](const ListedName &a, const ListedName &b) {
        const int order = collator.compare(a.shown, b.shown);
        return order != 0 ? order < 0 : a.bytes < b.bytes;
    });
    return entries;
}

// The folder that holds this one: "/" for a folder at the root.
std::string parentOf(const std::string &folder)
{
    const std::size_t slash = folder.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : folder.substr(0, slash);
}

}  // namespace

ChooserWindow::ChooserWindow(Player &player) : PlayerWindow(player, "Form2", 5655, 4425)
{
    look::setWindowColours(this, look::Window::PlayerChooser);
    setWindowTitle(QStringLiteral("Выбор теста"));
    setBackground(this, QColor(0x00, 0x00, 0xFF));
    buildControls();
    startInWorkingFolder();

    connect(driveList_, &QComboBox::currentIndexChanged, this, &ChooserWindow::driveChanged);
    connect(folderList_, &QListWidget::itemActivated, this, &ChooserWindow::folderActivated);
    // A click or an arrow key selects a file; the focus arriving in the list only marks one
    // as current, which chooses nothing.
    connect(fileList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fileList_->selectedItems().isEmpty())
            fileChosen();
    });
    connect(startButton_, &QPushButton::clicked, this, &ChooserWindow::startClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &ChooserWindow::cancelClicked);
}

void ChooserWindow::buildControls()
{
    folderList_ = new QListWidget(this);
    folderList_->setObjectName(QStringLiteral("Dir1"));
    folderList_->setAccessibleName(QStringLiteral("Папки"));
    folderList_->setGeometry(twipsRect(120, 120, 1695, 2565));
    folderList_->setTextElideMode(Qt::ElideLeft);  // the end of a long path says the most
    folderList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFieldColour(folderList_, QColor(0xC0, 0xFF, 0xFF));

    driveList_ = new QComboBox(this);
    driveList_->setObjectName(QStringLiteral("Drive1"));
    driveList_->setAccessibleName(QStringLiteral("Диск"));
    driveList_->setGeometry(twipsRect(120, 3000, 1695, 315));
    setFieldColour(driveList_, QColor(0xFF, 0xFF, 0xC0));

    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setAccessibleName(QStringLiteral("Файлы тестов"));
    fileList_->setGeometry(twipsRect(2040, 120, 2055, 3015));
    setFieldColour(fileList_, QColor(0xC0, 0xFF, 0xC0));

    // Entered with Tab, each list says which entry is current: the folder shown, the file
    // chosen or the first.
    a11y::readCurrentItemOnFocus(folderList_);
    a11y::readCurrentItemOnFocus(fileList_);

    startButton_ = addButton(this, "Command1", QStringLiteral("Начать тест"), twipsRect(4320, 240, 1215, 495));
    setButtonColour(startButton_, QColor(0xFF, 0xFF, 0x00));
    cancelButton_ = addButton(this, "Command2", QStringLiteral("Отмена"), twipsRect(4320, 960, 1215, 495));
    setButtonColour(cancelButton_, QColor(0xFF, 0x80, 0x00));

    headingBox_ = new QPlainTextEdit(this);
    headingBox_->setObjectName(QStringLiteral("Text1"));
    headingBox_->setAccessibleName(QStringLiteral("Заголовок теста"));
    headingBox_->setGeometry(twipsRect(120, 3480, 5415, 855));
    headingBox_->setFont(playerFont(QStringLiteral("Times New Roman"), 11.25, true));
    headingBox_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    setFieldColour(headingBox_, QColor(0x00, 0x00, 0x80));
    setTextColour(headingBox_, QColor(0xFF, 0xFF, 0x00));
    headingBox_->setPlainText(chooserNotice());
}

// The three lists start in the working folder and its drive.
void ChooserWindow::startInWorkingFolder()
{
    const PlayerServices &services = player_.services();
    drives_ = services.drives ? services.drives() : QList<DriveEntry>{};
    for (const DriveEntry &drive : drives_)
        driveList_->addItem(drive.label.isEmpty() || drive.label == drive.root ? drive.root
                                                                            : drive.root + QStringLiteral(" [") + drive.label
                                                                                  + QLatin1Char(']'));
    const QString working =
        QDir::cleanPath(QDir(services.workingFolder ? services.workingFolder() : QDir::currentPath()).absolutePath());
    drive_ = driveOf(working);
    driveList_->setCurrentIndex(drive_);
    folder_ = working;
    folderBytes_ = nativePath(working);
    if (drive_ >= 0)
        folderOnDrive_.insert(drives_[drive_].root, folderBytes_);
    fillFolders();
    fillFiles();
}

// With roots "/" and "/mnt/usb", the folder "/mnt/usb/tests" belongs to the second. Of equal roots
// the first wins, and -1 means that no root matches.
int ChooserWindow::driveOf(const QString &folder) const
{
    // The drive whose root is the longest one that holds the folder.
    int best = -1;
    for (int i = 0; i < drives_.size(); ++i) {
        if (isOnDrive(folder, drives_[i].root) && (best < 0 || drives_[i].root.size() > drives_[best].root.size()))
            best = i;
    }
    return best;
}

void ChooserWindow::driveChanged()
{
    const int index = driveList_->currentIndex();
    if (index < 0 || index >= drives_.size() || index == drive_)
        return;
    const QString root = drives_[index].root;
    std::string folder = folderOnDrive_.value(root, nativePath(root));
    if (!canList(folder))
        folder = nativePath(root);
    if (!canList(folder)) {
        // A drive that is not ready: say so and stay where the lists were.
        const QSignalBlocker block(driveList_);
        driveList_->setCurrentIndex(drive_);
        player_.tell(this, driveNotReadyText(root), MessageKind::Problem);
        return;
    }
    drive_ = index;
    enterFolder(folder);
}

void ChooserWindow::folderChosen(const QString &folder) { enterFolder(nativePath(QDir::cleanPath(folder))); }

void ChooserWindow::enterFolder(const std::string &folder)
{
    if (!canList(folder)) {
        fillFolders();  // the folder may have gone: show what is there now
        player_.tell(this, folderNotReadableText(shownPath(folder)), MessageKind::Problem);
        return;
    }
    folder_ = shownPath(folder);
    folderBytes_ = folder;
    if (drive_ >= 0)
        folderOnDrive_.insert(drives_[drive_].root, folderBytes_);
    fillFolders();
    fillFiles();
}

void ChooserWindow::fillFolders()
{
    folderList_->clear();
    // First the folder itself, then the way up, then its subfolders.
    auto *current = new QListWidgetItem(folder_, folderList_);
    current->setToolTip(folder_);
    const bool atDriveRoot = drive_ >= 0 && nativePath(QDir::cleanPath(drives_[drive_].root)) == folderBytes_;
    if (!atDriveRoot && folderBytes_ != "/") {
        auto *up = new QListWidgetItem(QStringLiteral(".."), folderList_);
        up->setData(kFolderRole, QByteArray::fromStdString(parentOf(folderBytes_)));
    }
    // Only what the system opens as a folder, by the bytes of their names, as the files are.
    for (const ListedName &entry : inListOrder(listSubfolders(folderBytes_).names, shownPath)) {
        auto *item = new QListWidgetItem(entry.shown, folderList_);
        item->setData(kFolderRole, QByteArray::fromStdString(joinFolderAndName(folderBytes_, entry.bytes)));
    }
    folderList_->setCurrentItem(current);
}

void ChooserWindow::fillFiles()
{
    const QSignalBlocker block(fileList_);
    fileList_->clear();
    // Every entry whose name matches *.tst in any case: FIFOs, devices and folders of that
    // name are listed too, and refused with a message when clicked. Names are taken as the
    // bytes they are, so that one in another encoding (an archive from Windows holds them
    // in Windows-1251) is listed readably and still opened.
    const auto shown = [](const std::string &name) { return QString::fromStdString(readableName(name)); };
    for (const ListedName &entry : inListOrder(listTestFiles(folderBytes_).names, shown)) {
        auto *item = new QListWidgetItem(entry.shown, fileList_);
        item->setData(kNameBytesRole, QByteArray::fromStdString(entry.bytes));
    }
}

void ChooserWindow::folderActivated(QListWidgetItem *item)
{
    const QByteArray folder = item ? item->data(kFolderRole).toByteArray() : QByteArray();
    if (!folder.isEmpty())
        enterFolder(folder.toStdString());
}

void ChooserWindow::fileChosen()
{
    const QList<QListWidgetItem *> selected = fileList_->selectedItems();
    if (selected.isEmpty())
        return;
    const QListWidgetItem *item = selected.first();
    const QByteArray name = item->data(kNameBytesRole).toByteArray();
    readHeading(joinFolderAndName(folderBytes_, name.toStdString()));
}

void ChooserWindow::choosePath(const QString &path, const QByteArray &nameBytes)
{
    const QFileInfo info(path);
    const QString folder = QDir::cleanPath(info.absolutePath());
    const QString name = info.fileName();
    const QByteArray bytes = nameBytes.isEmpty() ? QFile::encodeName(name) : nameBytes;
    if (nativePath(folder) != folderBytes_ && canList(nativePath(folder))) {
        const int drive = driveOf(folder);
        if (drive >= 0 && drive != drive_) {
            const QSignalBlocker block(driveList_);
            drive_ = drive;
            driveList_->setCurrentIndex(drive);
        }
        folderChosen(folder);
    }
    if (nativePath(folder) == folderBytes_) {
        // The item whose name has the same bytes.
        for (int row = 0; row < fileList_->count(); ++row) {
            QListWidgetItem *item = fileList_->item(row);
            if (item->data(kNameBytesRole).toByteArray() == bytes) {
                fileList_->setCurrentItem(item);  // selects it, and fileChosen follows
                fileList_->scrollToItem(item);
                return;
            }
        }
    }
    readHeading(joinFolderAndName(nativePath(folder), bytes.toStdString()));
}

void ChooserWindow::readHeading(const std::string &path)
{
    if (const std::optional<FileError> error = player_.state().chooseFile(path)) {
        player_.tell(this, QString::fromStdString(error->message()), MessageKind::Problem);
        return;
    }
    headingBox_->setPlainText(QString::fromStdString(player_.state().currentRecord().text));
}

void ChooserWindow::startClicked()
{
    FileError error;
    // With nothing chosen the click is ignored silently. A failure is told and leaves the window
    // open for another choice; only a started test goes on to the questions and closes it.
    switch (player_.state().startTest(&error)) {
    case PlayState::Start::NothingChosen:
        return;
    case PlayState::Start::Failed:
        player_.tell(this, QString::fromStdString(error.message()), MessageKind::Problem);
        return;
    case PlayState::Start::Started:
        break;
    }
    player_.startQuestions();
    close();
}

void ChooserWindow::cancelClicked() { close(); }

}  // namespace mentrix
