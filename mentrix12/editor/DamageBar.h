// The banner over a file that holds what the editor cannot keep, or that the player would
// refuse: what is wrong, record by record, and for a damaged file the button that allows
// editing it.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace editor {

class DamageBar : public QWidget {
    Q_OBJECT
public:
    explicit DamageBar(QWidget *parent = nullptr);

    // Shown when there is damage; the button only for a damaged (read-only) file.
    void showDamage(const std::vector<std::string> &damage, bool damaged);
    void hideAllowEditing();

signals:
    void allowEditingClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // As high as the text, up to eight lines; beyond that the list scrolls.
    void fitHeight();

    QLabel *text_;
    QScrollArea *scroll_;
    QPushButton *allowEditing_;
};

}  // namespace editor
