#include "window/Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <vector>

namespace quizora {

namespace {

QFont makeFont(const QString &family, int pixelSize, FontStyles style)
{
    QFont font(look::faceFor(family));
    font.setPixelSize(pixelSize);
    font.setBold(style.testFlag(FontStyle::Bold));
    font.setItalic(style.testFlag(FontStyle::Italic));
    font.setUnderline(style.testFlag(FontStyle::Underline));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QFont fontFor(const QString &family, int pixelSize, FontStyles style)
{
    // The windows ask for a handful of fonts again and again: every title of the catalogue,
    // every opening of a test window. Each is made once and kept, and a kept font holds on to
    // its resolved face and its rendered glyphs, so no face is matched or glyph rasterised
    // twice. Only the user-interface thread asks.
    struct Made {
        QString family;
        int pixelSize;
        FontStyles style;
        QFont font;
    };
    static std::vector<Made> made;
    for (const Made &entry : made) {
        if (entry.pixelSize == pixelSize && entry.style == style && entry.family == family)
            return entry.font;
    }
    made.push_back({family, pixelSize, style, makeFont(family, pixelSize, style)});
    return made.back().font;
}

QColor infoBackground() { return look::ownPalette().color(QPalette::ToolTipBase); }
QColor buttonFace() { return look::ownPalette().color(QPalette::Button); }

void fitToText(QLabel *label)
{
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

}  // namespace quizora
