// The check's findings, one row each ("Замечаний нет…" when there are none), each marked as
// an error or a warning. It lays its controls into a column of the window.
#pragma once

#include "editor/EditorCore.h"

#include <QIcon>
#include <QObject>

#include <vector>

class QBoxLayout;
class QLabel;
class QListWidget;

namespace editor {

class FindingsPanel : public QObject {
    Q_OBJECT
public:
    explicit FindingsPanel(QObject *parent = nullptr);

    void addTo(QBoxLayout *column, int stretch);
    // Rows are rewritten in place, and only where they change: while the author types, one
    // finding's text changes (a length in it) and the rest of the panel stays as it is.
    void showNotes(const std::vector<Note> &notes, const QIcon &error, const QIcon &warning);

signals:
    // A click on a finding, or Enter on it: its index in the notes shown.
    void noteChosen(int index);

private:
    QLabel *label_;
    QListWidget *list_;
};

}  // namespace editor
