/*
 * Fills one list with the check's findings, tells a screen reader what changed since the last
 * showing, and reports the finding the author picks. Each showing first compares the findings'
 * keys with those kept from the showing before, then brings the rows up to date in place. A row's
 * Qt::UserRole holds the index of its finding, or -1 when the row is only a message, and a click
 * goes by that number.
 */
#include "editor/FindingsPanel.h"

#include "editor/PanelLook.h"
#include "editor/ScreenReader.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <iterator>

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

// Both key lists must be sorted, since the difference and the search below rely on it. With 3 and
// 7 shown before and 3, 7 and 9 now, only 9 is fresh, and the notes with that key are the ones
// read out.
void FindingsPanel::announceChange(const std::vector<Note> &notes, std::vector<std::uint64_t> now)
{
    const bool first = fresh_;
    // Cleared before the comparison, so that a test opened with the same keys as the last one
    // still has its next change announced.
    fresh_ = false;
    if (now == shown_)
        return;
    // The new findings are those about something no finding shown before was about: the
    // difference of the two sorted lists, and then the findings (in their order) it names.
    std::vector<std::uint64_t> fresh;
    std::set_difference(now.begin(), now.end(), shown_.begin(), shown_.end(), std::back_inserter(fresh));
    fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
    // Kept even when nothing is said: the first findings of a test are what its next ones are
    // compared with.
    shown_ = std::move(now);
    if (first)
        return;
    QStringList added;
    qsizetype addedCount = 0;
    if (!fresh.empty()) {
        for (const Note &note : notes) {
            if (!std::binary_search(fresh.begin(), fresh.end(), findingKey(note)))
                continue;
            // Counting goes on past the limit, so that eight new findings give the number 8 and
            // the texts of the first five.
            if (++addedCount <= kNotesSpoken)
                added << noteText(note);
        }
    }
    if (notes.empty())
        announce(list_, QStringLiteral("Замечаний нет: тест готов к публикации."));
    else if (addedCount == 1)
        announce(list_, QStringLiteral("Новое замечание проверки. %1").arg(added.constFirst()));
    else if (addedCount > kNotesSpoken)
        announce(list_, QStringLiteral("Новые замечания проверки: %1. %2 И другие.").arg(addedCount).arg(added.join(QLatin1Char(' '))));
    else if (addedCount > 0)
        announce(list_, QStringLiteral("Новые замечания проверки: %1. %2").arg(addedCount).arg(added.join(QLatin1Char(' '))));
    else
        announce(list_, QStringLiteral("Замечаний проверки осталось: %1.").arg(notes.size()));
}

void FindingsPanel::showNotes(const std::vector<Note> &notes, const QIcon &error, const QIcon &warning,
                              std::optional<std::vector<std::uint64_t>> keys)
{
    announceChange(notes, keys ? std::move(*keys) : findingKeys(notes));
    const std::size_t listed = std::min(notes.size(), kNotesListed);
    const bool more = notes.size() > listed;
    // With 620 findings there are 501 rows, the last one counting the other 120; with none there
    // is still one row, for the message.
    const int rows = std::max<int>(int(listed) + (more ? 1 : 0), 1);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    while (list_->count() > rows)
        delete list_->takeItem(list_->count() - 1);
    while (list_->count() < rows)
        list_->addItem(new QListWidgetItem);
    for (int i = 0; i < rows; ++i) {
        QListWidgetItem *item = list_->item(i);
        const bool note = std::size_t(i) < listed;
        QString text;
        if (notes.empty())
            text = QStringLiteral("Замечаний нет: тест готов к публикации.");
        else if (note)
            text = noteText(notes[std::size_t(i)]);
        else
            text = QStringLiteral("Не показано замечаний: %1. Они появятся здесь, когда будут исправлены те, что выше; "
                                  "все сразу перечислит команда tsttool check.")
                       .arg(notes.size() - listed);
        // 0 is a row without an icon, 1 a warning, 2 an error. A new item has no mark stored,
        // which reads as 0 and matches its missing icon.
        const int mark = !note ? 0 : notes[std::size_t(i)].severity == NoteSeverity::Error ? 2 : 1;
        if (item->text() != text)
            item->setText(text);
        if (item->data(kMarkRole).toInt() != mark) {
            item->setData(kMarkRole, mark);
            item->setIcon(mark == 2 ? error : mark == 1 ? warning : QIcon());
        }
        item->setData(Qt::UserRole, note ? i : -1);
    }
}

void FindingsPanel::showChecking()
{
    // The rows go, but the keys of the findings shown last stay, so the next findings are still
    // compared with those from before the check.
    list_->clear();
    auto *item = new QListWidgetItem(QStringLiteral("Идёт проверка теста…"));
    item->setData(Qt::UserRole, -1);
    list_->addItem(item);
}

}  // namespace editor
