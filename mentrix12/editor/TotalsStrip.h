// The totals a test can end with, from the lowest to the highest, as a strip: each stretch in
// the colour of the result the player shows for it, stretches no result takes in red, and
// stretches two or more results claim hatched.
#pragma once

#include "editor/EditorCore.h"

#include <QWidget>

namespace editor {

class TotalsStrip : public QWidget {
    Q_OBJECT
public:
    explicit TotalsStrip(QWidget *parent = nullptr);

    void setPicture(TotalsPicture picture);
    const TotalsPicture &picture() const { return picture_; }
    // The picture in words: the span, the totals without a result, the overlaps.
    QString summary() const;
    // The stretch under a point of the widget, or -1.
    int partAt(const QPoint &point) const;
    // The colour of a result's stretches.
    static QColor resultColour(int result);
    // The stretch the keyboard is on (Left, Right, Home, End move it; Enter or Space opens
    // its result as a click would), or -1 when there is none.
    int currentPart() const { return current_; }
    // Puts the keyboard on the first stretch that some way through the test ends on and no
    // result takes, or that two results claim; false when there is none.
    bool selectFirstProblem();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A stretch was clicked: the result that covers it (-1 for none) and its first total.
    void partClicked(int result, int total);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect barRect() const;
    // The stretch's share of the bar, in pixels; every stretch gets at least one.
    QList<QRect> partRects() const;

    void setCurrent(int part);
    void describe();

    TotalsPicture picture_;
    int current_ = -1;
};

}  // namespace editor
