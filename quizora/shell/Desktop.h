// What the shell asks of the desktop: opening an address in its default handler (browser,
// mail program) and placing a window on the screen.
#pragma once

#include <QUrl>
#include <functional>

class QWidget;

namespace quizora {

using UrlOpener = std::function<void(const QUrl &)>;

// Opens the address without waiting and without looking at the result.
void openWithDesktop(const QUrl &url);

// Places a window at the centre of the screen it is on.
void centerOnScreen(QWidget *window);

}  // namespace quizora
