#include "window/TestWindow.h"

#include "window/Fonts.h"
#include "window/ScreenReader.h"
#include "common/WindowLook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quizora {

namespace {

const char *const kTwoSlotNames[] = {"YesBtn", "NoBtn"};
const char *const kSlotNames[] = {"odin", "Dwa", "Tri", "hetire", "pat"};

QLabel *makeLabel(QWidget *parent, const char *name, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);  // test texts are never markup
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

}  // namespace

TestWindow::TestWindow(const TestDefinition &definition, const TestGeometry &geometry, QWidget *owner)
    : QDialog(owner), run_(definition)
{
    setObjectName(QString::fromUtf8(definition.key));
    look::setWindowColours(this, look::Window::Test);
    setWindowTitle(QString::fromUtf8(geometry.windowTitle));
    // No caption buttons; the window closes through "На главную".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackground(this, buttonFace());
    const QSize client(geometry.clientWidth, geometry.clientHeight);
    if (geometry.maximisable) {
        setMinimumSize(client);
        resize(client);
    } else {
        setFixedSize(client);
    }
    buildViews(definition, geometry);
    buildSlots(definition, geometry);
    buildButtons(geometry);

    // A question is read once, with the option the focus comes to; the option keeps it only
    // until the focus leaves it, so that moving among the options reads each option alone.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (auto *slot = qobject_cast<QRadioButton *>(old); slot && answerSlots_.contains(slot))
            slot->setAccessibleDescription(QString());
    });

    // The run has started (question 1) with the window's construction.
    finishView_->hide();
    resultView_->hide();
    questionView_->show();
    nextButton_->show();
    showQuestion();
}

TestWindow::~TestWindow() { disconnect(focusWatch_); }

// The frame and the three texts in it: the question, "ТЕСТ ОКОНЧЕН" and the result.
void TestWindow::buildViews(const TestDefinition &definition, const TestGeometry &geometry)
{
    frame_ = new QGroupBox(QString::fromUtf8(definition.frameCaption), this);
    frame_->setObjectName(QStringLiteral("GroupBox1"));
    frame_->setGeometry(0, 0, geometry.clientWidth, geometry.clientHeight);
    frame_->setFont(fontFor(QStringLiteral("MS Sans Serif"), kFrameFontPx));
    setTextColour(frame_, kMaroon);
    setBackground(frame_, infoBackground());

    questionView_ = makeLabel(frame_, "VoprView", fontFor(QStringLiteral("MS Sans Serif"), kQuestionFontPx), kNavy);
    questionView_->setGeometry(geometry.questionX, kQuestionTop, geometry.questionWidth, kQuestionHeight);
    questionView_->setWordWrap(true);
    questionView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    finishView_ = makeLabel(frame_, "FinishView",
                            fontFor(QStringLiteral("MS Sans Serif"), kFinishFontPx, geometry.finishPlain ? kRegular : kBoldItalic),
                            kMaroon);
    finishView_->setGeometry(geometry.finishX, kFinishTop, geometry.finishWidth, kFinishHeight);
    finishView_->setText(QStringLiteral("ТЕСТ ОКОНЧЕН"));

    resultView_ = makeLabel(frame_, "ResultView", fontFor(QStringLiteral("MS Sans Serif"), geometry.resultFontPx), kNavy);
    resultView_->setGeometry(kResultX, kResultTop, geometry.resultWidth, geometry.resultHeight);
    resultView_->setWordWrap(true);
    resultView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultView_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The answer slots and the continuation labels under the first three.
void TestWindow::buildSlots(const TestDefinition &definition, const TestGeometry &geometry)
{
    const QFont slotFont = fontFor(QStringLiteral("MS Sans Serif"), kSlotFontPx);
    slotGroup_ = new QButtonGroup(this);
    for (int i = 0; i < definition.slotCount && i < geometry.slotRows; ++i) {
        auto *slot = new QRadioButton(frame_);
        slot->setObjectName(QLatin1String(definition.slotCount == 2 ? kTwoSlotNames[i] : kSlotNames[i]));
        slot->setFont(slotFont);
        setTextColour(slot, kNavy);
        slot->setGeometry(kSlotX, geometry.slotPlaces[static_cast<std::size_t>(i)].top,
                          geometry.slotPlaces[static_cast<std::size_t>(i)].width, kSlotHeight);
        if (i < static_cast<int>(definition.fixedCaptions.size()))
            slot->setText(QString::fromUtf8(definition.fixedCaptions[static_cast<std::size_t>(i)]));
        slotGroup_->addButton(slot, i + 1);
        connect(slot, &QRadioButton::clicked, this, &TestWindow::slotClicked);
        answerSlots_.push_back(slot);
    }

    for (int i = 0; i < 3; ++i) {
        const std::string_view name = geometry.continuationNames[static_cast<std::size_t>(i)];
        if (name.empty() || i >= answerSlots_.size())
            continue;
        continuation_[i] = makeLabel(frame_, std::string(name).c_str(), slotFont, kNavy);
        continuation_[i]->move(kContinuationX, geometry.slotPlaces[static_cast<std::size_t>(i)].top + kContinuationBelowSlot);
    }
}

// "Далее >>" and "На главную", and the tab order through the slots and them.
void TestWindow::buildButtons(const TestGeometry &geometry)
{
    const QFont buttonFont = fontFor(QStringLiteral("MS Sans Serif"), kButtonFontPx);
    nextButton_ = new QPushButton(QStringLiteral("Далее >>"), frame_);
    nextButton_->setObjectName(QStringLiteral("GoBtn"));
    nextButton_->setGeometry(geometry.nextX, geometry.buttonTop, kNextWidth, kButtonHeight);
    homeButton_ = new QPushButton(QStringLiteral("На главную"), frame_);
    homeButton_->setObjectName(QStringLiteral("CancelBtn"));
    homeButton_->setGeometry(geometry.homeX, geometry.buttonTop, kHomeWidth, kButtonHeight);
    for (QPushButton *button : {nextButton_, homeButton_}) {
        button->setFont(buttonFont);
        setTextColour(button, kNavy);
        button->setAutoDefault(false);
    }
    connect(nextButton_, &QPushButton::clicked, this, &TestWindow::nextClicked);
    connect(homeButton_, &QPushButton::clicked, this, &TestWindow::homeClicked);

    // Tab moves through the controls in screen order: the slots top to bottom, then the
    // buttons left to right.
    QWidget *previous = nullptr;
    QVector<QWidget *> order(answerSlots_.begin(), answerSlots_.end());
    if (geometry.homeX < geometry.nextX)
        order << homeButton_ << nextButton_;
    else
        order << nextButton_ << homeButton_;
    for (QWidget *widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QLabel *TestWindow::continuationLabel(int slot) const
{
    // slot counts from 1 and continuation_ from 0: slot 3 reads continuation_[2], while 0 or 4
    // gives nullptr.
    return slot >= 1 && slot <= 3 ? continuation_[slot - 1] : nullptr;
}

// Shows the first count slots and hides the rest: with five slots, 3 leaves indexes 0 to 2
// visible, and 0 hides them all.
void TestWindow::setSlotsVisible(int count)
{
    for (int i = 0; i < answerSlots_.size(); ++i)
        answerSlots_[i]->setVisible(i < count);
}

void TestWindow::showQuestion()
{
    const Question &question = run_.currentQuestion();
    const QString line = QString::fromStdString(questionLine(run_.questionNumber(), question.text));
    QRadioButton *const first = answerSlots_.value(0);
    const bool focusStays = first && isVisible() && first->hasFocus();
    // A screen reader reads the question with the first option, where the focus comes with
    // every question, and with "Далее >>"; the other options read alone.
    for (QRadioButton *slot : answerSlots_)
        slot->setAccessibleDescription(slot == first ? line : QString());
    nextButton_->setAccessibleDescription(line);
    look::uncheckAll(slotGroup_);
    questionView_->setText(line);
    const auto options = question.options();
    if (run_.definition().fixedCaptions.empty()) {
        for (int i = 0; i < static_cast<int>(options.size()) && i < answerSlots_.size(); ++i)
            answerSlots_[i]->setText(QString::fromUtf8(options[static_cast<std::size_t>(i)].caption));
    }
    setSlotsVisible(static_cast<int>(options.size()));
    for (int i = 0; i < 3; ++i) {
        if (!continuation_[i])
            continue;
        continuation_[i]->setText(i < static_cast<int>(options.size()) ? QString::fromUtf8(options[static_cast<std::size_t>(i)].continuation)
                                                                       : QString());
        fitToText(continuation_[i]);
    }
    // An option on two lines reads as both: its caption and the continuation under it.
    for (int i = 0; i < answerSlots_.size(); ++i) {
        QLabel *continuation = continuationLabel(i + 1);
        answerSlots_[i]->setAccessibleName(continuation && !continuation->text().isEmpty()
                                               ? answerSlots_[i]->text() + QLatin1Char(' ') + continuation->text()
                                               : QString());
    }
    // Where the focus is on the first option already, it does not move, and a screen reader
    // would read nothing of the new question and its options: it is told the focus came anew.
    if (focusStays)
        focusAnew(first);
    else if (first && isVisible())
        first->setFocus();
    // Disabled once the focus has left it, which then goes nowhere else on its own.
    nextButton_->setEnabled(false);
}

// The next button stays enabled from the last answer and becomes the way to the result. Its
// description is set before the slots are hidden, because hiding the focused slot can move the
// focus to it.
void TestWindow::showEndScreen()
{
    const QWidget *focusBefore = QApplication::focusWidget();
    nextButton_->setAccessibleDescription(finishView_->text());
    finishView_->show();
    nextButton_->setText(QStringLiteral("Результат"));
    resultView_->hide();
    questionView_->hide();
    setSlotsVisible(0);
    for (QLabel *label : continuation_) {
        if (label) {
            label->clear();
            fitToText(label);
        }
    }
    focusAndAnnounce(nextButton_, focusBefore);
}

void TestWindow::showResultScreen()
{
    const QWidget *focusBefore = QApplication::focusWidget();
    resultView_->setText(QString::fromUtf8(run_.resultText()));
    // "На главную" is the one control left; it reads the result when the focus reaches it,
    // which hiding "Результат" may do at once.
    homeButton_->setAccessibleDescription(resultView_->text());
    finishView_->hide();
    nextButton_->hide();
    resultView_->show();
    questionView_->hide();
    setSlotsVisible(0);
    focusAndAnnounce(homeButton_, focusBefore);
}

void TestWindow::slotClicked() { nextButton_->setEnabled(true); }

// The stage is read after advance, so the screen shown is the one the answer led to. On the end
// screen the last slot is still checked, because uncheckAll runs just in showQuestion, so advance
// receives that number once more.
void TestWindow::nextClicked()
{
    const int checked = slotGroup_->checkedId();  // the slot's number, -1 when none is checked
    run_.advance(checked == -1 ? std::nullopt : std::optional<int>(checked));
    switch (run_.stage()) {
    case RunStage::Answering:
        showQuestion();
        break;
    case RunStage::Finished:
        showEndScreen();
        break;
    case RunStage::ResultShown:
        showResultScreen();
        break;
    }
}

void TestWindow::homeClicked() { close(); }

void TestWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Key_3 gives index 2. A digit for a hidden or absent slot is swallowed and changes nothing;
    // with a modifier held the key goes on to the later checks.
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && event->modifiers() == Qt::NoModifier) {
        const int slot = key - Qt::Key_1;
        if (slot < answerSlots_.size() && answerSlots_[slot]->isVisible()) {
            answerSlots_[slot]->setChecked(true);
            answerSlots_[slot]->setFocus();
            // setChecked does not emit clicked, so the handler is called directly to enable the
            // button.
            slotClicked();
        }
        return;
    }
    // Enter is consumed even when the button is hidden or disabled, so it does not reach QDialog's
    // default-button handling.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (nextButton_->isVisible() && nextButton_->isEnabled())
            nextClicked();
        return;
    }
    if (event->matches(QKeySequence::Copy) && resultView_->isVisible()) {
        const QString selected = resultView_->selectedText();
        QApplication::clipboard()->setText(selected.isEmpty() ? resultView_->text() : selected);
        return;
    }
    // QDialog's own handler would reject the dialog and so close it.
    if (key == Qt::Key_Escape)
        return;  // the window closes only through "На главную"
    QDialog::keyPressEvent(event);
}

void TestWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // frame_ is null until the constructor creates it, and a resize could arrive before that. The
    // controls inside the frame keep their places.
    if (frame_)
        frame_->setGeometry(rect());
}

}  // namespace quizora
