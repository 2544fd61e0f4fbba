/*
 * Applies fonts, colours and places to the windows' controls and escapes texts before they become
 * captions. The colour setters change a copy of the widget's palette and set it back, so the other
 * roles keep their values.
 */
#include "player/Look.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace mentrix {

QFont playerFont(const QString &family, qreal points, bool boldItalic)
{
    QFont font(look::faceFor(family));
    font.setPointSizeF(points);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont dialogFont() { return playerFont(QStringLiteral("MS Sans Serif"), 8.0, false); }

void setButtonColour(QWidget *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

void setFieldColour(QWidget *field, const QColor &colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    // A drop-down that is not editable may be painted with the button role instead of the base
    // role, so both get the field colour.
    palette.setColor(QPalette::Button, colour);
    field->setPalette(palette);
}

QPushButton *addButton(QWidget *window, const char *name, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

QString buttonCaption(const QString &text)
{
    QString caption = text;
    // "Да & Нет" becomes "Да && Нет", which the button draws with a single '&'.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

QString windowCaption(const QString &text)
{
    QString caption = text;
    caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return caption;
}

}  // namespace mentrix
