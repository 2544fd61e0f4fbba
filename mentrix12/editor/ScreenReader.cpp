/*
 * Raises the editor's accessibility events, from announce and from a focus filter on item views,
 * through one function that picks the sink if one is set and Qt otherwise.
 */
#include "editor/ScreenReader.h"

#include "common/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace editor {

namespace {

// Read at each event, so a sink set later also receives from filters already installed.
AccessibilityEventSink sink_ = nullptr;

void raise(QAccessibleEvent *event)
{
    if (sink_)
        sink_(event);
    else
        QAccessible::updateAccessibility(event);
}

class RowOnEntry : public QObject {
public:
    // The view is the parent and deletes the filter, so sayCurrentRowOnEntry keeps no pointer.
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
        // By the time the timer fires, the focus may have moved on or the list may have been
        // emptied.
        if (!view_ || !view_->hasFocus() || !view_->currentIndex().isValid())
            return;
        QAccessibleEvent focus(view_, QAccessible::Focus);
        focus.setChild(view_->currentIndex().row());
        raise(&focus);
    }

    QPointer<QAbstractItemView> view_;
};

}  // namespace

void announce(QWidget *context, const QString &text) { a11y::announce(context, text, raise); }

void sayCurrentRowOnEntry(QAbstractItemView *view) { new RowOnEntry(view); }

void setAccessibilityEventSink(AccessibilityEventSink sink) { sink_ = sink; }

}  // namespace editor
