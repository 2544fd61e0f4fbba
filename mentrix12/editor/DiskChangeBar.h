// The bar over a test whose file another program has written, replaced or removed since the
// editor read or saved it: it says so, and lets the author load the file again or keep the
// version in the editor.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace editor {

class DiskChangeBar : public QWidget {
    Q_OBJECT
public:
    explicit DiskChangeBar(QWidget *parent = nullptr);

    // The file is there with other content; or it is gone from its name.
    void showChanged();
    void showRemoved();

signals:
    void reloadClicked();
    void keepClicked();

private:
    QLabel *text_;
    QPushButton *reload_;
    QPushButton *keep_;
};

}  // namespace editor
