#include "ContrastCheck.h"

#include "common/DesktopPalettes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contrast {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

QString nameOf(const QWidget *widget, const QString &text)
{
    const QString shown = text.left(40).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        return widget->objectName() + QStringLiteral(" «") + shown + QStringLiteral("»");
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" «") + shown + QStringLiteral("»");
}

// The part of a widget's rectangle that its ancestors up to the window leave visible, in the
// window's coordinates.
QRect visibleRect(QWidget *widget, QWidget *window, const QRect &local)
{
    QRect rect(widget->mapTo(window, local.topLeft()), local.size());
    for (QWidget *up = widget; up && up != window; up = up->parentWidget()) {
        QWidget *parent = up->parentWidget();
        if (!parent)
            break;
        rect &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    }
    return rect & window->rect();
}

// The text's own box inside the space it is laid out in, as the style places it.
QRect textBox(const QWidget *widget, const QFont &font, const QRect &space, int flags, const QString &text)
{
    const QFontMetrics metrics(font);
    return widget->style()->itemTextRect(metrics, space, flags, true, text) & space;
}

void add(QList<TextArea> &areas, QWidget *widget, QWidget *window, const QRect &textLocal, const QRect &spaceLocal,
         const QFont &font, const QString &text, bool disabled, QString control = {})
{
    if (text.trimmed().isEmpty() || textLocal.isEmpty())
        return;
    const QRect rect = visibleRect(widget, window, textLocal);
    if (rect.width() < 2 || rect.height() < 2)
        return;
    // The rim is read up to two pixels out from the text, inside the space the text was
    // given: what lies beyond it (a neighbouring item, a frame) is not the text's background.
    const QRect around = visibleRect(widget, window, textLocal.adjusted(-2, -2, 2, 2) & spaceLocal);
    if (control.isEmpty())
        control = nameOf(widget, text);
    areas.push_back({control, rect, around | rect, font, disabled, widget});
}

void labelAreas(QList<TextArea> &areas, QLabel *label, QWidget *window)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QRect space = label->contentsRect();
    const int margin = label->margin();
    space.adjust(margin, margin, -margin, -margin);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    add(areas, label, window, textBox(label, label->font(), space, flags, text), space, label->font(), text, !label->isEnabled());
}

void buttonAreas(QList<TextArea> &areas, QAbstractButton *button, QWidget *window)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect space;
    int flags = Qt::TextShowMnemonic;
    if (qobject_cast<QRadioButton *>(button)) {
        space = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QCheckBox *>(button)) {
        space = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        space = tool->rect().adjusted(3, 3, -3, -3);
        if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            space.setLeft(space.left() + tool->iconSize().width() + 4);
        flags |= Qt::AlignCenter;
    } else {
        space = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!button->icon().isNull())
            space.setLeft(space.left() + button->iconSize().width() + 4);
        flags |= Qt::AlignCenter;
    }
    add(areas, button, window, textBox(button, button->font(), space, flags, text), space, button->font(), text, !button->isEnabled());
}

void groupBoxAreas(QList<TextArea> &areas, QGroupBox *box, QWidget *window)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect space = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    add(areas, box, window, textBox(box, box->font(), space, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->title()),
        space, box->font(), box->title(), !box->isEnabled());
}

void comboAreas(QList<TextArea> &areas, QComboBox *combo, QWidget *window)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return;  // an editable one shows its text in its line edit
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    option.editable = false;
    option.frame = combo->hasFrame();
    const QRect space = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    add(areas, combo, window, textBox(combo, combo->font(), space, Qt::AlignLeft | Qt::AlignVCenter, combo->currentText()), space,
        combo->font(), combo->currentText(), !combo->isEnabled());
}

void lineEditAreas(QList<TextArea> &areas, QLineEdit *edit, QWidget *window)
{
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    const QMargins margins = edit->textMargins();
    const QRect space = edit->rect().adjusted(3 + margins.left(), 1 + margins.top(), -3 - margins.right(), -1 - margins.bottom());
    add(areas, edit, window, textBox(edit, edit->font(), space, int(edit->alignment()), text), space, edit->font(), text,
        !edit->isEnabled());
}

template <typename Edit> void textEditAreas(QList<TextArea> &areas, Edit *edit, QWidget *window)
{
    const QString text = edit->toPlainText();
    if (text.trimmed().isEmpty())
        return;
    QWidget *viewport = edit->viewport();
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    const int margin = int(edit->document()->documentMargin());
    QRect used = viewport->rect().adjusted(margin / 2, margin / 2, -margin / 2, 0);
    used.setBottom(std::min(used.bottom(), edit->cursorRect(end).bottom() + 1));
    add(areas, viewport, window, used, viewport->rect(), edit->font(), text, !edit->isEnabled(), nameOf(edit, text));
    if (!areas.isEmpty())
        areas.back().widget = edit;
}

void itemAreas(QList<TextArea> &areas, QAbstractItemView *view, QWidget *window)
{
    QAbstractItemModel *model = view->model();
    if (!model || qobject_cast<QHeaderView *>(view))
        return;
    QWidget *viewport = view->viewport();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int budget = 400;
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row, --budget) {
            const QModelIndex index = model->index(row, 0, parent);
            const QRect whole = view->visualRect(index);
            const QRect item = whole & viewport->rect();
            // A row the viewport cuts at its top or bottom shows part of its letters alone: the
            // rows wholly in view are measured.
            if (item.isEmpty() || whole.top() < 0 || whole.bottom() > viewport->rect().bottom())
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            QRect space = item.adjusted(margin, 0, -margin, 0);
            if (!index.data(Qt::DecorationRole).isNull())
                space.setLeft(space.left() + view->iconSize().width() + 2 * margin);
            QFont font = view->font();
            if (const QVariant itemFont = index.data(Qt::FontRole); itemFont.isValid())
                font = itemFont.value<QFont>();
            const int alignment = index.data(Qt::TextAlignmentRole).isValid() ? index.data(Qt::TextAlignmentRole).toInt()
                                                                               : int(Qt::AlignLeft | Qt::AlignVCenter);
            const QString elided = QFontMetrics(font).elidedText(text, view->textElideMode(), space.width());
            const bool disabled = !view->isEnabled() || !(model->flags(index) & Qt::ItemIsEnabled);
            add(areas, viewport, window, textBox(viewport, font, space, alignment, elided), item, font, text, disabled,
                QStringLiteral("%1 item «%2»").arg(view->objectName(), text.left(40)));
            if (!areas.isEmpty() && areas.back().widget == viewport && view->selectionModel())
                areas.back().selected = view->selectionModel()->isSelected(index);
            if (model->hasChildren(index))
                walk(index);
        }
    };
    walk(view->rootIndex());
}

void menuBarAreas(QList<TextArea> &areas, QMenuBar *bar, QWidget *window)
{
    for (QAction *action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator() || action->text().isEmpty())
            continue;
        const QRect space = bar->actionGeometry(action);
        add(areas, bar, window, textBox(bar, bar->font(), space, Qt::AlignCenter | Qt::TextShowMnemonic, action->text()), space,
            bar->font(), action->text(), !action->isEnabled() || !bar->isEnabled(),
            QStringLiteral("%1 «%2»").arg(bar->objectName(), action->text()));
    }
}

void tabAreas(QList<TextArea> &areas, QTabBar *bar, QWidget *window)
{
    for (int i = 0; i < bar->count(); ++i) {
        const QRect space = bar->tabRect(i).adjusted(4, 2, -4, -2);
        add(areas, bar, window, textBox(bar, bar->font(), space, Qt::AlignCenter | Qt::TextShowMnemonic, bar->tabText(i)), space,
            bar->font(), bar->tabText(i), !bar->isTabEnabled(i) || !bar->isEnabled());
    }
}

void statusAreas(QList<TextArea> &areas, QStatusBar *bar, QWidget *window)
{
    const QString text = bar->currentMessage();
    if (text.isEmpty())
        return;
    const QRect space = bar->rect().adjusted(3, 2, -3, -2);
    add(areas, bar, window, textBox(bar, bar->font(), space, Qt::AlignLeft | Qt::AlignVCenter, text), space, bar->font(), text,
        !bar->isEnabled());
}

}  // namespace

double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double requiredRatio(const QFont &font)
{
    const QFontInfo info(font);
    const double points = info.pointSizeF() > 0 ? info.pointSizeF() : info.pixelSize() * 72.0 / 96.0;
    const bool large = points >= 18.0 || (info.bold() && points >= 14.0);
    return large ? 3.0 : 4.5;
}

double requiredOfSelection(const QFont &font)
{
    const QPalette desktop = QApplication::palette("QAbstractItemView");
    double pair = 21.0;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // A translucent text colour (GTK's for a window in the background) is laid over the
        // selection as the painter lays it.
        const QColor under = desktop.color(group, QPalette::Highlight), over = desktop.color(group, QPalette::HighlightedText);
        const double a = over.alphaF();
        const QRgb laid = qRgb(int(over.red() * a + under.red() * (1 - a) + 0.5), int(over.green() * a + under.green() * (1 - a) + 0.5),
                               int(over.blue() * a + under.blue() * (1 - a) + 0.5));
        pair = std::min(pair, ratio(under.rgb(), laid));
    }
    // Less a margin: the style lays its translucent mark of the keyboard focus over the item
    // the focus is on, which takes the pair down by about a tenth (Fusion's, on GTK's pair:
    // 3.2 to 2.9).
    return std::min(requiredRatio(font), pair * 0.85);
}

QList<TextArea> textAreas(QWidget *window, const ExtraAreas &extra)
{
    QList<TextArea> areas;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        if (extra) {
            const QList<TextArea> own = extra(widget, window);
            if (!own.isEmpty()) {
                areas += own;
                continue;
            }
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            labelAreas(areas, label, window);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            buttonAreas(areas, button, window);
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            groupBoxAreas(areas, box, window);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            comboAreas(areas, combo, window);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            lineEditAreas(areas, edit, window);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            textEditAreas(areas, plain, window);
        else if (auto *rich = qobject_cast<QTextEdit *>(widget))
            textEditAreas(areas, rich, window);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            itemAreas(areas, view, window);
        else if (auto *menus = qobject_cast<QMenuBar *>(widget))
            menuBarAreas(areas, menus, window);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            tabAreas(areas, tabs, window);
        else if (auto *status = qobject_cast<QStatusBar *>(widget))
            statusAreas(areas, status, window);
    }
    return areas;
}

Measure measureArea(const QImage &image, const TextArea &area)
{
    const qreal scale = image.devicePixelRatio();
    const auto scaled = [&](const QRect &rect) {
        return QRect(QPoint(int(rect.left() * scale), int(rect.top() * scale)), QSize(int(rect.width() * scale), int(rect.height() * scale)))
               & image.rect();
    };
    const QRect inner = scaled(area.rect), outer = scaled(area.around);
    QHash<QRgb, int> rim, inside;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const QRgb pixel = line[x] & 0xFFFFFF;
            if (inner.contains(x, y))
                ++inside[pixel];
            else
                ++rim[pixel];
        }
    }
    // A rim that is too thin to tell (an area at the window's edge) leaves the inside to tell.
    const QHash<QRgb, int> &background = rim.size() > 0 ? rim : inside;
    Measure measure;
    int most = -1;
    for (auto it = background.begin(); it != background.end(); ++it) {
        if (it.value() > most) {
            most = it.value();
            measure.background = it.key();
        }
    }
    measure.text = measure.background;
    qsizetype rimPixels = 0, insidePixels = 0;
    for (int count : rim)
        rimPixels += count;
    for (int count : inside)
        insidePixels += count;
    for (auto it = inside.begin(); it != inside.end(); ++it) {
        if (it.value() < 2)
            continue;
        // On a patterned background, a colour the rim holds as often as the inside belongs to
        // the pattern, not to the text, which covers part of the inside.
        if (area.patterned && rimPixels > 0 && rim.value(it.key()) / double(rimPixels) >= it.value() / double(insidePixels))
            continue;
        const double r = ratio(it.key(), measure.background);
        if (r > measure.ratio) {
            measure.ratio = r;
            measure.text = it.key();
        }
    }
    return measure;
}

QList<Desktop> desktops()
{
    return {{QStringLiteral("dark"), look::darkPalette()},
            {QStringLiteral("white-on-black"), look::whiteOnBlackPalette()},
            {QStringLiteral("black-on-white"), look::blackOnWhitePalette()},
            {QStringLiteral("gtk-dark"), std::nullopt}};
}

namespace {
bool gtkAsked = false;
}

void askForGtkTheme()
{
    if (qEnvironmentVariableIsEmpty("CONTRAST_GTK"))
        return;
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && platform != QLatin1String("xcb")))
        return;  // GTK starts only on an X display, and ends the program when it finds none
    // The plugin is looked for where Qt keeps its plugins; without it, no GTK theme.
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
    if (!QFileInfo::exists(plugin))
        return;
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("GTK_THEME", "Adwaita:dark");
    gtkAsked = true;
}

bool gtkThemeAsked() { return gtkAsked; }

Survey survey(const SceneSource &scenes, const ExtraAreas &extra, const Allowance &allowance)
{
    Survey result;
    const Shot shot = [&](QWidget *window, const QString &scene) {
        // Read without antialiasing, so that every pixel of a glyph has the text's own
        // colour: the ratios are of colours, and a stroke thinner than a pixel (a dash, the
        // stem of a small letter) never reaches its colour when smoothed. The fonts are put
        // back before the scene goes on.
        QList<QPair<QWidget *, QFont>> fonts;
        QList<QWidget *> all = window->findChildren<QWidget *>();
        all.prepend(window);
        for (QWidget *widget : all) {
            if (widget->window() != window)
                continue;
            fonts.push_back({widget, widget->font()});
            QFont sharp = widget->font();
            sharp.setStyleStrategy(QFont::StyleStrategy((sharp.styleStrategy() & ~QFont::PreferAntialias) | QFont::NoAntialias));
            widget->setFont(sharp);
        }
        const auto restore = qScopeGuard([&fonts] {
            for (const auto &[widget, font] : fonts)
                widget->setFont(font);
        });
        QApplication::processEvents();
        const QImage plain = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const QString folder = qEnvironmentVariable("CONTRAST_IMAGES"); !folder.isEmpty())
            plain.save(QDir(folder).filePath(scene + QStringLiteral(".png")));
        const QList<TextArea> areas = textAreas(window, extra);
        const auto record = [&](const QImage &image, const TextArea &area, const QString &state) {
            const Measure measure = measureArea(image, area);
            const double required = area.selected ? requiredOfSelection(area.font) : requiredRatio(area.font);
            Finding finding{scene + state, area.control, QString(), measure.ratio, required, area.disabled, measure.text, measure.background};
            if (allowance) {
                if (const std::optional<double> own = allowance(finding))
                    finding.required = *own;
            }
            result.findings.push_back(finding);
        };
        for (const TextArea &area : areas)
            record(plain, area, QString());
        // Every button and drop-down as the pointer over it draws it.
        QList<QWidget *> hovered;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->window() == window && widget->isVisible() && widget->isEnabled()
                && (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget))) {
                widget->setAttribute(Qt::WA_UnderMouse, true);
                widget->update();
                hovered << widget;
            }
        }
        if (!hovered.isEmpty()) {
            const QImage over = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (over != plain)
                ++result.hoverChanged;
            for (const TextArea &area : textAreas(window, extra)) {
                if (hovered.contains(area.widget))
                    record(over, area, QStringLiteral(" (hovered)"));
            }
            for (QWidget *widget : hovered) {
                widget->setAttribute(Qt::WA_UnderMouse, false);
                widget->update();
            }
        }
        ++result.scenesTaken;
        return true;
    };
    result.drawn = scenes(shot);
    return result;
}

QStringList failures(const Survey &survey)
{
    QStringList lines;
    for (const Finding &finding : survey.findings) {
        if (!finding.disabled && finding.ratio < finding.required)
            lines << QStringLiteral("%1: %2 %3:1 (needs %4:1)")
                         .arg(finding.scene, finding.control, QString::number(finding.ratio, 'f', 2), QString::number(finding.required, 'f', 1));
    }
    return lines;
}

QStringList table(const Survey &survey)
{
    QStringList lines;
    for (const Finding &finding : survey.findings)
        lines << QStringLiteral("| %1 | %2 | %3 on %4 | %5:1%6 |")
                     .arg(finding.scene, finding.control, QColor(finding.textColour).name(), QColor(finding.background).name(),
                          QString::number(finding.ratio, 'f', 2), finding.disabled ? QStringLiteral(" (disabled)") : QString());
    return lines;
}

QString check(const QString &desktop, const SceneSource &scenes, const ExtraAreas &extra, QString *skip, const Allowance &allowance)
{
    std::optional<QPalette> palette;
    bool known = false;
    for (const Desktop &entry : desktops()) {
        if (entry.name == desktop) {
            palette = entry.palette;
            known = true;
        }
    }
    if (!known)
        return QStringLiteral("no desktop named ") + desktop;
    const QPalette before = QApplication::palette();
    if (palette) {
        QApplication::setPalette(*palette);
    } else {
        if (!gtkThemeAsked()) {
            *skip = QStringLiteral("the GTK theme needs CONTRAST_GTK=1, an X display and qt6-gtk-platformtheme");
            return {};
        }
        if (QApplication::palette().color(QPalette::Window).lightness() >= 128)
            return QStringLiteral("the GTK theme was asked for in its dark variant, and the palette is light");
    }
    const Survey made = survey(scenes, extra, allowance);
    QApplication::setPalette(before);
    if (!qEnvironmentVariableIsEmpty("CONTRAST_TABLE")) {
        for (const QString &line : table(made))
            std::fprintf(stdout, "%s | %s\n", qPrintable(desktop), qPrintable(line));
    }
    if (!made.drawn)
        return QStringLiteral("the scenes did not go as they should");
    if (made.scenesTaken == 0 || made.findings.isEmpty())
        return QStringLiteral("no scene, or no text in any");
    const QStringList under = failures(made);
    if (under.isEmpty())
        return {};
    return QStringLiteral("%1 of %2 texts under their ratio on the %3 desktop:\n").arg(under.size()).arg(made.findings.size()).arg(desktop)
           + under.join(QLatin1Char('\n'));
}

void addDesktopRows()
{
    QTest::addColumn<QString>("desktop");
    for (const Desktop &desktop : desktops())
        QTest::newRow(qPrintable(desktop.name)) << desktop.name;
}

void verifyDesktop(const QString &desktop, const SceneSource &scenes, const ExtraAreas &extra, const Allowance &allowance)
{
    QString skip;
    const QString failed = check(desktop, scenes, extra, &skip, allowance);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

int runSuite(QObject *suite, int argc, char *argv[])
{
    askForGtkTheme();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return QTest::qExec(suite, argc, argv);
}

}  // namespace contrast
