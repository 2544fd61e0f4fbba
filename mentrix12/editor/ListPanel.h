// A list of records with its label and the buttons of its actions: the questions and the
// results are two of these. It lays its controls into a column of the window; each row
// shows a text and a decoration (a mark of the check's findings, or what the window puts
// there when there is none).
//
// The rows are not kept: the list holds their number and their marks, and asks the window
// for a row's text and plain decoration when the view paints it or a screen reader reads
// it, so that a test of a million records costs no more to show than one of ten.
#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QListView;

namespace editor {

// The rows of a ListPanel, made when asked.
class RowModel : public QAbstractListModel {
    Q_OBJECT
public:
    using RowText = std::function<QString(int row)>;
    using RowDecoration = std::function<QVariant(int row)>;
    RowModel(RowText text, RowDecoration plain, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Every row's text begins with its number and a dot ("12. …"): the keys typed in the
    // list find their row by the number, without making the texts of the rows before it.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    void resize(int count);
    void rowsChanged(int first, int last);
    // What a mark shows, by mark (1 warning, 2 error).
    void setMarkDecorations(const QVariant &warning, const QVariant &error);
    int mark(int row) const;
    void setMarks(const std::vector<std::uint8_t> &marks);
    // How many row texts the model has asked the window for so far.
    std::int64_t textsMade() const { return textsMade_; }

private:
    RowText text_;
    RowDecoration plain_;
    std::array<QVariant, 2> marked_;
    std::vector<std::uint8_t> marks_;
    mutable std::int64_t textsMade_ = 0;
};

class ListPanel : public QObject {
    Q_OBJECT
public:
    struct Names {
        QString label;       // with its mnemonic
        QString name;        // the list's objectName
        QString accessible;  // the list's accessible name
        bool uniformRows = false;
    };
    // One button of the panel, in a grid under the list.
    struct Button {
        QString name, caption, accessible;
        QAction *action = nullptr;
        int row = 0, column = 0;
    };
    // text: the row's text, which begins with its number and a dot; plain: the decoration of
    // a row without a mark (none when empty).
    ListPanel(const Names &names, const std::vector<Button> &buttons, RowModel::RowText text,
              RowModel::RowDecoration plain = {}, QObject *parent = nullptr);

    void addTo(QBoxLayout *column, int stretch);
    QListView *list() const { return list_; }
    // The list and then its buttons, in the order the keyboard visits them.
    std::vector<QWidget *> controls() const;

    // Makes the list count rows long, keeping the rows it has (and their marks); the rows
    // added have none. No signal.
    void resize(int count);
    int count() const;
    int currentRow() const;
    // Makes the row current (-1: none, and nothing selected); no signal.
    void setCurrentRow(int row);
    // Nothing selected, the current row kept, so that a screen reader entering the list says
    // which record it was on; no signal.
    void clearSelection();
    // The texts of the rows first to last (last -1: to the end) changed: those on screen are
    // asked for again.
    void rowsChanged(int first, int last);
    void rowChanged(int row) { rowsChanged(row, row); }
    // The row's mark (0 none, 1 warning, 2 error; kMarkRole) and what the marks show.
    int mark(int row) const;
    void setMarkDecorations(const QVariant &warning, const QVariant &error);
    // Every row's mark, one a row (missing ones: none); only the rows whose mark changes
    // are redrawn.
    void setMarks(const std::vector<std::uint8_t> &marks);

signals:
    // The author moved to a row (the keys, a click on another row).
    void rowChosen(int row);
    // A click on a row, even the current one.
    void rowPressed(int row);

private:
    QLabel *label_;
    QListView *list_;
    RowModel *model_;
    QGridLayout *buttons_;
    std::vector<QWidget *> controls_;
    // Set while the panel itself moves the selection, which is then no author's choice.
    bool quiet_ = false;
};

}  // namespace editor
