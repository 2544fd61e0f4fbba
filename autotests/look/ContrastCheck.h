// The contrast of every text in a window, read from its rendered pixels: for each control that
// carries text, the rectangle its text is painted in, the background that lies around the
// text there and the text's own colour among the pixels inside. The contrast suites of the
// three programs render their windows (the scenes the screenshot tools draw) under desktop
// palettes and hold every enabled text to WCAG's ratios.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QImage;
class QObject;
class QWidget;

namespace contrast {

// WCAG 2: relative luminance of the sRGB channels, (lighter + 0.05) / (darker + 0.05).
double ratio(QRgb a, QRgb b);

// Large text (18 pt, or 14 pt bold) needs 3:1, any other 4.5:1.
double requiredRatio(const QFont &font);

// Where a control paints one of its texts, in the window's coordinates.
struct TextArea {
    QString control;  // objectName, or the class and the text
    QRect rect;       // as tight around the text as the control's geometry tells
    QRect around;     // where the background around it may be read (rect and its margin)
    QFont font;
    bool disabled = false;
    QWidget *widget = nullptr;  // the control that paints it
    // A selected item, in the selection's colours: those are the desktop's own pair in every
    // window, and no window can read better than the desktop's pair does.
    bool selected = false;
    // Painted over a pattern (hatching, dots), which the measure must not take for text.
    bool patterned = false;
};

// The texts of every visible control of a window: labels, buttons, group box titles, combo
// boxes, line edits, text boxes, list and tree items, menu bar entries, tab and status texts.
// extra adds the areas of a control the walk does not know (a custom-painted one).
using ExtraAreas = std::function<QList<TextArea>(QWidget *control, QWidget *window)>;
QList<TextArea> textAreas(QWidget *window, const ExtraAreas &extra = {});

struct Measure {
    QRgb text = 0, background = 0;
    double ratio = 1.0;
};
// The background is the commonest colour on the rim of the area; the text colour is the one
// inside that stands farthest from it, among colours of two pixels or more (a stray pixel of
// another control's edge does not count) and, on a patterned background, that the inside
// holds more often than the rim (the pattern's dots are no text); no such colour gives 1:1.
Measure measureArea(const QImage &image, const TextArea &area);

struct Finding {
    QString scene, control, text;
    double ratio = 1.0, required = 4.5;
    bool disabled = false;
    QRgb textColour = 0, background = 0;
};

// What a selected item is held to: its font's ratio, or the ratio of the desktop's own
// selection pair (Highlight on HighlightedText, as the application's palette for item views
// gives them, less the style's focus mark) where that is lower.
double requiredOfSelection(const QFont &font);

// One desktop the windows are tried under: a palette set on the application, or the GTK
// theme (no palette: the one the theme gave).
struct Desktop {
    QString name;
    std::optional<QPalette> palette;
};
QList<Desktop> desktops();

// Set before the application object exists: asks for the GTK theme in its dark variant when
// CONTRAST_GTK is set, the theme's plugin is installed and an X display is there to start
// GTK on; gtkThemeAsked tells afterwards whether it was.
void askForGtkTheme();
bool gtkThemeAsked();

// Takes a scene: the window and its name. A scene source draws every scene through one.
using Shot = std::function<bool(QWidget *window, const QString &name)>;
using SceneSource = std::function<bool(const Shot &shot)>;

// A suite's own word on what a text is held to, where it has one: the ratio, or nothing for
// the usual one.
using Allowance = std::function<std::optional<double>(const Finding &finding)>;

// Renders every scene as it is and with every button and drop-down under the mouse, measures
// each text and returns what was measured; scenesTaken counts the scenes, hoverChanged those
// whose hovered rendering differs from the plain one.
struct Survey {
    QList<Finding> findings;
    int scenesTaken = 0, hoverChanged = 0;
    bool drawn = false;
};
Survey survey(const SceneSource &scenes, const ExtraAreas &extra = {}, const Allowance &allowance = {});

// The suites' one case: takes the desktop by name (a palette set on the application for the
// time of the survey, or the GTK theme the program was started with), surveys the scenes and
// returns the texts under their ratio, one line each, or what kept the survey from being
// made. skip is set, and nothing surveyed, when the desktop cannot be had here (the GTK theme
// without CONTRAST_GTK, an X display or the theme's plugin). CONTRAST_TABLE=1 prints every
// figure; CONTRAST_IMAGES=FOLDER keeps every scene as it was read.
QString check(const QString &desktop, const SceneSource &scenes, const ExtraAreas &extra, QString *skip,
              const Allowance &allowance = {});

// What the three contrast suites share around check: their rows, one per desktop (the column
// "desktop"); the verdict of one row, through Qt Test (skipped where the desktop cannot be had
// here, failed with check's lines); and their main (the GTK theme asked for, the application
// in Fusion, the suite run).
void addDesktopRows();
void verifyDesktop(const QString &desktop, const SceneSource &scenes, const ExtraAreas &extra = {},
                   const Allowance &allowance = {});
int runSuite(QObject *suite, int argc, char *argv[]);

// The enabled texts under their ratio, one line each: scene, control, text, ratio.
QStringList failures(const Survey &survey);
// Every finding as a table row, for a look at the figures (CONTRAST_TABLE=1 prints it).
QStringList table(const Survey &survey);

}  // namespace contrast
