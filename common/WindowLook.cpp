#include "WindowLook.h"

#include "Accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace look {

QString faceFor(const QString &family)
{
    if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("Comic Sans MS"))
        return QStringLiteral("PT Sans");
    if (family == QLatin1String("Arial"))
        return QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return family;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPalette withTextColour(QPalette palette, const QColor &colour)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    return palette;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    widget->setPalette(withTextColour(widget->palette(), colour));
}

void prepareApplication(const QString &name)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(name);
    a11y::install();
}

void uncheckAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(exclusive);
}

}  // namespace look
