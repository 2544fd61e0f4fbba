/*
 * Draws a row of score stretches as a coloured bar and lets the mouse or keyboard pick one of
 * them. setPicture stores the data; partRects turns it into pixel rectangles afresh on each call,
 * and painting, hit testing and tooltips work from those, so what is drawn and what is clicked
 * agree. An index into the parts marks the current stretch, and setCurrent moves it, rewrites the
 * accessible description and repaints. A click, Enter or Space reports the stretch through
 * partClicked.
 */
#include "editor/TotalsStrip.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace editor {

namespace {

// The strip is a margin, the bar, the labels and a margin: 4 + 26 + 16 + 4 = 50 pixels high. The
// margin also gives the focus frame room above the bar.
constexpr int kMargin = 4;
constexpr int kBarHeight = 26;
constexpr int kLabelHeight = 16;

// "от -5 до 5", "5".
QString totalsSpan(int from, int to)
{
    return from == to ? QString::number(from) : QStringLiteral("от %1 до %2").arg(from).arg(to);
}

// Results count from 0 inside and from 1 in the text, and a negative one means none: a stretch
// from 3 to 5 with result 1 and one claimant that cannot be reached reads "от 3 до 5: результат 2,
// набрать нельзя".
QString partText(const TotalsPart &part)
{
    const QString span = totalsSpan(part.from, part.to);
    QString text;
    if (part.result < 0)
        text = QStringLiteral("%1: нет результата").arg(span);
    else
        text = QStringLiteral("%1: результат %2").arg(span).arg(part.result + 1);
    if (part.claimants > 1)
        text += QStringLiteral(" (диапазоны пересекаются: подходят %1)")
                    .arg(counted(part.claimants, "результат", "результата", "результатов"));
    if (!part.reachable)
        text += QStringLiteral(", набрать нельзя");
    return text;
}

}  // namespace

TotalsStrip::TotalsStrip(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
}

QSize TotalsStrip::sizeHint() const { return {480, kBarHeight + kLabelHeight + 2 * kMargin}; }
QSize TotalsStrip::minimumSizeHint() const { return {120, kBarHeight + kLabelHeight + 2 * kMargin}; }

void TotalsStrip::setPicture(TotalsPicture picture)
{
    picture_ = std::move(picture);
    // The old position is kept where it still fits: with current_ at 4, a new picture of three
    // stretches makes it 2, and -1 becomes 0. The empty case is split off because clamp needs an
    // upper bound that is not below the lower one.
    current_ = picture_.parts.empty() ? -1 : std::clamp(current_, 0, int(picture_.parts.size()) - 1);
    describe();
    update();
}

// Has to run after each change of picture_ or current_, or a screen reader would be given the old
// words for the painted strip.
void TotalsStrip::describe()
{
    QString text = summary();
    if (current_ >= 0)
        text += QStringLiteral(" Выбрано: %1.").arg(partText(picture_.parts[std::size_t(current_)]));
    setAccessibleDescription(text);
}

void TotalsStrip::setCurrent(int part)
{
    if (picture_.parts.empty())
        return;
    // Clamping here lets the arrow keys pass current_ - 1 or current_ + 1 unchecked; at either end
    // the index stays put and the next test returns early.
    part = std::clamp(part, 0, int(picture_.parts.size()) - 1);
    if (part == current_)
        return;
    current_ = part;
    describe();
    update();
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

bool TotalsStrip::selectFirstProblem()
{
    for (std::size_t i = 0; i < picture_.parts.size(); ++i) {
        const TotalsPart &part = picture_.parts[i];
        // Stretches that cannot be reached are passed over, as in summary, so the words and the
        // selection agree on what a problem is.
        if (part.reachable && (part.result < 0 || part.claimants > 1)) {
            setCurrent(int(i));
            return true;
        }
    }
    return false;
}

QString TotalsStrip::summary() const
{
    QStringList missing, overlapping;
    for (const TotalsPart &part : picture_.parts) {
        if (part.result < 0 && part.reachable)
            missing << totalsSpan(part.from, part.to);
        if (part.claimants > 1 && part.reachable)
            overlapping << totalsSpan(part.from, part.to);
    }
    QString text = (picture_.lowest == picture_.highest ? QStringLiteral("Сумма баллов: %1.") : QStringLiteral("Суммы баллов: %1."))
                       .arg(totalsSpan(picture_.lowest, picture_.highest));
    text += missing.isEmpty() ? QStringLiteral(" Каждой сумме подходит результат.")
                              : QStringLiteral(" Без результата: %1.").arg(missing.join(QStringLiteral(", ")));
    if (!overlapping.isEmpty())
        text += QStringLiteral(" Пересечения: %1.").arg(overlapping.join(QStringLiteral(", ")));
    if (picture_.saturates)
        text += QStringLiteral(" Сумма может выйти за пределы от -32768 до 32767.");
    return text;
}

// Result 0 gets hue 200, 1 gets 337, and 2 gets 474 % 360 = 114. Painting calls this for results
// from 0 up and colours the others itself.
QColor TotalsStrip::resultColour(int result)
{
    // Hues spread by the golden angle, so that neighbours never look alike.
    const int hue = (result * 137 + 200) % 360;
    return QColor::fromHsv(hue, 110, 235);
}

QRect TotalsStrip::barRect() const { return QRect(kMargin, kMargin, width() - 2 * kMargin, kBarHeight); }

QList<QRect> TotalsStrip::partRects() const
{
    QList<QRect> rects;
    const QRect bar = barRect();
    // Taken in double so that the difference of two far-apart totals cannot overflow an integer.
    // The 1 counts both ends: 0 to 9 is ten totals.
    const double span = double(picture_.highest) - picture_.lowest + 1;
    if (picture_.parts.empty() || bar.width() <= 0)
        return rects;
    int left = bar.left();
    for (std::size_t i = 0; i < picture_.parts.size(); ++i) {
        const TotalsPart &part = picture_.parts[i];
        const bool last = i + 1 == picture_.parts.size();
        // Each edge is computed from the bar's start, not from the previous width, so rounding
        // does not add up. With totals 0 to 9 on a 100 pixel bar starting at 4, a stretch ending
        // at 2 has its right edge at 4 + 30 = 34. The last one takes the exact end of the bar.
        int right = last ? bar.right() + 1
                         : bar.left() + int((double(part.to) - picture_.lowest + 1) / span * bar.width() + 0.5);
        right = std::clamp(right, left + 1, bar.right() + 1);
        rects << QRect(left, bar.top(), right - left, bar.height());
        // Holding left at the bar's last pixel keeps the clamp bounds in order when there are more
        // stretches than pixels; the surplus ones share that pixel, and partAt finds the first of
        // them.
        left = std::min(right, bar.right());
    }
    return rects;
}

int TotalsStrip::partAt(const QPoint &point) const
{
    const QList<QRect> rects = partRects();
    for (int i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point))
            return i;
    }
    return -1;
}

void TotalsStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bar = barRect();
    painter.fillRect(bar, palette().base());
    const QList<QRect> rects = partRects();
    const QFontMetrics metrics(font());
    for (int i = 0; i < rects.size(); ++i) {
        const TotalsPart &part = picture_.parts[std::size_t(i)];
        const QRect r = rects[i];
        QColor fill = part.result < 0 ? QColor(220, 40, 40) : resultColour(part.result);
        if (!part.reachable)
            fill = part.result < 0 ? palette().color(QPalette::Window) : fill.lighter(125);
        painter.fillRect(r, fill);
        // The patterns go over the fill and let it show through, so a stretch can be hatched and
        // dotted at once. The label comes last to stay on top.
        if (part.claimants > 1)
            painter.fillRect(r, QBrush(QColor(40, 40, 40), Qt::BDiagPattern));
        if (!part.reachable)
            painter.fillRect(r, QBrush(palette().color(QPalette::Mid), Qt::Dense6Pattern));
        const QString label = part.result < 0 ? QStringLiteral("—") : QString::number(part.result + 1);
        if (metrics.horizontalAdvance(label) + 4 <= r.width()) {
            // On the fixed fills a fixed pen; on the window's own colour, the window's text.
            if (!part.reachable && part.result < 0)
                painter.setPen(palette().color(QPalette::WindowText));
            else
                painter.setPen(part.result < 0 ? Qt::white : Qt::black);
            painter.drawText(r, Qt::AlignCenter, label);
        }
    }
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline falls one pixel beyond the rectangle's right and bottom, hence the
    // smaller rectangle.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    // The stretch the keyboard is on, framed while the strip has the focus.
    if (hasFocus() && current_ >= 0 && current_ < rects.size()) {
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(rects[current_].adjusted(1, -2, -1, 1).intersected(rect().adjusted(1, 1, -1, -1)));
        painter.setPen(palette().color(QPalette::WindowText));
    }
    const QRect labels(bar.left(), bar.bottom() + 2, bar.width(), kLabelHeight);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, QString::number(picture_.lowest));
    if (picture_.highest != picture_.lowest)
        painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, QString::number(picture_.highest));
}

void TotalsStrip::mousePressEvent(QMouseEvent *event)
{
    const int index = partAt(event->position().toPoint());
    if (index >= 0) {
        setCurrent(index);
        const TotalsPart &part = picture_.parts[std::size_t(index)];
        emit partClicked(part.result, part.from);
    }
    QWidget::mousePressEvent(event);
}

void TotalsStrip::keyPressEvent(QKeyEvent *event)
{
    const int last = int(picture_.parts.size()) - 1;
    // Ctrl and Alt combinations, and any key while there are no stretches, go to the base class,
    // which leaves the event ignored so that the parent can use it.
    if (last < 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: setCurrent(current_ - 1); break;
    case Qt::Key_Right: setCurrent(current_ + 1); break;
    case Qt::Key_Home: setCurrent(0); break;
    case Qt::Key_End: setCurrent(last); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current_ >= 0) {
            const TotalsPart &part = picture_.parts[std::size_t(current_)];
            emit partClicked(part.result, part.from);
        }
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    // The stretch's words where the keyboard is, as the mouse would get them.
    if (current_ >= 0 && hasFocus()) {
        const QRect r = partRects().value(current_);
        QToolTip::showText(mapToGlobal(r.bottomLeft()), partText(picture_.parts[std::size_t(current_)]), this);
    }
    event->accept();
}

void TotalsStrip::focusInEvent(QFocusEvent *event)
{
    if (current_ < 0 && !picture_.parts.empty())
        setCurrent(0);
    update();
    QWidget::focusInEvent(event);
}

void TotalsStrip::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

bool TotalsStrip::event(QEvent *event)
{
    // The text depends on the stretch under the pointer, so the event is answered here; off the
    // bar an old tip is taken down.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = partAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), partText(picture_.parts[std::size_t(index)]), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace editor
