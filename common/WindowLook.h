// What both programs' windows share of their look: the installed face that stands in for a
// family a window was designed with, the two palette changes every window makes, and the
// clearing of a group of radio buttons.
#pragma once

#include <QString>

class QButtonGroup;
class QColor;
class QPalette;
class QWidget;

namespace look {

// "MS Sans Serif" and "Comic Sans MS" → PT Sans (the free comic faces carry no Cyrillic
// letters), "Arial" → Liberation Sans, "Times New Roman" → Liberation Serif; any other
// family is asked for as it is.
QString faceFor(const QString &family);

// Fills a widget's background (windows, labels) with a colour.
void setBackground(QWidget *widget, const QColor &colour);
// The colour in which a widget draws its text, in the enabled groups only: a disabled
// control keeps the style's greyed text.
void setTextColour(QWidget *widget, const QColor &colour);
// A palette with the text colour that setTextColour gives: one palette made for many
// widgets that inherit the same one.
QPalette withTextColour(QPalette palette, const QColor &colour);

// What every program sets on its application object before its first window: the Fusion
// style, which the windows' geometry is made for, the program's name, and what every window
// does alike for the keyboard and screen readers (a11y::install).
void prepareApplication(const QString &name);

// Turns every button of the group off, which an exclusive group alone refuses to do; the
// group keeps its exclusiveness.
void uncheckAll(QButtonGroup *group);

}  // namespace look
