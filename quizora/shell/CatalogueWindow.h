// The catalogue: three pages of test titles, descriptions under the mouse, the about command.
#pragma once

#include "Catalogue.h"

#include <QMainWindow>
#include <array>
#include <QVector>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;

namespace quizora {

class TProga;
class TTestForm;

// The titles that a move onto the title at `index` (into CatalogueEntries()) turns navy,
// besides turning itself red.
QVector<int> NavyOnHover(int index);

class TGlawForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TGlawForm(QWidget *parent = nullptr);

    void SetAbout(TProga *about);
    // Replaces the modal run of a test window (tests); the default is QDialog::exec.
    void SetModalRunner(std::function<void(TTestForm *)> runner) { runModal_ = std::move(runner); }

    void OpenTest(std::string_view key);
    void ShowAbout();
    void AboutClosing();

    // The handlers of the catalogue's events, by control.
    void TitleMouseMove(int index);
    void TitleClick(int index);
    void PageClick(int page);
    void PageLinkMouseMove(int page);
    void Label2MouseMove();
    void WiborMouseMove();
    void N1Click() { ShowAbout(); }

    int Page() const { return page_; }
    QLabel *Title(int index) const { return titles_.value(index); }
    QLabel *PageLink(int page) const { return links_.value(page - 1); }
    QLabel *Description() const { return label2_; }
    QGroupBox *Wibor() const { return wibor_; }
    QAction *AboutCommand() const { return n1_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SetTitleColour(int index, const QColor &colour);
    void MoveKeyboardHighlight(int step);

    QGroupBox *wibor_ = nullptr;
    QGroupBox *opisanie_ = nullptr;
    QLabel *label2_ = nullptr;
    QAction *n1_ = nullptr;
    QVector<QLabel *> titles_;
    QVector<QLabel *> links_;
    TProga *about_ = nullptr;
    int page_ = 1;
    std::array<bool, kPageCount> measured_{true, false, false};  // titles sized to their text
    int keyboardIndex_ = -1;
    std::function<void(TTestForm *)> runModal_;
};

}  // namespace quizora
