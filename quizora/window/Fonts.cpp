#include "Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace quizora {

QFont fontFor(const QString &family, int pixelSize, int style)
{
    QString face = family;
    if (family == QLatin1String("MS Sans Serif"))
        face = QStringLiteral("PT Sans");
    else if (family == QLatin1String("Comic Sans MS"))
        face = QStringLiteral("PT Sans");  // the free comic faces carry no Cyrillic letters
    else if (family == QLatin1String("Arial"))
        face = QStringLiteral("Liberation Sans");
    else if (family == QLatin1String("Times New Roman"))
        face = QStringLiteral("Liberation Serif");
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor infoBackground() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

void setTextColour(QWidget *widget, const QColor &colour)
{
    // Only the enabled groups: a disabled control keeps the greyed text of the style.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void fitToText(QLabel *label)
{
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

}  // namespace quizora
