/*
 * Makes labels, banners and action buttons with their names already set, and refreshes them later.
 * The property that makeInformative stores on a label is what setLabelText reads to rebuild the
 * accessible name, so a label has to pass through makeInformative before its text changes can
 * reach that name. setNote and setBytes write through setLabelText and setLabelColour, which
 * compare before they touch the widget.
 */
#include "editor/PanelLook.h"

#include "common/WindowLook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace editor {

namespace {

constexpr int kListTextLength = 60;

// The words that say what an informative label is about, kept on the label.
constexpr char kAboutProperty[] = "accessibleAbout";

}  // namespace

QString listLine(const std::string &utf8, const QString &empty)
{
    // simplified() trims the ends and makes one space of each run of whitespace, line breaks
    // included, so a text of spaces alone counts as empty and gives the caller's replacement.
    QString text = uiText(utf8).simplified();
    if (text.isEmpty())
        return empty;
    // A text of 60 stays whole; one of 61 keeps its first 59 and gets the ellipsis, which makes 60
    // again.
    if (text.size() > kListTextLength)
        text = text.left(kListTextLength - 1) + QStringLiteral("…");
    return text;
}

QString noteText(const Note &note)
{
    return (note.severity == NoteSeverity::Error ? QStringLiteral("Ошибка: ") : QStringLiteral("Предупреждение: "))
           + uiText(note.message);
}

void setLabelColour(QLabel *label, const QColor &colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void setLabelText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    // A label without the property gives an empty string here, and its accessible name is left as
    // it was set.
    const QString about = label->property(kAboutProperty).toString();
    if (!about.isEmpty())
        label->setAccessibleName(text.isEmpty() ? about : QStringLiteral("%1: %2").arg(about, text));
}

void makeInformative(QLabel *label, const QString &about)
{
    label->setProperty(kAboutProperty, about);
    label->setAccessibleName(label->text().isEmpty() ? about : QStringLiteral("%1: %2").arg(about, label->text()));
}

void setNote(QLabel *label, const QStringList &lines, bool error)
{
    setLabelText(label, lines.join(QLatin1Char('\n')));
    // isVisibleTo tells whether the label would show if its parent did, so the comparison also
    // holds while the whole page is hidden.
    if (label->isVisibleTo(label->parentWidget()) != !lines.isEmpty())
        label->setVisible(!lines.isEmpty());
    setLabelColour(label, look::readableOn(error ? QColor(170, 0, 0) : QColor(130, 80, 0), label->palette().color(QPalette::Window)));
}

QLabel *noteLabel(const QString &name, const QString &accessible)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    makeInformative(label, accessible);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setVisible(false);
    return label;
}

QLabel *counterLabel(const QString &name, const QString &accessible)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    makeInformative(label, accessible);
    // The width is measured on a sample with a five-digit count, so a change of the wording in
    // setBytes has to be made in the sample too.
    const QFontMetrics metrics(label->font());
    label->setFixedSize(metrics.horizontalAdvance(QStringLiteral("00000 из 780 байт записи")) + 8, metrics.height() + 4);
    return label;
}

void setBytes(QLabel *label, std::size_t used)
{
    setLabelText(label, QStringLiteral("%1 из %2 байт записи").arg(used).arg(kRecordTextBudget));
    // A count equal to the budget keeps the ordinary colour; the first byte beyond it turns the
    // label red.
    setLabelColour(label, used > kRecordTextBudget ? look::readableOn(QColor(170, 0, 0), label->palette().color(QPalette::Window))
                                                   : QApplication::palette().color(QPalette::WindowText));
}

void showAsEditable(QWidget *field, bool editable)
{
    // An empty palette sets no colour of its own, so assigning it gives the field its inherited
    // look back.
    QPalette readOnlyLook;
    readOnlyLook.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    field->setPalette(editable ? QPalette() : readOnlyLook);
}

void makeBanner(QWidget *bar)
{
    bar->setAutoFillBackground(true);
    QPalette warm = bar->palette();
    warm.setColor(QPalette::Window, QColor(255, 240, 200));
    warm.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(warm);
    bar->setVisible(false);
}

QLabel *bannerText(const QString &name, const QString &accessible)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAccessibleName(accessible);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton *actionButton(const QString &name, const QString &caption, const QString &accessible, QAction *action)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    // The tip is composed once, so the action needs its text and shortcut before this call. remove
    // works on the copy that text() returns, and the action keeps its mnemonic.
    button->setToolTip(action->text().remove(QLatin1Char('&'))
                       + (action->shortcut().isEmpty() ? QString()
                                                       : QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText))));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // The button is the context of the connection, which ends with it, so the lambda cannot run on
    // a deleted button.
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

}  // namespace editor
