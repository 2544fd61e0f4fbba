// The result window: one text box the user may select in and edit.
#pragma once

#include "tstfile/PlayState.h"
#include "player/PlayerWindow.h"

class QPlainTextEdit;

namespace mentrix {

class ResultWindow : public PlayerWindow {
    Q_OBJECT
public:
    explicit ResultWindow(Player &player);

    QPlainTextEdit *resultBox() const { return resultBox_; }
    // Fills the text box with the result the play state found, or says that the file has
    // none for the total. A screen reader reads only the line at the cursor of a text box when
    // the focus arrives; what follows that line is its description, read after it.
    void showResult(const PlayState::Result &result);

private:
    QPlainTextEdit *resultBox_;
};

}  // namespace mentrix
