/*
 * Builds a small fixed-size dialog of text labels, two of which act as links. Their mouse events
 * pass through an event filter on the window, which turns a link red under the pointer and opens
 * its address on a left click. Moves over the bare background reach the window itself and turn
 * both links blue again. Escape and the close button both end in closeEvent, which tells the owner
 * through the closing handler.
 */
#include "shell/AboutWindow.h"

#include "window/Fonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace quizora {

namespace {

QLabel *addLabel(QWidget *parent, const char *name, int x, int y, int px, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Without this Qt would guess the format and could take text that looks like markup for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(fontFor(QStringLiteral("MS Sans Serif"), px, kRegular));
    label->move(x, y);
    // Comes after setFont so that the fit is made for the font in use.
    fitToText(label);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TProga"));
    look::setWindowColours(this, look::Window::About);
    setWindowTitle(QStringLiteral("О программе..."));
    // CustomizeWindowHint drops the default decorations, so the title bar has just the parts named
    // here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(339, 221);
    setBackground(this, buttonFace());
    // Without tracking, Qt reports moves only while a button is held, and the links would not
    // change colour on a plain hover.
    setMouseTracking(true);

    addLabel(this, "Label1", 88, 0, 19, QStringLiteral("Roridid uruvoz"));
    addLabel(this, "Label9", 136, 32, 11, QStringLiteral("22.03.2003"));
    addLabel(this, "Label2", 16, 56, 13, QStringLiteral("Составители и программисты: команда Roridid"));
    addLabel(this, "Label3", 120, 72, 12, QStringLiteral("(открытый проект)"));
    addLabel(this, "Label4", 72, 104, 15, QStringLiteral("Огромная благодарность:"));
    addLabel(this, "Label6", 56, 128, 13, QStringLiteral("Всем первым читателям (из разных городов)"));
    addLabel(this, "Label7", 72, 152, 15, QStringLiteral("Всем, кто нашёл ошибку (отовсюду)"));
    webLink_ = addLabel(this, "Label5", 8, 192, 13, QStringLiteral(QUIZORA_WEB_HOST));
    mailLink_ = addLabel(this, "Label8", 192, 192, 13, QStringLiteral(QUIZORA_MAIL_ADDRESS));
    for (QLabel *link : {webLink_, mailLink_}) {
        setTextColour(link, kBlue);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    webLink_->setAccessibleName(QStringLiteral("Сайт: ") + webLink_->text());
    mailLink_->setAccessibleName(QStringLiteral("Почта: ") + mailLink_->text());
}

// The label's text doubles as the address, so changing the caption changes what is opened.
void AboutWindow::webLinkClicked() { opener_(QUrl(QStringLiteral("http://") + webLink_->text())); }

void AboutWindow::mailLinkClicked() { opener_(QUrl(QStringLiteral("mailto:") + mailLink_->text())); }

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *link = qobject_cast<QLabel *>(watched);
    // The member pointers are compared because a filter may be asked about objects other than the
    // two links.
    if (link && (link == webLink_ || link == mailLink_)) {
        if (event->type() == QEvent::MouseMove) {
            setTextColour(link, kRed);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Qt sends the release to the widget that was pressed, even when the pointer has left
            // it. The rectangle test lets the user cancel a click by dragging off the link.
            if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
                if (link == webLink_)
                    webLinkClicked();
                else
                    mailLinkClicked();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Only the window's own background turns the links back to blue: a move over another
    // label goes to that label and leaves a red link red.
    if (childAt(event->position().toPoint()) == nullptr) {
        setTextColour(webLink_, kBlue);
        setTextColour(mailLink_, kBlue);
    }
    QDialog::mouseMoveEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    // The handler is optional, and calling an empty std::function would throw.
    if (closing_)
        closing_();
    event->accept();  // the window hides; it is shown again by the next "О программе..."
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Handled here so that Escape goes through close() and closeEvent instead of QDialog's own
    // reject handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quizora
