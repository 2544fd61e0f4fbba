#include "editor/ScreenReader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace editor {

namespace {

AccessibilityEventSink sink_ = nullptr;

void raise(QAccessibleEvent *event)
{
    if (sink_)
        sink_(event);
    else
        QAccessible::updateAccessibility(event);
}

// An announcement is an accessible object of its own, outside the tree of controls, which the
// screen reader is told has just been shown; it reads a shown notification at once. Qt 6.4
// has no announcement event.
class Announcement : public QAccessibleObject {
public:
    explicit Announcement(QObject *holder) : QAccessibleObject(holder) {}

    void setMessage(const QString &text) { text_ = text; }

    // It belongs to the application, so that the screen reader names no window or control
    // before it.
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

class RowOnEntry : public QObject {
public:
    explicit RowOnEntry(QAbstractItemView *view) : QObject(view), view_(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The focus event on the list itself follows the focus-in; the row comes after it.
        if (watched == view_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { sayRow(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void sayRow()
    {
        if (!view_ || !view_->hasFocus() || !view_->currentIndex().isValid())
            return;
        QAccessibleEvent focus(view_, QAccessible::Focus);
        focus.setChild(view_->currentIndex().row());
        raise(&focus);
    }

    QPointer<QAbstractItemView> view_;
};

}  // namespace

void announce(QWidget *context, const QString &text)
{
    if (text.isEmpty())
        return;
    static const QString holderName = QStringLiteral("screenReaderAnnouncement");
    // One announcement object per window; Qt deletes it with its holder, a child of the window.
    QWidget *window = context->window();
    QObject *holder = window->findChild<QObject *>(holderName, Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new QObject(window);
        holder->setObjectName(holderName);
        QAccessible::registerAccessibleInterface(new Announcement(holder));
    }
    auto *announcement = static_cast<Announcement *>(QAccessible::queryAccessibleInterface(holder));
    announcement->setMessage(text);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    raise(&shown);
}

void sayCurrentRowOnEntry(QAbstractItemView *view) { new RowOnEntry(view); }

void setAccessibilityEventSink(AccessibilityEventSink sink) { sink_ = sink; }

}  // namespace editor
