/*
 * Lays out the window around a single plain text box, left empty here; callers reach it through
 * Text1() to fill it.
 */
#include "Form4.h"

#include "Look.h"

#include <QPlainTextEdit>

namespace mentrix {

Form4::Form4(Player &player) : PlayerWindow(player, "Form4", 6315, 3195)
{
    setWindowTitle(QStringLiteral("Результаты тестирования"));
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Результат теста"));
    text1_->setGeometry(TwipsRect(120, 120, 6015, 2775));
}

}  // namespace mentrix
