#include "editor/FindingsPanel.h"

#include "editor/PanelLook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace editor {

FindingsPanel::FindingsPanel(QObject *parent) : QObject(parent)
{
    label_ = new QLabel(QStringLiteral("&Замечания проверки:"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("diagnostics"));
    list_->setAccessibleName(QStringLiteral("Замечания проверки"));
    list_->setWordWrap(true);
    list_->setIconSize(QSize(16, 16));
    label_->setBuddy(list_);
    auto chosen = [this](QListWidgetItem *item) {
        const int index = item ? item->data(Qt::UserRole).toInt() : -1;
        if (index >= 0)
            emit noteChosen(index);
    };
    connect(list_, &QListWidget::itemClicked, this, chosen);
    connect(list_, &QListWidget::itemActivated, this, chosen);
}

void FindingsPanel::addTo(QBoxLayout *column, int stretch)
{
    column->addWidget(label_);
    column->addWidget(list_, stretch);
}

void FindingsPanel::showNotes(const std::vector<Note> &notes, const QIcon &error, const QIcon &warning)
{
    const int rows = std::max<int>(int(notes.size()), 1);
    while (list_->count() > rows)
        delete list_->takeItem(list_->count() - 1);
    while (list_->count() < rows)
        list_->addItem(new QListWidgetItem);
    for (int i = 0; i < rows; ++i) {
        QListWidgetItem *item = list_->item(i);
        const bool none = notes.empty();
        const QString text = none ? QStringLiteral("Замечаний нет: тест готов к публикации.") : noteText(notes[std::size_t(i)]);
        const int mark = none ? 0 : notes[std::size_t(i)].severity == NoteSeverity::Error ? 2 : 1;
        if (item->text() != text)
            item->setText(text);
        if (item->data(kMarkRole).toInt() != mark) {
            item->setData(kMarkRole, mark);
            item->setIcon(mark == 2 ? error : mark == 1 ? warning : QIcon());
        }
        item->setData(Qt::UserRole, none ? -1 : i);
    }
}

}  // namespace editor
