/*
 * Builds a banner from a wrapping label in a scroll area and a button, and keeps the list as high
 * as its text needs within a limit. showDamage() sets the text and fits the height; from then on
 * the event filter on the viewport fits it again after a resize. A click on the button only goes
 * out as a signal, and the owner takes the button away with hideAllowEditing().
 */
#include "editor/DamageBar.h"

#include "editor/PanelLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace editor {

DamageBar::DamageBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("damageBar"));
    auto *layout = new QHBoxLayout(this);
    text_ = bannerText(QStringLiteral("damageText"), QStringLiteral("Повреждения файла"));
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    allowEditing_ = new QPushButton(QStringLiteral("Разрешить п&равку"));
    allowEditing_->setObjectName(QStringLiteral("allowEditing"));
    allowEditing_->setAccessibleName(QStringLiteral("Разрешить правку повреждённого файла"));
    connect(allowEditing_, &QPushButton::clicked, this, &DamageBar::allowEditingClicked);
    // A long list scrolls within a few lines' height instead of stretching the window.
    auto *scroll = scroll_ = new QScrollArea;
    scroll->setObjectName(QStringLiteral("damageList"));
    scroll->setAccessibleName(QStringLiteral("Список повреждений файла"));
    scroll->setFocusPolicy(Qt::NoFocus);  // the text inside takes the focus and scrolls it
    scroll->setWidget(text_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which turns the label's background filling on; with it off,
    // as on the viewport, the banner's own background shows through.
    text_->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
    // The viewport is watched rather than the bar, because the label wraps to the viewport's
    // width, which also shrinks when the vertical scroll bar appears.
    scroll->viewport()->installEventFilter(this);
    layout->addWidget(allowEditing_, 0, Qt::AlignTop);
    makeBanner(this);
}

void DamageBar::showDamage(const std::vector<std::string> &damage, bool damaged)
{
    // With an empty list the old text stays, unseen, since the whole bar is hidden below.
    if (!damage.empty()) {
        QStringList lines;
        for (const std::string &line : damage)
            lines << QStringLiteral("• ") + uiText(line);
        text_->setText((damaged ? QStringLiteral("Файл повреждён, плеер его не откроет. Открыто то, что удалось прочитать; "
                                                 "файл открыт только для чтения, пока Вы не разрешите правку.\n")
                                : QStringLiteral("Файл хранит то, что редактор не сможет записать обратно. Пока Вы не измените тест, "
                                                 "файл сохранится без изменений.\n"))
                       + lines.join(QLatin1Char('\n')));
    }
    setVisible(!damage.empty());
    allowEditing_->setVisible(damaged);
    fitHeight();
}

// The text wraps anew whenever the list's width changes.
bool DamageBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        fitHeight();
    return QWidget::eventFilter(watched, event);
}

void DamageBar::fitHeight()
{
    const int cap = text_->fontMetrics().lineSpacing() * 8;
    // A viewport not laid out yet can be very narrow and would wrap the text into far too many
    // lines; 200 pixels is the least width reckoned with.
    const int width = std::max(scroll_->viewport()->width(), 200);
    const int wanted = text_->heightForWidth(width);
    // With a line spacing of 16 the cap is 128: a text 48 high gets 48, one 300 high gets 128 and
    // scrolls. heightForWidth() gives no positive height for a label that doesn't wrap, hence the
    // size hint.
    scroll_->setFixedHeight(std::min(wanted > 0 ? wanted : text_->sizeHint().height(), cap));
}

// Only the button goes; the list of damage stays in view.
void DamageBar::hideAllowEditing() { allowEditing_->setVisible(false); }

}  // namespace editor
