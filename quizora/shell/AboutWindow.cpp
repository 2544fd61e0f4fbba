#include "Proga.h"

#include "Fonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace quizora {

namespace {

QLabel *AddLabel(QWidget *parent, const char *name, int x, int y, int px, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(FontFor(QStringLiteral("MS Sans Serif"), px, Regular));
    label->move(x, y);
    FitToText(label);
    return label;
}

}  // namespace

TProga::TProga(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TProga"));
    setWindowTitle(QStringLiteral("О программе..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(339, 221);
    SetBackground(this, ButtonFace());
    setMouseTracking(true);

    AddLabel(this, "Label1", 88, 0, 19, QStringLiteral("Roridid uruvoz"));
    AddLabel(this, "Label9", 136, 32, 11, QStringLiteral("22.03.2003"));
    AddLabel(this, "Label2", 16, 56, 13, QStringLiteral("Составители и программисты: команда Roridid"));
    AddLabel(this, "Label3", 120, 72, 12, QStringLiteral("(открытый проект)"));
    AddLabel(this, "Label4", 72, 104, 15, QStringLiteral("Огромная благодарность:"));
    AddLabel(this, "Label6", 56, 128, 13, QStringLiteral("Всем первым читателям (из разных городов)"));
    AddLabel(this, "Label7", 72, 152, 15, QStringLiteral("Всем, кто нашёл ошибку (отовсюду)"));
    label5_ = AddLabel(this, "Label5", 8, 192, 13, QStringLiteral(QUIZORA_WEB_HOST));
    label8_ = AddLabel(this, "Label8", 192, 192, 13, QStringLiteral(QUIZORA_MAIL_ADDRESS));
    for (QLabel *link : {label5_, label8_}) {
        SetTextColour(link, clBlue);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    label5_->setAccessibleName(QStringLiteral("Сайт: ") + label5_->text());
    label8_->setAccessibleName(QStringLiteral("Почта: ") + label8_->text());
}

void TProga::Label5Click() { opener_(QUrl(QStringLiteral("http://") + label5_->text())); }

void TProga::Label8Click() { opener_(QUrl(QStringLiteral("mailto:") + label8_->text())); }

bool TProga::eventFilter(QObject *watched, QEvent *event)
{
    auto *link = qobject_cast<QLabel *>(watched);
    if (link && (link == label5_ || link == label8_)) {
        if (event->type() == QEvent::MouseMove) {
            SetTextColour(link, clRed);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
                if (link == label5_)
                    Label5Click();
                else
                    Label8Click();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TProga::mouseMoveEvent(QMouseEvent *event)
{
    // Only the window's own background turns the links back to blue: a move over another
    // label goes to that label and leaves a red link red.
    if (childAt(event->position().toPoint()) == nullptr) {
        SetTextColour(label5_, clBlue);
        SetTextColour(label8_, clBlue);
    }
    QDialog::mouseMoveEvent(event);
}

void TProga::closeEvent(QCloseEvent *event)
{
    if (closing_)
        closing_();
    event->accept();  // the window hides; it is shown again by the next "О программе..."
}

void TProga::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quizora
