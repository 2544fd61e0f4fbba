// Fonts and colours of the quizora windows. The windows name the families they were
// designed with; fontFor maps each to the installed face that stands in for it.
#pragma once

#include "common/WindowLook.h"

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace quizora {

inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kBlue{0x00, 0x00, 0xFF};

enum class FontStyle { Bold = 1, Italic = 2, Underline = 4 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)
inline constexpr FontStyles kRegular{};
inline constexpr FontStyles kBoldItalic = FontStyle::Bold | FontStyle::Italic;

// "MS Sans Serif" and "Comic Sans MS" → PT Sans, "Arial" → Liberation Sans,
// "Times New Roman" → Liberation Serif; the size is a character height in pixels.
QFont fontFor(const QString &family, int pixelSize, FontStyles style = kBoldItalic);

// The tooltip-background colour (clInfoBk) and button-face colour of the windows' own look.
QColor infoBackground();
QColor buttonFace();

using look::setBackground;
using look::setTextColour;
using look::withTextColour;

// Sizes a one-line label to its text (one measurement, no style polish).
void fitToText(QLabel *label);

}  // namespace quizora
