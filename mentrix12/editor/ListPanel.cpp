#include "editor/ListPanel.h"

#include "editor/PanelLook.h"
#include "editor/ScreenReader.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QSignalBlocker>

namespace editor {

ListPanel::ListPanel(const Names &names, const std::vector<Button> &buttons, QObject *parent) : QObject(parent)
{
    label_ = new QLabel(names.label);
    list_ = new QListWidget;
    list_->setObjectName(names.name);
    list_->setAccessibleName(names.accessible);
    if (names.uniformRows)
        list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setIconSize(QSize(16, 16));
    label_->setBuddy(list_);
    buttons_ = new QGridLayout;
    controls_.push_back(list_);
    for (const Button &b : buttons) {
        controls_.push_back(actionButton(b.name, b.caption, b.accessible, b.action));
        buttons_->addWidget(controls_.back(), b.row, b.column);
    }
    // A row is chosen when it becomes selected: by the arrow keys, a click, or Space on the
    // current row. The focus arriving gives an empty list's first row the current mark
    // without selecting it, and so shows no other record.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const int row = list_->currentRow();
        if (row >= 0 && list_->item(row)->isSelected())
            emit rowChosen(row);
    });
    sayCurrentRowOnEntry(list_);
    connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) { emit rowPressed(list_->row(item)); });
}

void ListPanel::addTo(QBoxLayout *column, int stretch)
{
    column->addWidget(label_);
    column->addWidget(list_, stretch);
    column->addLayout(buttons_);
}

void ListPanel::resize(int count)
{
    const QSignalBlocker blocker(list_);
    while (list_->count() > count)
        delete list_->takeItem(list_->count() - 1);
    while (list_->count() < count)
        list_->addItem(new QListWidgetItem);
}

void ListPanel::clearSelection()
{
    const QSignalBlocker blocker(list_);
    list_->clearSelection();
}

std::vector<QWidget *> ListPanel::controls() const { return controls_; }

int ListPanel::count() const { return list_->count(); }

int ListPanel::currentRow() const { return list_->currentRow(); }

void ListPanel::setCurrentRow(int row)
{
    const QSignalBlocker blocker(list_);
    list_->setCurrentRow(row);
    if (row < 0)
        list_->clearSelection();
}

void ListPanel::setText(int row, const QString &text)
{
    if (QListWidgetItem *item = list_->item(row))
        item->setText(text);
}

int ListPanel::mark(int row) const
{
    const QListWidgetItem *item = list_->item(row);
    return item ? item->data(kMarkRole).toInt() : 0;
}

void ListPanel::setMark(int row, int mark, const QVariant &decoration)
{
    QListWidgetItem *item = list_->item(row);
    if (!item || item->data(kMarkRole).toInt() == mark)
        return;
    item->setData(kMarkRole, mark);
    item->setData(Qt::DecorationRole, decoration);
}

void ListPanel::setDecoration(int row, const QVariant &decoration)
{
    if (QListWidgetItem *item = list_->item(row))
        item->setData(Qt::DecorationRole, decoration);
}

}  // namespace editor
