/*
 * Runs the test chooser: a drive box, a folder list, a file list and a text box kept in step
 * around one state, drive_ and folder_. A change of drive ends in Dir1Change, as does an opened
 * folder, and there folder_ is set and both lists are refilled. Selecting a file hands its path to
 * ChooseFile, which remembers it for Command1Click to start. Troubles go to the user through Tell
 * and leave the folder shown as it was.
 */
#include "Form2.h"

#include "Look.h"
#include "Notices.h"
#include "Player.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

namespace mentrix {

namespace {

constexpr int kFolderRole = Qt::UserRole;  // the folder a folder-list item opens

// A root without a closing slash matches only itself or a path that goes on with a slash, so
// "/media/usb" holds "/media/usb/tests" but not "/media/usb2".
bool IsOnDrive(const QString &folder, const QString &root)
{
    if (root.endsWith(QLatin1Char('/')))
        return folder.startsWith(root);
    return folder == root || folder.startsWith(root + QLatin1Char('/'));
}

bool CanList(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

std::string NativePath(const QString &path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

Form2::Form2(Player &player) : PlayerWindow(player, "Form2", 5655, 4425)
{
    setWindowTitle(QStringLiteral("Выбор теста"));
    SetBackground(this, QColor(0x00, 0x00, 0xFF));

    dir1_ = new QListWidget(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setAccessibleName(QStringLiteral("Папки"));
    dir1_->setGeometry(TwipsRect(120, 120, 1695, 2565));
    dir1_->setTextElideMode(Qt::ElideLeft);  // the end of a long path says the most
    dir1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetFieldColour(dir1_, QColor(0xC0, 0xFF, 0xFF));

    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setAccessibleName(QStringLiteral("Диск"));
    drive1_->setGeometry(TwipsRect(120, 3000, 1695, 315));
    SetFieldColour(drive1_, QColor(0xFF, 0xFF, 0xC0));

    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setAccessibleName(QStringLiteral("Файлы тестов"));
    file1_->setGeometry(TwipsRect(2040, 120, 2055, 3015));
    SetFieldColour(file1_, QColor(0xC0, 0xFF, 0xC0));

    command1_ = new QPushButton(QStringLiteral("Начать тест"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(TwipsRect(4320, 240, 1215, 495));
    SetButtonColour(command1_, QColor(0xFF, 0xFF, 0x00));
    command2_ = new QPushButton(QStringLiteral("Отмена"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(TwipsRect(4320, 960, 1215, 495));
    SetButtonColour(command2_, QColor(0xFF, 0x80, 0x00));
    for (QPushButton *button : {command1_, command2_})
        button->setAutoDefault(false);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Описание теста"));
    text1_->setGeometry(TwipsRect(120, 3480, 5415, 855));
    text1_->setFont(PlayerFont(QStringLiteral("Times New Roman"), 11.25, true));
    text1_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    SetFieldColour(text1_, QColor(0x00, 0x00, 0x80));
    SetTextColour(text1_, QColor(0xFF, 0xFF, 0x00));
    text1_->setPlainText(ChooserNotice());

    // The three lists start in the working folder and its drive.
    const PlayerServices &services = player_.Services();
    // Without a Drives service the list stays empty, drive_ is -1 and the window works on folders
    // alone.
    drives_ = services.Drives ? services.Drives() : QList<DriveEntry>{};
    // A label that is empty or repeats the root adds nothing; otherwise root "/media/usb" with
    // label "DATA" reads "/media/usb [DATA]".
    for (const DriveEntry &drive : drives_)
        drive1_->addItem(drive.label.isEmpty() || drive.label == drive.root ? drive.root
                                                                            : drive.root + QStringLiteral(" [") + drive.label
                                                                                  + QLatin1Char(']'));
    // IsOnDrive and the root check in FillFolders compare paths as plain strings, so the path has
    // to be absolute and cleaned.
    const QString working =
        QDir::cleanPath(QDir(services.WorkingFolder ? services.WorkingFolder() : QDir::currentPath()).absolutePath());
    drive_ = DriveOf(working);
    // An index of -1, when no drive holds the folder, leaves the box with no entry selected.
    drive1_->setCurrentIndex(drive_);
    folder_ = working;
    if (drive_ >= 0)
        folderOnDrive_.insert(drives_[drive_].root, folder_);
    FillFolders();
    FillFiles();

    // Connected only after the lists are filled, so setting the first drive above does not run
    // Drive1Change.
    connect(drive1_, &QComboBox::currentIndexChanged, this, &Form2::Drive1Change);
    connect(dir1_, &QListWidget::itemActivated, this, &Form2::OpenFolderItem);
    // A click or an arrow key selects a file; the focus arriving in the list only marks one
    // as current, which chooses nothing.
    connect(file1_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!file1_->selectedItems().isEmpty())
            File1Click();
    });
    connect(command1_, &QPushButton::clicked, this, &Form2::Command1Click);
    connect(command2_, &QPushButton::clicked, this, &Form2::Command2Click);
}

// Roots "/" and "/media/usb" both hold "/media/usb/tests"; the longer one wins, giving index 1 if
// they come in that order. Equal roots keep the first, and -1 means that no drive holds the
// folder.
int Form2::DriveOf(const QString &folder) const
{
    // The drive whose root is the longest one that holds the folder.
    int best = -1;
    for (int i = 0; i < drives_.size(); ++i) {
        if (IsOnDrive(folder, drives_[i].root) && (best < 0 || drives_[i].root.size() > drives_[best].root.size()))
            best = i;
    }
    return best;
}

void Form2::Drive1Change()
{
    const int index = drive1_->currentIndex();
    if (index < 0 || index >= drives_.size() || index == drive_)
        return;
    const QString root = drives_[index].root;
    // Each drive reopens at the folder last shown on it, or at its root on the first visit; the
    // root also serves when the remembered folder can no longer be listed.
    QString folder = folderOnDrive_.value(root, root);
    if (!CanList(folder))
        folder = root;
    if (!CanList(folder)) {
        // A drive that is not ready: say so and stay where the lists were.
        const QSignalBlocker block(drive1_);
        drive1_->setCurrentIndex(drive_);
        player_.Tell(this, DriveNotReadyText(root), MessageKind::Problem);
        return;
    }
    // Set before Dir1Change, which files the folder under the root of drive_ and lets FillFolders
    // judge by it whether to offer "..".
    drive_ = index;
    Dir1Change(folder);
}

void Form2::Dir1Change(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    // Checked before folder_ changes, so a refused folder leaves folder_ and the file list as they
    // were.
    if (!CanList(clean)) {
        FillFolders();  // the folder may have gone: show what is there now
        player_.Tell(this, FolderNotReadableText(clean), MessageKind::Problem);
        return;
    }
    folder_ = clean;
    if (drive_ >= 0)
        folderOnDrive_.insert(drives_[drive_].root, folder_);
    FillFolders();
    FillFiles();
}

void Form2::FillFolders()
{
    dir1_->clear();
    // First the folder itself, then the way up, then its subfolders.
    auto *current = new QListWidgetItem(folder_, dir1_);
    // This item carries no kFolderRole, so activating it gives OpenFolderItem an empty path and
    // does nothing.
    current->setToolTip(folder_);
    // The way up ends at the root of the drive even where the file system goes on: on drive
    // "/media/usb" the folder "/media/usb" gets no "..".
    const bool atDriveRoot = drive_ >= 0 && QDir::cleanPath(drives_[drive_].root) == folder_;
    QDir dir(folder_);
    if (!atDriveRoot && !dir.isRoot()) {
        auto *up = new QListWidgetItem(QStringLiteral(".."), dir1_);
        up->setData(kFolderRole, QFileInfo(folder_).absolutePath());
    }
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString &name : subfolders) {
        auto *item = new QListWidgetItem(name, dir1_);
        item->setData(kFolderRole, dir.absoluteFilePath(name));
    }
    dir1_->setCurrentItem(current);
}

void Form2::FillFiles()
{
    const QSignalBlocker block(file1_);
    file1_->clear();
    // Every entry whose name matches *.tst in any case: FIFOs, devices and folders of that
    // name are listed too, and refused with a message when clicked.
    QDir dir(folder_);
    dir.setNameFilters({QStringLiteral("*.tst")});
    // System brings in the FIFOs and devices; Dirs, unlike AllDirs, leaves folders subject to the
    // name filter.
    const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    file1_->addItems(names);
}

void Form2::OpenFolderItem(QListWidgetItem *item)
{
    // The path is copied out first, since Dir1Change refills the list and thereby deletes item.
    const QString folder = item ? item->data(kFolderRole).toString() : QString();
    if (!folder.isEmpty())
        Dir1Change(folder);
}

void Form2::File1Click()
{
    const QList<QListWidgetItem *> selected = file1_->selectedItems();
    if (selected.isEmpty())
        return;
    const QListWidgetItem *item = selected.first();
    const std::string path = JoinFolderAndName(NativePath(folder_), NativePath(item->text()));
    // ChooseFile changes nothing when it fails, so the earlier choice and its heading in the box
    // stay in force, and Command1Click would start that file.
    if (const std::optional<FileError> error = player_.State().ChooseFile(path)) {
        player_.Tell(this, QString::fromStdString(error->Message()), MessageKind::Problem);
        return;
    }
    text1_->setPlainText(QString::fromStdString(player_.State().CurrentRecord().Text));
}

void Form2::Command1Click()
{
    FileError error;
    // StartTest reads the file again, so it can fail here even though the heading was shown. With
    // no file chosen the button does nothing.
    switch (player_.State().StartTest(&error)) {
    case ProgramState::Start::NothingChosen:
        return;
    case ProgramState::Start::Failed:
        player_.Tell(this, QString::fromStdString(error.Message()), MessageKind::Problem);
        return;
    case ProgramState::Start::Started:
        break;
    }
    player_.StartQuestions();
    close();
}

void Form2::Command2Click() { close(); }

}  // namespace mentrix
