#include "Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace quizora {

QFont fontFor(const QString &family, int pixelSize, int style)
{
    QFont font(look::faceFor(family));
    font.setPixelSize(pixelSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor infoBackground() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

void fitToText(QLabel *label)
{
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

}  // namespace quizora
