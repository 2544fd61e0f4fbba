// What both programs' windows share of their look: the installed face that stands in for a
// family a window was designed with, where each window takes its colours from, the palette
// changes the windows make, and the clearing of a group of radio buttons.
#pragma once

#include <QColor>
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

// The windows of the three programs.
enum class Window { Catalogue, About, Test, PlayerStart, PlayerChooser, PlayerQuestion, PlayerResult, Editor };

// Where a window takes its colours from. A window that keeps its own look fixes every colour
// it paints with, text and background alike, in the active, inactive and disabled groups, so
// that it looks the same under any desktop theme; a window that follows the desktop fixes
// none of the desktop's pairs. Never one from each: a fixed text on the desktop's background,
// or the desktop's text on a fixed background, is what vanishes under a dark or high-contrast
// theme.
enum class Colours { Own, Desktop };
// The one place that decides it, for every window.
Colours coloursOf(Window window);
// Gives a window the colours coloursOf decides, before any of its controls is made: the own
// look is the light palette of the Fusion style, whatever the desktop's palette; the
// selection (Highlight, HighlightedText) stays the desktop's pair, as the windows' designs
// name no colour for it.
void setWindowColours(QWidget *window, Window which);
// The palette a window that keeps its own look starts from.
QPalette ownPalette();

// A text of a colour of its own in a window that follows the desktop: that colour where it
// reads on the background (4.5:1), else the nearest colour towards white or black that does.
QColor readableOn(const QColor &colour, const QColor &background);
// The contrast of two colours as WCAG 2 defines it, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// Fills a widget's background (windows, labels) with a colour.
void setBackground(QWidget *widget, const QColor &colour);
// The colour in which a widget draws its text, in the enabled groups only: a disabled
// control keeps the style's greyed text.
void setTextColour(QWidget *widget, const QColor &colour);
// A palette with the text colour that setTextColour gives: one palette made for many
// widgets that inherit the same one.
QPalette withTextColour(QPalette palette, const QColor &colour);

// What every program sets on its application object before its first window: the Fusion
// style, which the windows' geometry is made for, the program's name, Qt's own words (file
// dialogs, standard buttons) in Russian, and what every window does alike for the keyboard and
// screen readers (a11y::install).
void prepareApplication(const QString &name);

// Turns every button of the group off, which an exclusive group alone refuses to do; the
// group keeps its exclusiveness.
void uncheckAll(QButtonGroup *group);

}  // namespace look
