/*
 * Presents title links to screen readers and sends them spoken messages. The first LinkLabel made
 * installs a factory that wraps such labels in LinkAccessible, which supplies their texts and a
 * press action. Messages go through announcer_, which can be replaced.
 */
#include "window/ScreenReader.h"

#include "common/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace quizora {

namespace {

void notifyOnBus(QWidget *context, const QString &text)
{
    if (QAccessible::isActive())
        a11y::announce(context, text, QAccessible::updateAccessibility);
}

Announcer announcer_ = notifyOnBus;

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // Without accessible texts of its own, a link reads as its text and its description
        // (not as the frame it sits in, which is what a plain widget would fall back to).
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return static_cast<const LinkLabel *>(widget())->descriptionText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    // A press only emits the signal; what follows is up to the connected slot.
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            emit static_cast<LinkLabel *>(widget())->pressed();
        else
            QAccessibleWidget::doAction(name);
    }
};

// Null tells Qt that this factory does not serve the class, so that it goes on looking elsewhere.
QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new LinkAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

}  // namespace

// A null announcer brings back the default one.
void setAnnouncer(Announcer announcer) { announcer_ = announcer ? announcer : notifyOnBus; }

void announce(QWidget *context, const QString &text) { announcer_(context, text); }

void focusAnew(QWidget *target)
{
    // Dropping the cached interface makes the focus event below create a new one, so a screen
    // reader meets the widget afresh though the focus has not moved.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(target))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent arrived(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&arrived);
}

void focusAndAnnounce(QWidget *target, const QWidget *focusBefore)
{
    // Setting the focus on a widget that already has it sends no event, so nothing would be read;
    // the description is announced instead.
    if (target == focusBefore && target->hasFocus())
        announcer_(target, target->accessibleDescription());
    else
        target->setFocus();
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // The static runs the installation once, however many labels are made.
    static const bool installed = (QAccessible::installFactory(linkFactory), true);
    Q_UNUSED(installed);
}

QString LinkLabel::descriptionText() const
{
    return QString::fromUtf8(descriptionText_);
}

}  // namespace quizora
