/*
 * Builds the first window and turns its two buttons into calls on the player. The constructor
 * creates the labels and buttons as children of the window, connects the clicks, and lastly lets
 * the clock decide whether the notice changes. Choosing a test and leaving are both handed to the
 * Player, so this window keeps no state of the test.
 */
#include "player/StartWindow.h"

#include "player/Look.h"
#include "player/Notices.h"
#include "player/Player.h"

#include <QLabel>
#include <QPushButton>

namespace mentrix {

StartWindow::StartWindow(Player &player) : PlayerWindow(player, "Form1", 5025, 2475)
{
    look::setWindowColours(this, look::Window::PlayerStart);
    setWindowTitle(QStringLiteral("Mentrix for Windows v 1.2"));
    setBackground(this, QColor(0x00, 0xC0, 0x00));

    titleLabel_ = new QLabel(QStringLiteral(" Mentrix for Windows"), this);
    titleLabel_->setObjectName(QStringLiteral("Label1"));
    titleLabel_->setGeometry(twipsRect(720, 120, 3615, 375));
    titleLabel_->setFont(playerFont(QStringLiteral("Arial"), 15.75, true));
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(titleLabel_, QColor(0xFF, 0xFF, 0x00));
    setTextColour(titleLabel_, QColor(0x00, 0x00, 0xFF));

    noticeLabel_ = new QLabel(this);
    noticeLabel_->setObjectName(QStringLiteral("Label2"));
    noticeLabel_->setGeometry(twipsRect(120, 720, 2895, 1455));
    noticeLabel_->setFont(playerFont(QStringLiteral("Arial"), 9.75, true));
    // Left to itself, a QLabel guesses the format and could render a notice that contains tags as
    // rich text.
    noticeLabel_->setTextFormat(Qt::PlainText);
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackground(noticeLabel_, QColor(0xFF, 0xFF, 0xC0));
    noticeLabel_->setText(startNotice());

    const QFont buttonFont = playerFont(QStringLiteral("Times New Roman"), 11.25, true);
    chooseButton_ = addButton(this, "Command1", QStringLiteral("Выбор теста"), twipsRect(3240, 720, 1575, 615));
    setButtonColour(chooseButton_, QColor(0xC0, 0xFF, 0xC0));
    exitButton_ = addButton(this, "Command2", QStringLiteral("Выход"), twipsRect(3240, 1560, 1575, 615));
    setButtonColour(exitButton_, QColor(0xFF, 0xC0, 0xC0));
    for (QPushButton *button : {chooseButton_, exitButton_})
        button->setFont(buttonFont);
    connect(chooseButton_, &QPushButton::clicked, this, &StartWindow::chooseClicked);
    connect(exitButton_, &QPushButton::clicked, this, &StartWindow::exitClicked);

    // Has to follow the creation of noticeLabel_, whose text it may replace.
    showClockNotice();
}

void StartWindow::showClockNotice()
{
    // An unset clockMinute counts as minute 0, which keeps the notice already shown; calling an
    // empty std::function would throw.
    const int minute = player_.services().clockMinute ? player_.services().clockMinute() : 0;
    // Minute 44 leaves the label alone; 45 to 59 replace its text.
    if (minute > 44)
        noticeLabel_->setText(horoscopeNotice());
}

void StartWindow::chooseClicked() { player_.showChooser(); }

void StartWindow::exitClicked() { player_.exit(); }

}  // namespace mentrix
