// The selected result: the range of totals it takes ("от A до B"), its text, the bytes of
// its record and the check's notes on it.
#pragma once

#include "editor/EditorCore.h"

#include <QGroupBox>

#include <string>
#include <vector>

class QLabel;
class QSpinBox;

namespace editor {

class TextBox;

class ResultPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ResultPanel(QWidget *parent = nullptr);

    // Shows result index (from 0) of count; the edits it makes itself are not signalled.
    void showResult(const Record &result, int index, int count);
    void showBytes(const Record &result);
    // The notes on result index.
    void showNotes(const std::vector<Note> &notes, int index);
    void setEditable(bool editable);
    // Puts the focus on the field a finding concerns: the text, or else the range.
    void focusOn(NoteField field);
    // Every field the author types into, in tab order.
    std::vector<QWidget *> fields() const;

signals:
    void rangeEdited(int from, int to);
    void textEdited(const std::string &utf8);
    void refused(QWidget *field, char32_t character);

private:
    bool filling_ = false;  // the fields are being set from the record, not by the author
    QLabel *title_;
    QSpinBox *from_, *to_;
    TextBox *text_;
    QLabel *bytes_, *note_;
};

}  // namespace editor
