// The result window: one text box the user may select in and edit.
#pragma once

#include "PlayerWindow.h"

class QPlainTextEdit;

namespace mentrix {

class Form4 : public PlayerWindow {
    Q_OBJECT
public:
    explicit Form4(Player &player);

    QPlainTextEdit *Text1() const { return text1_; }

private:
    QPlainTextEdit *text1_;
};

}  // namespace mentrix
