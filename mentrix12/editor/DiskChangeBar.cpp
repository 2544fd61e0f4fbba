/*
 * Lays out a banner with a text and two buttons and switches it between two states. Either show
 * call may follow the other, so each sets the text and the reload button's visibility afresh. The
 * bar doesn't hide itself: clicks go out as signals, and the owner acts on them and puts the bar
 * away.
 */
#include "editor/DiskChangeBar.h"

#include "editor/PanelLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace editor {

DiskChangeBar::DiskChangeBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("diskChangeBar"));
    auto *layout = new QHBoxLayout(this);
    text_ = bannerText(QStringLiteral("diskChangeText"), QStringLiteral("Файл на диске"));
    reload_ = new QPushButton(QStringLiteral("&Загрузить заново"));
    reload_->setObjectName(QStringLiteral("reloadFromDisk"));
    reload_->setAccessibleName(QStringLiteral("Загрузить файл заново с диска"));
    keep_ = new QPushButton(QStringLiteral("Оставить &мой вариант"));
    keep_->setObjectName(QStringLiteral("keepMine"));
    keep_->setAccessibleName(QStringLiteral("Оставить мой вариант теста"));
    connect(reload_, &QPushButton::clicked, this, &DiskChangeBar::reloadClicked);
    connect(keep_, &QPushButton::clicked, this, &DiskChangeBar::keepClicked);
    // The text takes all the spare width, and the buttons stay level with its first line when it
    // wraps.
    layout->addWidget(text_, 1);
    layout->addWidget(reload_, 0, Qt::AlignTop);
    layout->addWidget(keep_, 0, Qt::AlignTop);
    makeBanner(this);
}

void DiskChangeBar::showChanged()
{
    text_->setText(QStringLiteral("Файл изменён другой программой. Загрузите его заново или оставьте свой вариант: "
                                  "перед сохранением поверх чужих изменений редактор спросит."));
    reload_->setVisible(true);
    setVisible(true);
}

void DiskChangeBar::showRemoved()
{
    text_->setText(QStringLiteral("Файл удалён или переименован другой программой. Тест остался в редакторе; "
                                  "под прежним именем он будет записан, только если Вы это подтвердите при сохранении."));
    // With no file under the name there is nothing to load, so only the button that keeps the
    // editor's version is left.
    reload_->setVisible(false);
    setVisible(true);
}

}  // namespace editor
