// What the editor's panels share: labels that change only when what they show changes, the
// notes beside a field, the byte counters, a list line and a button that triggers an action.
#pragma once

#include "editor/EditorCore.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <vector>

class QAction;
class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace editor {

// The mark a list item shows: 0 none, 1 warning, 2 error.
inline constexpr int kMarkRole = Qt::UserRole + 1;

inline QString uiText(const std::string &utf8) { return QString::fromStdString(utf8); }

// A text from a file on one line of a list, control characters shown as spaces.
QString listLine(const std::string &utf8, const QString &empty);
// "Ошибка: …" or "Предупреждение: …".
QString noteText(const Note &note);

// The setters below change a label only when what it shows changes: every change costs a
// layout and a repaint, and they run on every keystroke.
void setLabelColour(QLabel *label, const QColor &colour);
// A label made informative (below) is named by what it is about and then what it shows, so
// that a screen reader reads its text, not only its purpose.
void setLabelText(QLabel *label, const QString &text);
void makeInformative(QLabel *label, const QString &about);
// The notes beside a field: hidden when there are none, red for an error.
void setNote(QLabel *label, const QStringList &lines, bool error);
QLabel *noteLabel(const QString &name, const QString &accessible);
// A counter keeps its size whatever it shows, so that a keystroke repaints it alone and does
// not lay out the page around it again.
QLabel *counterLabel(const QString &name, const QString &accessible);
// "N из 780 байт записи", red when over the budget.
void setBytes(QLabel *label, std::size_t used);
// A field that takes no typing is drawn on the window's colour, as read-only fields are, so
// that the author does not try to type into it.
void showAsEditable(QWidget *field, bool editable);
// A bar over the test (a damaged file, a file changed on disk): a warm background under black
// text, hidden until it has something to say; and the plain, wrapped text it says.
void makeBanner(QWidget *bar);
QLabel *bannerText(const QString &name, const QString &accessible);
// A button that triggers the action, enabled with it; its tip names the action and its keys.
QPushButton *actionButton(const QString &name, const QString &caption, const QString &accessible, QAction *action);

}  // namespace editor
