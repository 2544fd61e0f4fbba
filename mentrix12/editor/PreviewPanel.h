// The question as the player's own question window draws it, under its title bar, and the
// button that starts the player on the test.
#pragma once

#include <QGroupBox>
#include <QImage>
#include <QString>

class QAction;
class QLabel;

namespace editor {

class PreviewPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PreviewPanel(QAction *run, QWidget *parent = nullptr);

    // The window's title and client area; a null image when the question cannot be shown.
    void showWindow(const QString &title, const QImage &image);
    // No window, and why.
    void showNothing(const QString &why);

private:
    QLabel *title_, *image_;
};

}  // namespace editor
