/*
 * Changes how Qt's widgets answer the keyboard and a screen reader without subclassing them: by
 * event filters, an accessible interface of its own for radio buttons and an unseen object that
 * speaks. install hooks the key filter and the interface factory to the application, so they reach
 * widgets in any window, while the other calls work on the one view, group or window given. Helper
 * objects are children of the application, view or window they serve and are deleted with it. What
 * a filter or the factory does not handle falls through to Qt's own behaviour.
 */
#include "common/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace a11y {

namespace {

// Enter on the focused push button: the button's click, once per press (a held key repeats
// nothing). Everything else goes on as before.
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Ctrl+Enter or Shift+Enter passes through untouched. The keypad's Enter carries
        // KeypadModifier itself, so that bit is masked out before the test.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        // A filter on the application sees the events of other kinds of object too, the native
        // window among them; the cast gives null for those and the key goes on its way.
        if (!button || !button->hasFocus() || !button->isVisible())
            return false;
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        // Swallowed even when nothing was clicked: passed on, the key could press the button again
        // through its own handling or reach a dialog's default button.
        return true;
    }
};

// Each removal steps over the character that moves into the gap, which keeps the second half of
// "&&". "A && &B" loses the '&' at 2, the search goes on from 3, finds the mnemonic at 4, and "A &
// B" is left.
QString withoutMnemonic(QString text)
{
    // "&&" is a shown ampersand, a single '&' marks the mnemonic and is not shown.
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}

// Starts from what QAccessibleWidget reports and adds the checked state, the caption as name and
// the toggle action. It keeps no state: each answer is read from the button when asked.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QRadioButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        // A name set with setAccessibleName wins over the caption; the base class returns it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        // Every relation but the label that the group box around the button would be.
        auto all = QAccessibleWidget::relations(match);
        QWidget *parent = widget()->parentWidget();
        // Both tests are needed: a label relation to another object, such as a QLabel whose buddy
        // is the button, stays in the list.
        all.removeIf([parent](const QPair<QAccessibleInterface *, QAccessible::Relation> &relation) {
            return (relation.second & QAccessible::Label) && parent && relation.first
                && relation.first->object() == parent;
        });
        return all;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names << QAccessibleWidget::actionNames();
    }
    // Takes the press action as well as the toggle that actionNames adds. On a disabled button
    // either one ends here without effect; other names go to the base class.
    void doAction(const QString &name) override
    {
        // Chosen as a click chooses it, so that the window hears of the choice.
        if (name == toggleAction() || name == pressAction()) {
            if (widget()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

class CurrentItemOnFocus : public QObject {
public:
    explicit CurrentItemOnFocus(QAbstractItemView *view) : QObject(view), view_(view) { view->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The zero timer runs tell from the event loop, after the focus change has been handled.
        // With this object as its context, the call is dropped if the view is deleted first.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { tell(); });
        return false;
    }

private:
    void tell()
    {
        const QModelIndex current = view_->currentIndex();
        // The focus may have moved on before the timer fired, and an empty list has no current
        // index.
        if (!view_->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view_);
        QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
        // Cells are reached through the table interface; a view that offers none is left without
        // the extra event.
        QAccessibleInterface *item = table ? table->cellAt(current.row(), current.column()) : nullptr;
        if (!item)
            return;
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView *view_;
};

// The announcement: a notification of its own whose name is the text to speak. It belongs to
// the application, so that the screen reader names no window, frame or control before it.
class Announcement : public QAccessibleObject {
public:
    explicit Announcement(QObject *holder) : QAccessibleObject(holder) {}

    void setMessage(const QString &text) { text_ = text; }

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

// Qt asks with the name of the object's class and then of its base classes, so a subclass of
// QRadioButton gets this interface too unless a factory answers for it earlier. Null lets Qt go on
// looking.
QAccessibleInterface *radioButtonFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QRadioButton") && object && object->isWidgetType())
        return new RadioButtonAccessible(static_cast<QRadioButton *>(object));
    return nullptr;
}

}  // namespace

void install()
{
    // Set only once an application exists, so a call made too early does nothing and a later one
    // can still install.
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new EnterPressesButtons(qApp));
    QAccessible::installFactory(radioButtonFactory);
}

void readCurrentItemOnFocus(QAbstractItemView *view) { new CurrentItemOnFocus(view); }

void announce(QWidget *context, const QString &text, RaiseEvent raise)
{
    if (text.isEmpty())
        return;
    static const QString holderName = QStringLiteral("screenReaderAnnouncement");
    // One announcement object per window; Qt deletes it with its holder, a child of the window.
    QWidget *window = context->window();
    // Direct children only: a dialog is a child of its parent window, and a deeper search could
    // return the dialog's holder instead.
    QObject *holder = window->findChild<QObject *>(holderName, Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new QObject(window);
        holder->setObjectName(holderName);
        // Qt's accessibility cache takes over the interface and deletes it when the holder is
        // destroyed. Registering it here is also what makes the cast below valid.
        QAccessible::registerAccessibleInterface(new Announcement(holder));
    }
    auto *announcement = static_cast<Announcement *>(QAccessible::queryAccessibleInterface(holder));
    // The text has to be in place before the event goes out, as a reader asks for the name in
    // answer to it. The event lives on the stack, so raise must not keep its address.
    announcement->setMessage(text);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    raise(&shown);
}

// Changes the Tab bit alone, so a button that took focus by click still does. With a null stop, or
// one outside the group, no button of the group would be left for Tab to reach.
void setTabStop(QButtonGroup *group, QAbstractButton *stop)
{
    for (QAbstractButton *button : group->buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

}  // namespace a11y
