/*
 * Builds the player's opening window: a title, a notice and two buttons, one leading to the test
 * chooser and one to the exit. The constructor creates and connects the widgets, then calls
 * FormLoad, which may replace the notice depending on the clock. The button handlers only pass the
 * request on to the Player, which this window uses but does not create.
 */
#include "Form1.h"

#include "Look.h"
#include "Notices.h"
#include "Player.h"

#include <QLabel>
#include <QPushButton>

namespace mentrix {

Form1::Form1(Player &player) : PlayerWindow(player, "Form1", 5025, 2475)
{
    setWindowTitle(QStringLiteral("Mentrix for Windows v 1.2"));
    SetBackground(this, QColor(0x00, 0xC0, 0x00));

    label1_ = new QLabel(QStringLiteral(" Mentrix for Windows"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(TwipsRect(720, 120, 3615, 375));
    label1_->setFont(PlayerFont(QStringLiteral("Arial"), 15.75, true));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBackground(label1_, QColor(0xFF, 0xFF, 0x00));
    SetTextColour(label1_, QColor(0x00, 0x00, 0xFF));

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(TwipsRect(120, 720, 2895, 1455));
    label2_->setFont(PlayerFont(QStringLiteral("Arial"), 9.75, true));
    // Plain text format makes the label show the notice literally, even if it contains something
    // that looks like markup.
    label2_->setTextFormat(Qt::PlainText);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetBackground(label2_, QColor(0xFF, 0xFF, 0xC0));
    label2_->setText(StartNotice());

    const QFont buttonFont = PlayerFont(QStringLiteral("Times New Roman"), 11.25, true);
    command1_ = new QPushButton(QStringLiteral("Выбор теста"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(TwipsRect(3240, 720, 1575, 615));
    SetButtonColour(command1_, QColor(0xC0, 0xFF, 0xC0));
    command2_ = new QPushButton(QStringLiteral("Выход"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(TwipsRect(3240, 1560, 1575, 615));
    SetButtonColour(command2_, QColor(0xFF, 0xC0, 0xC0));
    for (QPushButton *button : {command1_, command2_}) {
        button->setFont(buttonFont);
        button->setAutoDefault(false);
    }
    connect(command1_, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2Click);

    // Has to come after label2_ is created, because FormLoad may set its text.
    FormLoad();
}

void Form1::FormLoad()
{
    // ClockMinute is an optional callback; without it the minute counts as 0 and the start notice
    // stays.
    const int minute = player_.Services().ClockMinute ? player_.Services().ClockMinute() : 0;
    // Minute 44 still keeps the start notice, and 45 and later replace it. The clock is read once,
    // during construction, so the text does not change while the window is open.
    if (minute > 44)
        label2_->setText(HoroscopeNotice());
}

void Form1::Command1Click() { player_.ShowChooser(); }

void Form1::Command2Click() { player_.Exit(); }

}  // namespace mentrix
