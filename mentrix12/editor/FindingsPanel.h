// The check's findings, one row each ("Замечаний нет…" when there are none), each marked as
// an error or a warning; past the first kNotesListed, a row counts the rest. It lays its
// controls into a column of the window.
#pragma once

#include "editor/EditorCore.h"

#include <QIcon>
#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QListWidget;

namespace editor {

class FindingsPanel : public QObject {
    Q_OBJECT
public:
    // The findings listed one by one; a last row counts the rest. A test of a million records
    // may have a finding for every one of them, more than a list can lay out at once.
    static constexpr std::size_t kNotesListed = 500;
    // The new findings a screen reader is told one by one; more are counted.
    static constexpr qsizetype kNotesSpoken = 5;

    explicit FindingsPanel(QObject *parent = nullptr);

    void addTo(QBoxLayout *column, int stretch);
    // Rows are rewritten in place, and only where they change: while the author types, one
    // finding's text changes (a length in it) and the rest of the panel stays as it is.
    // A change of the findings (one more, one fewer, none left) is announced once to a screen
    // reader; a finding whose text only changed (a length in it) is not a change.
    // keys: findingKeys(notes) when the caller has them (the check's thread works them out).
    void showNotes(const std::vector<Note> &notes, const QIcon &error, const QIcon &warning,
                   std::optional<std::vector<std::uint64_t>> keys = std::nullopt);
    // One row saying that the check runs, until its findings are shown.
    void showChecking();
    // The next findings shown are those of a test just opened or begun: nothing is announced.
    void startAfresh() { fresh_ = true; }

signals:
    // A click on a finding, or Enter on it: its index in the notes shown.
    void noteChosen(int index);

private:
    void announceChange(const std::vector<Note> &notes, std::vector<std::uint64_t> keys);

    QLabel *label_;
    QListWidget *list_;
    bool fresh_ = true;
    // What each finding shown is about and how grave it is (findingKeys).
    std::vector<std::uint64_t> shown_;
};

}  // namespace editor
