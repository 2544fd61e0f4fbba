// Handing an address to the desktop's default handler (browser, mail program).
#pragma once

#include <QUrl>
#include <functional>

class QWidget;

namespace quizora {

using UrlOpener = std::function<void(const QUrl &)>;

// Opens the address without waiting and without looking at the result.
void OpenWithDesktop(const QUrl &url);

// Places a window at the centre of the screen it is on.
void CenterOnScreen(QWidget *window);

}  // namespace quizora
