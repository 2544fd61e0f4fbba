#include "editor/ListPanel.h"

#include "editor/PanelLook.h"
#include "editor/ScreenReader.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace editor {

namespace {

// The view of the rows. With rows of one size a change of their data cannot move them, so
// a changed row is only redrawn: the list view would lay out every row again for it.
class RowView : public QListView {
public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) override
    {
        if (uniformItemSizes())
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        else
            QListView::dataChanged(topLeft, bottomRight, roles);
    }
};

// The first row at or after from (wrapping to the start) whose number, written out, begins
// with digits; -1 when no row's does. Rows are numbered from 1.
int firstRowNumbered(const QString &digits, int from, int count)
{
    if (digits.isEmpty() || digits.front() == QLatin1Char('0') || digits.size() > 10)
        return -1;
    const qint64 prefix = digits.toLongLong();
    const qint64 last = count, start = qint64(from) + 1;
    qint64 after = std::numeric_limits<qint64>::max(), first = after;
    // The numbers that begin with the digits: prefix, then prefix×10 to prefix×10+9, and so on.
    for (qint64 low = prefix, high = prefix; low <= last; low *= 10, high = high * 10 + 9) {
        first = std::min(first, low);
        if (std::min(high, last) >= start)
            after = std::min(after, std::max(low, start));
    }
    const qint64 number = after != std::numeric_limits<qint64>::max() ? after : first;
    return number <= last ? int(number - 1) : -1;
}

}  // namespace

RowModel::RowModel(RowText text, RowDecoration plain, QObject *parent)
    : QAbstractListModel(parent), text_(std::move(text)), plain_(std::move(plain))
{
}

int RowModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(marks_.size()); }

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int mark = marks_[std::size_t(row)];
    switch (role) {
    case Qt::DisplayRole:
        ++textsMade_;
        return text_ ? text_(row) : QString();
    case Qt::DecorationRole:
        if (mark > 0)
            return marked_[std::size_t(mark - 1)];
        return plain_ ? plain_(row) : QVariant();
    case kMarkRole:
        return mark;
    default:
        return {};
    }
}

Qt::ItemFlags RowModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// Every row's text begins with its number and a dot, so the search of the keys typed in the
// list (a row that begins with them) needs the text of one row at most, not of every row.
QModelIndexList RowModel::match(const QModelIndex &start, int role, const QVariant &value, int hits, Qt::MatchFlags flags) const
{
    const QString search = value.toString();
    if (role != Qt::DisplayRole || hits != 1 || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith || !(flags & Qt::MatchWrap) || search.isEmpty())
        return QAbstractListModel::match(start, role, value, hits, flags);
    qsizetype digits = 0;
    while (digits < search.size() && search[digits] >= QLatin1Char('0') && search[digits] <= QLatin1Char('9'))
        ++digits;
    const int from = start.isValid() ? start.row() : 0;
    if (digits == search.size()) {
        const int row = firstRowNumbered(search, from, rowCount());
        return row < 0 ? QModelIndexList() : QModelIndexList{index(row)};
    }
    // More than the number: only the row of that number may begin with it.
    if (digits == 0 || search[digits] != QLatin1Char('.'))
        return {};
    bool ok = false;
    const qint64 number = search.left(digits).toLongLong(&ok);
    if (!ok || search.front() == QLatin1Char('0') || number < 1 || number > rowCount())
        return {};
    const int row = int(number - 1);
    const Qt::CaseSensitivity cs = flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return data(index(row), Qt::DisplayRole).toString().startsWith(search, cs) ? QModelIndexList{index(row)} : QModelIndexList();
}

void RowModel::resize(int count)
{
    count = std::max(count, 0);
    const int now = rowCount();
    if (count > now) {
        beginInsertRows({}, now, count - 1);
        marks_.resize(std::size_t(count), 0);
        endInsertRows();
    } else if (count < now) {
        beginRemoveRows({}, count, now - 1);
        marks_.resize(std::size_t(count));
        endRemoveRows();
    }
}

void RowModel::rowsChanged(int first, int last)
{
    const int count = rowCount();
    first = std::max(first, 0);
    last = last < 0 ? count - 1 : std::min(last, count - 1);
    if (first <= last)
        emit dataChanged(index(first), index(last));
}

void RowModel::setMarkDecorations(const QVariant &warning, const QVariant &error)
{
    marked_ = {warning, error};
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

int RowModel::mark(int row) const { return row >= 0 && row < rowCount() ? marks_[std::size_t(row)] : 0; }

void RowModel::setMarks(const std::vector<std::uint8_t> &marks)
{
    const int count = rowCount();
    int first = -1;
    for (int row = 0; row <= count; ++row) {
        bool changed = false;
        if (row < count) {
            const std::uint8_t mark = std::size_t(row) < marks.size() ? marks[std::size_t(row)] : 0;
            changed = marks_[std::size_t(row)] != mark;
            marks_[std::size_t(row)] = mark;
        }
        // A run of changed rows is redrawn as one.
        if (changed && first < 0) {
            first = row;
        } else if (!changed && first >= 0) {
            emit dataChanged(index(first), index(row - 1), {Qt::DecorationRole, kMarkRole});
            first = -1;
        }
    }
}

ListPanel::ListPanel(const Names &names, const std::vector<Button> &buttons, RowModel::RowText text,
                     RowModel::RowDecoration plain, QObject *parent)
    : QObject(parent)
{
    label_ = new QLabel(names.label);
    list_ = new RowView;
    model_ = new RowModel(std::move(text), std::move(plain), list_);
    list_->setModel(model_);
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
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndex current = list_->currentIndex();
        if (!quiet_ && current.isValid() && list_->selectionModel()->isSelected(current))
            emit rowChosen(current.row());
    });
    sayCurrentRowOnEntry(list_);
    connect(list_, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit rowPressed(index.row());
    });
}

void ListPanel::addTo(QBoxLayout *column, int stretch)
{
    column->addWidget(label_);
    column->addWidget(list_, stretch);
    column->addLayout(buttons_);
}

void ListPanel::resize(int count)
{
    const QScopedValueRollback quiet(quiet_, true);
    model_->resize(count);
}

void ListPanel::clearSelection()
{
    const QScopedValueRollback quiet(quiet_, true);
    list_->clearSelection();
}

std::vector<QWidget *> ListPanel::controls() const { return controls_; }

int ListPanel::count() const { return model_->rowCount(); }

int ListPanel::currentRow() const { return list_->currentIndex().row(); }

void ListPanel::setCurrentRow(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    list_->selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
    if (row < 0)
        list_->clearSelection();
}

void ListPanel::rowsChanged(int first, int last) { model_->rowsChanged(first, last); }

int ListPanel::mark(int row) const { return model_->mark(row); }

void ListPanel::setMarkDecorations(const QVariant &warning, const QVariant &error) { model_->setMarkDecorations(warning, error); }

void ListPanel::setMarks(const std::vector<std::uint8_t> &marks) { model_->setMarks(marks); }

}  // namespace editor
