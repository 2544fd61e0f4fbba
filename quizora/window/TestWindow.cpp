#include "TestForm.h"

#include "Fonts.h"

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

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const char *const kTwoSlotNames[] = {"YesBtn", "NoBtn"};
const char *const kSlotNames[] = {"odin", "Dwa", "Tri", "hetire", "pat"};

QLabel *MakeLabel(QWidget *parent, const char *name, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);  // test texts are never markup
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

}  // namespace

TTestForm::TTestForm(const TTestDefinition &definition, const TLayoutRow &layout, QWidget *owner)
    : QDialog(owner), definition_(definition), layout_(layout), run_(definition)
{
    setObjectName(Text(definition.Key));
    setWindowTitle(Text(layout.WindowTitle));
    // No caption buttons; the window closes through "На главную".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetBackground(this, ButtonFace());
    const QSize client(layout.ClientWidth, layout.ClientHeight);
    if (layout.Maximisable) {
        setMinimumSize(client);
        resize(client);
    } else {
        setFixedSize(client);
    }

    groupBox_ = new QGroupBox(Text(definition.FrameCaption), this);
    groupBox_->setObjectName(QStringLiteral("GroupBox1"));
    groupBox_->setGeometry(0, 0, layout.ClientWidth, layout.ClientHeight);
    groupBox_->setFont(FontFor(QStringLiteral("MS Sans Serif"), kFrameFontPx));
    SetTextColour(groupBox_, clMaroon);
    SetBackground(groupBox_, InfoBackground());

    voprView_ = MakeLabel(groupBox_, "VoprView", FontFor(QStringLiteral("MS Sans Serif"), kVoprFontPx), clNavy);
    voprView_->setGeometry(layout.VoprX, kVoprTop, layout.VoprWidth, kVoprHeight);
    voprView_->setWordWrap(true);
    voprView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    finishView_ = MakeLabel(groupBox_, "FinishView",
                            FontFor(QStringLiteral("MS Sans Serif"), kFinishFontPx, layout.FinishPlain ? Regular : BoldItalic),
                            clMaroon);
    finishView_->setGeometry(layout.FinishX, kFinishTop, layout.FinishWidth, kFinishHeight);
    finishView_->setText(QStringLiteral("ТЕСТ ОКОНЧЕН"));

    resultView_ = MakeLabel(groupBox_, "ResultView", FontFor(QStringLiteral("MS Sans Serif"), layout.ResultFontPx), clNavy);
    resultView_->setGeometry(kResultX, kResultTop, layout.ResultWidth, layout.ResultHeight);
    resultView_->setWordWrap(true);
    resultView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultView_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QFont slotFont = FontFor(QStringLiteral("MS Sans Serif"), kSlotFontPx);
    slotGroup_ = new QButtonGroup(this);
    for (int i = 0; i < definition.SlotCount && i < layout.SlotRows; ++i) {
        auto *slot = new QRadioButton(groupBox_);
        slot->setObjectName(QLatin1String(definition.SlotCount == 2 ? kTwoSlotNames[i] : kSlotNames[i]));
        slot->setFont(slotFont);
        SetTextColour(slot, clNavy);
        slot->setGeometry(kSlotX, layout.Slots[static_cast<std::size_t>(i)].Top,
                          layout.Slots[static_cast<std::size_t>(i)].Width, kSlotHeight);
        if (i < static_cast<int>(definition.FixedCaptions.size()))
            slot->setText(Text(definition.FixedCaptions[static_cast<std::size_t>(i)]));
        slotGroup_->addButton(slot, i + 1);
        connect(slot, &QRadioButton::clicked, this, &TTestForm::SlotClick);
        slots_.push_back(slot);
    }

    for (int i = 0; i < 3; ++i) {
        const std::string_view name = layout.ContinuationNames[static_cast<std::size_t>(i)];
        if (name.empty() || i >= slots_.size())
            continue;
        continuation_[i] = MakeLabel(groupBox_, std::string(name).c_str(), slotFont, clNavy);
        continuation_[i]->move(kContinuationX, layout.Slots[static_cast<std::size_t>(i)].Top + kContinuationBelowSlot);
    }

    const QFont buttonFont = FontFor(QStringLiteral("MS Sans Serif"), kButtonFontPx);
    goBtn_ = new QPushButton(QStringLiteral("Далее >>"), groupBox_);
    goBtn_->setObjectName(QStringLiteral("GoBtn"));
    goBtn_->setGeometry(layout.GoX, layout.ButtonTop, kGoWidth, kButtonHeight);
    cancelBtn_ = new QPushButton(QStringLiteral("На главную"), groupBox_);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    cancelBtn_->setGeometry(layout.CancelX, layout.ButtonTop, kCancelWidth, kButtonHeight);
    for (QPushButton *button : {goBtn_, cancelBtn_}) {
        button->setFont(buttonFont);
        SetTextColour(button, clNavy);
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(goBtn_, &QPushButton::clicked, this, &TTestForm::GoBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &TTestForm::CancelBtnClick);

    // Tab moves through the controls in screen order: the slots top to bottom, then the
    // buttons left to right.
    QWidget *previous = nullptr;
    QVector<QWidget *> order(slots_.begin(), slots_.end());
    if (layout.CancelX < layout.GoX)
        order << cancelBtn_ << goBtn_;
    else
        order << goBtn_ << cancelBtn_;
    for (QWidget *widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }

    // The run has started (question 1) with the window's construction.
    finishView_->hide();
    resultView_->hide();
    voprView_->show();
    goBtn_->show();
    for (QRadioButton *slot : slots_)
        slot->show();
    goBtn_->setText(QStringLiteral("Далее >>"));
    ShowQuestion();
}

QLabel *TTestForm::ContinuationLabel(int slot) const
{
    return slot >= 1 && slot <= 3 ? continuation_[slot - 1] : nullptr;
}

void TTestForm::UncheckSlots()
{
    slotGroup_->setExclusive(false);
    for (QRadioButton *slot : slots_)
        slot->setChecked(false);
    slotGroup_->setExclusive(true);
}

void TTestForm::SetSlotsVisible(int count)
{
    for (int i = 0; i < slots_.size(); ++i)
        slots_[i]->setVisible(i < count);
}

void TTestForm::ShowQuestion()
{
    const TQuestion &question = run_.CurrentQuestion();
    goBtn_->setEnabled(false);
    UncheckSlots();
    voprView_->setText(QString::fromStdString(QuestionLine(run_.QuestionNo(), question.Text)));
    const auto options = question.Options();
    if (definition_.FixedCaptions.empty()) {
        for (int i = 0; i < static_cast<int>(options.size()) && i < slots_.size(); ++i)
            slots_[i]->setText(Text(options[static_cast<std::size_t>(i)].Caption));
    }
    SetSlotsVisible(static_cast<int>(options.size()));
    for (int i = 0; i < 3; ++i) {
        if (!continuation_[i])
            continue;
        continuation_[i]->setText(i < static_cast<int>(options.size()) ? Text(options[static_cast<std::size_t>(i)].Continuation)
                                                                       : QString());
        FitToText(continuation_[i]);
    }
    if (!slots_.isEmpty() && isVisible())
        slots_.first()->setFocus();
}

void TTestForm::ShowEndScreen()
{
    finishView_->show();
    goBtn_->setText(QStringLiteral("Результат"));
    resultView_->hide();
    voprView_->hide();
    SetSlotsVisible(0);
    for (QLabel *label : continuation_) {
        if (label) {
            label->clear();
            FitToText(label);
        }
    }
    goBtn_->setFocus();
}

void TTestForm::ShowResultScreen()
{
    resultView_->setText(Text(run_.ResultText()));
    finishView_->hide();
    goBtn_->hide();
    resultView_->show();
    voprView_->hide();
    SetSlotsVisible(0);
    cancelBtn_->setFocus();
}

void TTestForm::SlotClick() { goBtn_->setEnabled(true); }

void TTestForm::GoBtnClick()
{
    std::optional<int> chosen;
    for (int i = 0; i < slots_.size(); ++i) {
        if (slots_[i]->isChecked()) {
            chosen = i + 1;
            break;
        }
    }
    run_.Advance(chosen);
    switch (run_.Stage()) {
    case TStage::Answering:
        ShowQuestion();
        break;
    case TStage::Finished:
        ShowEndScreen();
        break;
    case TStage::ResultShown:
        ShowResultScreen();
        break;
    }
}

void TTestForm::CancelBtnClick() { close(); }

void TTestForm::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && event->modifiers() == Qt::NoModifier) {
        const int slot = key - Qt::Key_1;
        if (slot < slots_.size() && slots_[slot]->isVisible()) {
            slots_[slot]->setChecked(true);
            slots_[slot]->setFocus();
            SlotClick();
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (goBtn_->isVisible() && goBtn_->isEnabled())
            GoBtnClick();
        return;
    }
    if (event->matches(QKeySequence::Copy) && resultView_->isVisible()) {
        const QString selected = resultView_->selectedText();
        QApplication::clipboard()->setText(selected.isEmpty() ? resultView_->text() : selected);
        return;
    }
    if (key == Qt::Key_Escape)
        return;  // the window closes only through "На главную"
    QDialog::keyPressEvent(event);
}

void TTestForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (groupBox_)
        groupBox_->setGeometry(rect());
}

}  // namespace quizora
