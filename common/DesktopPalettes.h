// Palettes of the desktops the windows are tried under, set on the application object as a
// desktop theme would set them: a dark one and two of high contrast. The screenshot tools take
// one by name (SCREENSHOT_PALETTE) and the contrast suites render every window under each.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace look {

// Builds complete QPalettes from short lists of named colours. paletteNamed picks a scheme by
// name, the scheme's function fills this struct, and paletteFrom spreads it over the three colour
// groups; nothing is kept between calls. The schemes use designated initialisers, which must
// follow the order of the fields here, so moving a field breaks their compilation. A field left
// out would be an invalid QColor, so a new one needs a value in each scheme.
struct PaletteColours {
    QColor window, windowText, base, alternateBase, text, button, buttonText, brightText;
    QColor light, midlight, mid, dark, shadow;
    QColor highlight, highlightedText, link, linkVisited, toolTipBase, toolTipText, placeholder;
    QColor disabledText, disabledHighlight;
};

// Sets the same roles in each group, so no role listed here is left to the style's default. Active
// and Inactive come out equal: a selection keeps its colour when its window loses focus. Disabled
// differs in six roles, the three plain text colours, the field background, the highlight and the
// text on it.
inline QPalette paletteFrom(const PaletteColours &c)
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, c.window);
        palette.setColor(group, QPalette::WindowText, disabled ? c.disabledText : c.windowText);
        // A disabled field takes the window's colour and so looks closed to input: in the dark
        // palette it goes from 0x2a to 0x35. In the two high-contrast palettes base and window are
        // equal and nothing changes.
        palette.setColor(group, QPalette::Base, disabled ? c.window : c.base);
        palette.setColor(group, QPalette::AlternateBase, c.alternateBase);
        palette.setColor(group, QPalette::Text, disabled ? c.disabledText : c.text);
        palette.setColor(group, QPalette::Button, c.button);
        palette.setColor(group, QPalette::ButtonText, disabled ? c.disabledText : c.buttonText);
        palette.setColor(group, QPalette::BrightText, c.brightText);
        palette.setColor(group, QPalette::Light, c.light);
        palette.setColor(group, QPalette::Midlight, c.midlight);
        palette.setColor(group, QPalette::Mid, c.mid);
        palette.setColor(group, QPalette::Dark, c.dark);
        palette.setColor(group, QPalette::Shadow, c.shadow);
        palette.setColor(group, QPalette::Highlight, disabled ? c.disabledHighlight : c.highlight);
        // Disabled text keeps one colour whether selected or not, so disabledText has to be
        // readable on disabledHighlight as well as on the window.
        palette.setColor(group, QPalette::HighlightedText, disabled ? c.disabledText : c.highlightedText);
        palette.setColor(group, QPalette::Link, c.link);
        palette.setColor(group, QPalette::LinkVisited, c.linkVisited);
        palette.setColor(group, QPalette::ToolTipBase, c.toolTipBase);
        palette.setColor(group, QPalette::ToolTipText, c.toolTipText);
        palette.setColor(group, QPalette::PlaceholderText, c.placeholder);
    }
    return palette;
}

// Fusion's dark palette as desktops and programs commonly give it.
inline QPalette darkPalette()
{
    // The greys for bevels keep the order styles expect around the button's 0x35: light 0x50,
    // midlight 0x45, then below it mid 0x2a, dark 0x23 and shadow 0x14. Change the button's grey
    // and these should move with it.
    return paletteFrom({.window = QColor(0x35, 0x35, 0x35), .windowText = Qt::white, .base = QColor(0x2a, 0x2a, 0x2a),
                        .alternateBase = QColor(0x42, 0x42, 0x42), .text = Qt::white, .button = QColor(0x35, 0x35, 0x35),
                        .buttonText = Qt::white, .brightText = QColor(0xff, 0x55, 0x55), .light = QColor(0x50, 0x50, 0x50),
                        .midlight = QColor(0x45, 0x45, 0x45), .mid = QColor(0x2a, 0x2a, 0x2a), .dark = QColor(0x23, 0x23, 0x23),
                        .shadow = QColor(0x14, 0x14, 0x14), .highlight = QColor(0x2a, 0x82, 0xda), .highlightedText = Qt::black,
                        .link = QColor(0x56, 0xa8, 0xf5), .linkVisited = QColor(0xb0, 0x8c, 0xf0),
                        .toolTipBase = QColor(0x2a, 0x2a, 0x2a), .toolTipText = Qt::white,
                        .placeholder = QColor(0x9a, 0x9a, 0x9a), .disabledText = QColor(0x7f, 0x7f, 0x7f),
                        .disabledHighlight = QColor(0x50, 0x50, 0x50)});
}

// High contrast, white text on black.
inline QPalette whiteOnBlackPalette()
{
    // Button, field and window are all black here, so only edges set them apart. That is why dark
    // and shadow are light colours (0xc0 and white), against their names: a dark edge would
    // vanish. Disabled text at 0x80 has a contrast of about 5.3:1 on black by the WCAG formula.
    return paletteFrom({.window = Qt::black, .windowText = Qt::white, .base = Qt::black, .alternateBase = QColor(0x1a, 0x1a, 0x1a),
                        .text = Qt::white, .button = Qt::black, .buttonText = Qt::white, .brightText = Qt::yellow,
                        .light = Qt::white, .midlight = QColor(0xc0, 0xc0, 0xc0), .mid = QColor(0x80, 0x80, 0x80),
                        .dark = QColor(0xc0, 0xc0, 0xc0), .shadow = Qt::white, .highlight = QColor(0x1a, 0xeb, 0xff),
                        .highlightedText = Qt::black, .link = Qt::yellow, .linkVisited = QColor(0xff, 0xb0, 0xff),
                        .toolTipBase = Qt::black, .toolTipText = Qt::white, .placeholder = QColor(0xc0, 0xc0, 0xc0),
                        .disabledText = QColor(0x80, 0x80, 0x80), .disabledHighlight = QColor(0x40, 0x40, 0x40)});
}

// High contrast, black text on white.
inline QPalette blackOnWhitePalette()
{
    // The mirror case: everything lies on white, so midlight, mid, dark and shadow are all 0x40 or
    // black to draw visible edges, while light stays white and does not show. Disabled text at
    // 0x80 comes to about 3.9:1 on white.
    return paletteFrom({.window = Qt::white, .windowText = Qt::black, .base = Qt::white, .alternateBase = QColor(0xf0, 0xf0, 0xf0),
                        .text = Qt::black, .button = Qt::white, .buttonText = Qt::black, .brightText = QColor(0x60, 0x00, 0x00),
                        .light = Qt::white, .midlight = QColor(0x40, 0x40, 0x40), .mid = QColor(0x40, 0x40, 0x40),
                        .dark = Qt::black, .shadow = Qt::black, .highlight = QColor(0x37, 0x00, 0x6e),
                        .highlightedText = Qt::white, .link = QColor(0x00, 0x00, 0x9f), .linkVisited = QColor(0x60, 0x00, 0x90),
                        .toolTipBase = Qt::white, .toolTipText = Qt::black, .placeholder = QColor(0x40, 0x40, 0x40),
                        .disabledText = QColor(0x80, 0x80, 0x80), .disabledHighlight = QColor(0xc0, 0xc0, 0xc0)});
}

// "dark", "white-on-black" or "black-on-white"; nothing for any other name.
inline std::optional<QPalette> paletteNamed(const QString &name)
{
    // The comparison is exact and minds the case: "Dark" matches nothing.
    if (name == QLatin1String("dark"))
        return darkPalette();
    if (name == QLatin1String("white-on-black"))
        return whiteOnBlackPalette();
    if (name == QLatin1String("black-on-white"))
        return blackOnWhitePalette();
    // An empty name ends here too, so the caller can tell "no palette" from a chosen one and keep
    // what the application has.
    return std::nullopt;
}

}  // namespace look
