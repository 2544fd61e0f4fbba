#include "ResultWindow.h"

#include "Look.h"

#include <QPlainTextEdit>

namespace mentrix {

ResultWindow::ResultWindow(Player &player) : PlayerWindow(player, "Form4", 6315, 3195)
{
    look::setWindowColours(this, look::Window::PlayerResult);
    setWindowTitle(QStringLiteral("Результаты тестирования"));
    resultBox_ = new QPlainTextEdit(this);
    resultBox_->setObjectName(QStringLiteral("Text1"));
    resultBox_->setAccessibleName(QStringLiteral("Результат теста"));
    resultBox_->setGeometry(twipsRect(120, 120, 6015, 2775));
}

void ResultWindow::showResult(const QString &text)
{
    resultBox_->setPlainText(text);
    resultBox_->setAccessibleDescription(text);
}

}  // namespace mentrix
