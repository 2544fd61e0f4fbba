#include "common/WindowLook.h"
#include "common/QtTranslations.h"

#include "common/Accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace look {

namespace {

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

Colours coloursOf(Window window)
{
    switch (window) {
    // Their designs fix their colours: navy and maroon on the tooltip yellow, the player's
    // greens, yellows and blues.
    case Window::Catalogue:
    case Window::About:
    case Window::Test:
    case Window::PlayerStart:
    case Window::PlayerChooser:
        return Colours::Own;
    // Plain dialogs and the editor: the desktop's colours throughout.
    case Window::PlayerQuestion:
    case Window::PlayerResult:
    case Window::Editor:
        return Colours::Desktop;
    }
    return Colours::Desktop;
}

QPalette ownPalette()
{
    // The Fusion style's light palette, written out: a desktop theme (GTK's among them) gives
    // the style's own standard palette its colours, so it cannot be asked for them.
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, disabled;  // active and inactive; disabled
    };
    static constexpr Role kRoles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},  {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},       {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},  {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},      {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},   {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000}, {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    static_assert(std::size(kRoles) == QPalette::NColorRoles - 1, "every role but NoRole");
    static const QPalette own = [] {
        // Every role set by name, so that none of them is taken from the desktop's palette,
        // not even by a control whose class the desktop gives a palette of its own.
        QPalette palette;
        for (const Role &entry : kRoles) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, entry.role, QColor::fromRgba(entry.normal));
            palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
        }
        return palette;
    }();
    return own;
}

void setWindowColours(QWidget *window, Window which)
{
    if (coloursOf(which) == Colours::Desktop)
        return;  // the application's palette, which is the desktop's, reaches it untouched
    // The selection's two roles are left unset: the window's controls take both from the
    // desktop, then and on every change of its palette.
    QPalette selection;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            selection.setBrush(group, role, Qt::black);
    }
    QPalette palette = ownPalette();
    palette.setResolveMask(palette.resolveMask() & ~selection.resolveMask());
    window->setPalette(palette);
}

QString faceFor(const QString &family)
{
    // The match is exact and case-sensitive: "arial" comes back unchanged.
    if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("Comic Sans MS"))
        return QStringLiteral("PT Sans");
    if (family == QLatin1String("Arial"))
        return QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    return family;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &background)
{
    constexpr double kReadable = 4.5;
    if (contrastRatio(colour, background) >= kReadable)
        return colour;
    // Towards the end that lies farther from the background, in small steps, so that the
    // colour keeps as much of its hue as it can.
    const QColor end = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(colour, end, step / 20.0);
        if (contrastRatio(candidate, background) >= kReadable)
            return candidate;
    }
    return end;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget would show its parent's background instead of the new
    // colour.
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
    installQtTranslations();
    a11y::install();
}

void uncheckAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    // Puts back the value read above, so a group that was not exclusive stays so.
    group->setExclusive(exclusive);
}

}  // namespace look
