// The result window: one text box the user may select in and edit.
#pragma once

#include "PlayerWindow.h"

class QPlainTextEdit;

namespace mentrix {

class ResultWindow : public PlayerWindow {
    Q_OBJECT
public:
    explicit ResultWindow(Player &player);

    QPlainTextEdit *resultBox() const { return resultBox_; }

private:
    QPlainTextEdit *resultBox_;
};

}  // namespace mentrix
