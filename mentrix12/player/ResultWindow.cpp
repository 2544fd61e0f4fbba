#include "player/ResultWindow.h"

#include "player/Look.h"
#include "player/Notices.h"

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

void ResultWindow::showResult(const PlayState::Result &result)
{
    const QString text = result.kind == PlayState::ResultKind::Found
                             ? QString::fromStdString(result.text)
                             : noResultText(QString::fromStdString(result.fileName), result.total);
    resultBox_->setPlainText(text);
    resultBox_->setAccessibleDescription(text);
}

}  // namespace mentrix
