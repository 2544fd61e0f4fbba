// The about window: the program's name, its credit and two links.
#pragma once

#include "shell/Desktop.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace quizora {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Called when the window is about to close (the catalogue enables itself again).
    void setClosingHandler(std::function<void()> handler) { closing_ = std::move(handler); }
    // Replaces the desktop's open operation (tests).
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    QLabel *webLink() const { return webLink_; }
    QLabel *mailLink() const { return mailLink_; }

    void webLinkClicked();
    void mailLinkClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *webLink_ = nullptr;
    QLabel *mailLink_ = nullptr;
    std::function<void()> closing_;
    UrlOpener opener_ = openWithDesktop;
};

}  // namespace quizora
