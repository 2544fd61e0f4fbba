// The test's heading: its field, the bytes its record uses and the check's notes on it. It
// lays its controls into a column of the window.
#pragma once

#include "editor/EditorCore.h"

#include <QObject>

#include <vector>

class QBoxLayout;
class QLabel;
class QWidget;

namespace editor {

class TextLine;

class HeadingPanel : public QObject {
    Q_OBJECT
public:
    explicit HeadingPanel(QObject *parent = nullptr);

    void addTo(QBoxLayout *column);
    // The heading of the header record, and its bytes.
    void showHeading(const Record &header);
    void showNotes(const std::vector<Note> &notes);
    void setEditable(bool editable);
    TextLine *field() const { return heading_; }

signals:
    void edited(const std::string &utf8);
    void refused(QWidget *field, char32_t character);

private:
    void showExampleWhenEmpty();

    QLabel *label_;
    TextLine *heading_;
    QLabel *bytes_, *note_;
};

}  // namespace editor
