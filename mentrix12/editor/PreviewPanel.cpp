/*
 * Stacks a label coloured as a title bar, a label for the picture of the question window and the
 * button that runs the test. The picture arrives already drawn. showWindow and showNothing refill
 * the same two labels, so either may follow the other.
 */
#include "editor/PreviewPanel.h"

#include "editor/PanelLook.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

PreviewPanel::PreviewPanel(QAction *run, QWidget *parent) : QGroupBox(QStringLiteral("Так вопрос покажет плеер"), parent)
{
    setObjectName(QStringLiteral("previewBox"));
    auto *layout = new QVBoxLayout(this);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("previewTitle"));
    // The title is still empty, so the accessible name is the purpose alone until showWindow adds
    // a text.
    makeInformative(title_, QStringLiteral("Заголовок окна вопроса"));
    title_->setTextFormat(Qt::PlainText);
    title_->setAutoFillBackground(true);
    QPalette titleBar = title_->palette();
    titleBar.setColor(QPalette::Window, QColor(0, 0, 128));
    titleBar.setColor(QPalette::WindowText, Qt::white);
    title_->setPalette(titleBar);
    title_->setContentsMargins(4, 2, 4, 2);
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("previewImage"));
    image_->setAccessibleName(QStringLiteral("Окно вопроса в плеере"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton *const runButton = actionButton(QStringLiteral("runTest"), QStringLiteral("Пройти тест"), QStringLiteral("Пройти тест в плеере"), run);
    layout->addWidget(title_);
    layout->addWidget(image_);
    layout->addStretch(1);
    layout->addWidget(runButton, 0, Qt::AlignRight);
}

// An image 960 pixels wide with a device pixel ratio of 1.5 gives a title 640 wide; with a null
// image the title takes the width its own text asks for.
void PreviewPanel::showWindow(const QString &title, const QImage &image)
{
    setLabelText(title_, title);
    if (image.isNull()) {
        image_->setPixmap(QPixmap());
        image_->setText(QStringLiteral("Вопрос не помещается в запись, и плеер не сможет его показать."));
    } else {
        image_->setPixmap(QPixmap::fromImage(image));
    }
    // The title bar as wide as the window under it, in the widget's own (logical) pixels.
    title_->setFixedWidth(image.isNull() ? title_->sizeHint().width() : qRound(image.width() / image.devicePixelRatio()));
}

void PreviewPanel::showNothing(const QString &why)
{
    setLabelText(title_, QString());
    // A QLabel holds either a pixmap or a text, so the reason replaces the picture.
    image_->setPixmap(QPixmap());
    image_->setText(why);
}

}  // namespace editor
