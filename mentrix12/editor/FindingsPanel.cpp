#include "editor/FindingsPanel.h"

#include "editor/PanelLook.h"
#include "editor/ScreenReader.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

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
    sayCurrentRowOnEntry(list_);
}

void FindingsPanel::addTo(QBoxLayout *column, int stretch)
{
    column->addWidget(label_);
    column->addWidget(list_, stretch);
}

namespace {

std::tuple<int, int, int, int, int> aboutWhat(const Note &note)
{
    return {int(note.part), note.index, int(note.field), note.answer, int(note.severity)};
}

}  // namespace

void FindingsPanel::announceChange(const std::vector<Note> &notes)
{
    std::vector<std::tuple<int, int, int, int, int>> now;
    for (const Note &note : notes)
        now.push_back(aboutWhat(note));
    const bool first = fresh_;
    fresh_ = false;
    if (now == shown_) {
        return;
    }
    QStringList added;
    for (const Note &note : notes) {
        if (std::find(shown_.begin(), shown_.end(), aboutWhat(note)) == shown_.end())
            added << noteText(note);
    }
    shown_ = std::move(now);
    if (first)
        return;
    if (notes.empty())
        announce(list_, QStringLiteral("Замечаний нет: тест готов к публикации."));
    else if (added.size() == 1)
        announce(list_, QStringLiteral("Новое замечание проверки. %1").arg(added.constFirst()));
    else if (!added.isEmpty())
        announce(list_, QStringLiteral("Новые замечания проверки: %1. %2").arg(added.size()).arg(added.join(QLatin1Char(' '))));
    else
        announce(list_, QStringLiteral("Замечаний проверки осталось: %1.").arg(notes.size()));
}

void FindingsPanel::showNotes(const std::vector<Note> &notes, const QIcon &error, const QIcon &warning)
{
    announceChange(notes);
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
