// The about window: the program's name, its credit and two links.
#pragma once

#include "Links.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace quizora {

class TProga : public QDialog {
    Q_OBJECT
public:
    explicit TProga(QWidget *parent = nullptr);

    // Called when the window is about to close (the catalogue enables itself again).
    void SetClosingHandler(std::function<void()> handler) { closing_ = std::move(handler); }
    // Replaces the desktop's open operation (tests).
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    QLabel *WebLink() const { return label5_; }
    QLabel *MailLink() const { return label8_; }

    void Label5Click();
    void Label8Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *label5_ = nullptr;
    QLabel *label8_ = nullptr;
    std::function<void()> closing_;
    UrlOpener opener_ = OpenWithDesktop;
};

}  // namespace quizora
