// Geometry, fonts and colours of the player's windows, and the escaping that keeps file
// texts exactly as written when they become captions.
#pragma once

#include "common/WindowLook.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace mentrix {

// The windows are laid out in twips; 15 twips make one pixel at 96 dots per inch.
constexpr int twips(int twips) { return twips / 15; }
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// The family the window names is mapped to the face that stands in for it here
// (look::faceFor).
QFont playerFont(const QString &family, qreal points, bool boldItalic);
// The system's dialog font, for controls that name none: MS Sans Serif 8 pt.
QFont dialogFont();

using look::setBackground;
using look::setTextColour;

// The face colour of a button, or the field colour of a list, a drop-down or a text box.
void setButtonColour(QWidget *button, const QColor &colour);
void setFieldColour(QWidget *field, const QColor &colour);

// A push button of the window at its place, named for the suites and the accessibility tree;
// it never takes Enter for itself, as the windows' buttons do not.
QPushButton *addButton(QWidget *window, const char *name, const QString &caption, const QRect &place);

// A caption for a button: '&' would mark a mnemonic and vanish, so it is doubled.
QString buttonCaption(const QString &text);
// A window title: "[*]" would be taken for the modified-marker and vanish, so it is doubled.
QString windowCaption(const QString &text);

}  // namespace mentrix
