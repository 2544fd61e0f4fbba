// A list of records with its label and the buttons of its actions: the questions and the
// results are two of these. It lays its controls into a column of the window; each row
// shows a text and a decoration (a mark of the check's findings, or what the window puts
// there when there is none).
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

class QAction;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QListWidget;

namespace editor {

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
    ListPanel(const Names &names, const std::vector<Button> &buttons, QObject *parent = nullptr);

    void addTo(QBoxLayout *column, int stretch);
    QListWidget *list() const { return list_; }
    // The list and then its buttons, in the order the keyboard visits them.
    std::vector<QWidget *> controls() const;

    // Makes the list count rows long, keeping the rows it has; no signal.
    void resize(int count);
    int count() const;
    int currentRow() const;
    // Makes the row current (-1: none, and nothing selected); no signal.
    void setCurrentRow(int row);
    // Nothing selected, the current row kept, so that a screen reader entering the list says
    // which record it was on; no signal.
    void clearSelection();
    void setText(int row, const QString &text);
    // The row's mark (kMarkRole) and decoration, set only when the mark changes.
    int mark(int row) const;
    void setMark(int row, int mark, const QVariant &decoration);
    void setDecoration(int row, const QVariant &decoration);

signals:
    // The author moved to a row (the keys, a click on another row).
    void rowChosen(int row);
    // A click on a row, even the current one.
    void rowPressed(int row);

private:
    QLabel *label_;
    QListWidget *list_;
    QGridLayout *buttons_;
    std::vector<QWidget *> controls_;
};

}  // namespace editor
