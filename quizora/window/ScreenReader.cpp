#include "window/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace quizora {

namespace {

// An announcement is an accessible object of its own, outside the tree of controls, which the
// screen reader is told has just been shown; it reads a shown notification at once. Qt 6.4
// has no announcement event, and its description-changed event carries no text that a screen
// reader could speak, so a description changed under the focus goes unheard.
class Announcement : public QAccessibleObject {
public:
    explicit Announcement(QObject *holder) : QAccessibleObject(holder) {}

    void setMessage(const QString &text) { text_ = text; }

    // It belongs to the application, so that the screen reader names no window, frame or
    // control before it.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString text_;
};

const QString &holderName()
{
    static const QString name = QStringLiteral("screenReaderAnnouncement");
    return name;
}

void notifyOnBus(QWidget *context, const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    // One announcement object per window; Qt deletes it with its holder, a child of the window.
    QWidget *window = context->window();
    QObject *holder = window->findChild<QObject *>(holderName(), Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new QObject(window);
        holder->setObjectName(holderName());
        QAccessible::registerAccessibleInterface(new Announcement(holder));
    }
    auto *announcement = static_cast<Announcement *>(QAccessible::queryAccessibleInterface(holder));
    announcement->setMessage(text);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            emit static_cast<LinkLabel *>(widget())->pressed();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *linkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new LinkAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

}  // namespace

void setAnnouncer(Announcer announcer) { announcer_ = announcer ? announcer : notifyOnBus; }

void announce(QWidget *context, const QString &text) { announcer_(context, text); }

void focusAnew(QWidget *target)
{
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(target))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent arrived(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&arrived);
}

void focusAndAnnounce(QWidget *target, const QWidget *focusBefore)
{
    if (target == focusBefore && target->hasFocus())
        announcer_(target, target->accessibleDescription());
    else
        target->setFocus();
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    static const bool installed = (QAccessible::installFactory(linkFactory), true);
    Q_UNUSED(installed);
}

QString LinkLabel::descriptionText() const
{
    return QString::fromUtf8(descriptionText_);
}

}  // namespace quizora
