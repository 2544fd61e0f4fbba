#include "GlawForm.h"

#include "Fonts.h"
#include "LayoutTable.h"
#include "Links.h"
#include "Proga.h"
#include "TestForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

namespace quizora {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int IndexOfLabel(std::string_view label)
{
    const auto entries = CatalogueEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Label == label)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr int kClientWidth = 770, kClientHeight = 481;

}  // namespace

QVector<int> NavyOnHover(int index)
{
    const auto entries = CatalogueEntries();
    const TCatalogueEntry &hovered = entries[static_cast<std::size_t>(index)];
    QVector<int> result;
    auto add = [&](std::string_view label) { result.push_back(IndexOfLabel(label)); };
    if (hovered.Page == 1) {
        // The first six titles carry their own sets; from the seventh on, the three titles
        // above and the two below.
        static const std::vector<std::vector<std::string_view>> kFirstSix = {
            {"Testik2", "Testik3"},
            {"Testik1", "Testik3", "Testik4"},
            {"Testik2", "Testik4", "Testik5"},
            {"Testik2", "Testik3", "Testik5", "Testik6"},
            {"Testik2", "Testik4", "Testik6", "Testik7"},
            {"Testik2", "Testik4", "Testik5", "Testik7", "Testik8"},
        };
        if (hovered.Position <= 6) {
            for (std::string_view label : kFirstSix[static_cast<std::size_t>(hovered.Position - 1)])
                add(label);
        } else {
            for (int position = hovered.Position - 3; position <= hovered.Position + 2; ++position) {
                if (position >= 1 && position <= 17 && position != hovered.Position)
                    add("Testik" + std::to_string(position));
            }
        }
        return result;
    }
    const bool keeps121 = hovered.Label == "Testik114"
        || (hovered.Label >= std::string_view("Testik123") && hovered.Label <= std::string_view("Testik127"));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TCatalogueEntry &entry = entries[i];
        if (entry.Page != hovered.Page || static_cast<int>(i) == index)
            continue;
        if (keeps121 && entry.Label == "Testik121")
            continue;
        if (hovered.Label == "Testik115" && entry.Label == "Testik124")
            continue;
        result.push_back(static_cast<int>(i));
    }
    return result;
}

TGlawForm::TGlawForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TGlawForm"));
    setWindowTitle(QStringLiteral("Roridid uruvoz"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    n1_ = menuBar()->addAction(QStringLiteral("О программе..."));
    n1_->setObjectName(QStringLiteral("N1"));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    connect(n1_, &QAction::triggered, this, &TGlawForm::N1Click);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    const QFont frameFont = FontFor(QStringLiteral("MS Sans Serif"), 16);
    wibor_ = new QGroupBox(QStringLiteral("Выбор теста "), client);
    wibor_->setObjectName(QStringLiteral("Wibor"));
    wibor_->setGeometry(0, 0, 393, 481);
    opisanie_ = new QGroupBox(QStringLiteral("Описание "), client);
    opisanie_->setObjectName(QStringLiteral("Opisanie"));
    opisanie_->setGeometry(392, 0, 377, 481);
    for (QGroupBox *box : {wibor_, opisanie_}) {
        box->setFont(frameFont);
        SetTextColour(box, clMaroon);
        SetBackground(box, InfoBackground());
    }
    wibor_->setMouseTracking(true);
    wibor_->installEventFilter(this);

    label2_ = new QLabel(opisanie_);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(8, 40, 361, 425);
    label2_->setFont(FontFor(QStringLiteral("Comic Sans MS"), 15));
    SetTextColour(label2_, clNavy);
    label2_->setTextFormat(Qt::PlainText);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2_->setMouseTracking(true);
    label2_->installEventFilter(this);

    for (const TCatalogueEntry &entry : CatalogueEntries()) {
        auto *title = new QLabel(Text(entry.Title), wibor_);
        title->setObjectName(Text(entry.Label));
        title->setTextFormat(Qt::PlainText);
        title->setFont(FontFor(QStringLiteral("MS Sans Serif"), entry.FontPx));
        SetTextColour(title, clNavy);
        title->move(entry.X, entry.Top);
        if (entry.Page == 1)
            FitToText(title);  // the other pages' titles are measured when first shown
        title->setCursor(Qt::PointingHandCursor);
        title->setMouseTracking(true);
        title->installEventFilter(this);
        title->setVisible(entry.Page == 1);
        const TTestDefinition *definition = FindDefinition(entry.Key);
        title->setAccessibleName(Text(entry.Title));
        if (definition)
            title->setAccessibleDescription(Text(definition->Description));
        titles_.push_back(title);
    }

    struct LinkPlace {
        const char *name;
        const char *text;
        int x;
        int px;
    };
    for (const LinkPlace &place : {LinkPlace{"Label1", "стр.1", 8, 13}, LinkPlace{"Label3", "стр.2", 72, 13},
                                   LinkPlace{"Label4", "стр.3", 136, 15}}) {
        auto *link = new QLabel(QString::fromUtf8(place.text), wibor_);
        link->setObjectName(QLatin1String(place.name));
        link->setFont(FontFor(QStringLiteral("MS Sans Serif"), place.px, BoldItalic | Underline));
        // 45 × 16, grown in height where the font's underline would fall below 16 pixels.
        link->setGeometry(place.x, 456, 45, std::max(16, QFontMetrics(link->font()).height()));
        SetTextColour(link, clBlack);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        links_.push_back(link);
    }

    setFocusPolicy(Qt::StrongFocus);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void TGlawForm::SetAbout(TProga *about)
{
    about_ = about;
    about_->SetClosingHandler([this] { AboutClosing(); });
}

void TGlawForm::OpenTest(std::string_view key)
{
    const TTestDefinition *definition = FindDefinition(key);
    const TLayoutRow *layout = FindLayout(key);
    if (!definition || !layout)
        return;  // a title whose test is not part of this build opens nothing
    auto *form = new TTestForm(*definition, *layout, this);
    hide();
    CenterOnScreen(form);
    if (runModal_)
        runModal_(form);
    else
        form->exec();
    show();
    form->deleteLater();  // never inside one of the window's own handlers
}

void TGlawForm::ShowAbout()
{
    if (!about_)
        return;
    if (!about_->isVisible())
        CenterOnScreen(about_);
    about_->show();
    about_->raise();
    about_->activateWindow();
    setEnabled(false);
}

void TGlawForm::AboutClosing() { setEnabled(true); }

void TGlawForm::closeEvent(QCloseEvent *event)
{
    // Closing the catalogue ends the program at once, the about window with it.
    event->accept();
    QApplication::quit();
}

void TGlawForm::SetTitleColour(int index, const QColor &colour)
{
    if (QLabel *title = titles_.value(index))
        SetTextColour(title, colour);
}

void TGlawForm::TitleMouseMove(int index)
{
    SetTitleColour(index, clRed);
    for (int other : NavyOnHover(index))
        SetTitleColour(other, clNavy);
    const TTestDefinition *definition = FindDefinition(CatalogueEntries()[static_cast<std::size_t>(index)].Key);
    label2_->setText(definition ? Text(definition->Description) : QString());
}

void TGlawForm::TitleClick(int index) { OpenTest(CatalogueEntries()[static_cast<std::size_t>(index)].Key); }

void TGlawForm::PageClick(int page)
{
    page_ = page;
    const auto entries = CatalogueEntries();
    for (int i = 0; i < titles_.size(); ++i) {
        const bool shown = entries[static_cast<std::size_t>(i)].Page == page;
        if (shown && !measured_[static_cast<std::size_t>(page - 1)])
            FitToText(titles_[i]);
        titles_[i]->setVisible(shown);
    }
    measured_[static_cast<std::size_t>(page - 1)] = true;
    wibor_->setTitle(page == 3 ? QStringLiteral("Тесты для женщин") : QStringLiteral("Выбор теста"));
    keyboardIndex_ = -1;
}

void TGlawForm::PageLinkMouseMove(int page)
{
    for (int i = 0; i < links_.size(); ++i)
        SetTextColour(links_[i], i == page - 1 ? clRed : clBlack);
    const auto entries = CatalogueEntries();
    for (int i = 0; i < titles_.size(); ++i) {
        if (entries[static_cast<std::size_t>(i)].Page != 3)
            SetTitleColour(i, clNavy);
    }
}

void TGlawForm::Label2MouseMove()
{
    for (int i = 0; i < titles_.size(); ++i)
        SetTitleColour(i, clNavy);
    label2_->clear();
}

void TGlawForm::WiborMouseMove()
{
    Label2MouseMove();
    for (QLabel *link : links_)
        SetTextColour(link, clBlack);
}

bool TGlawForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    if (!isEnabled())
        return true;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool click = type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton;
    if (watched == wibor_) {
        if (type == QEvent::MouseMove)
            WiborMouseMove();
        return true;
    }
    if (watched == label2_) {
        if (type == QEvent::MouseMove)
            Label2MouseMove();
        return true;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inside = widget && widget->rect().contains(mouse->position().toPoint());
    if (const int title = titles_.indexOf(widget); title >= 0) {
        if (type == QEvent::MouseMove)
            TitleMouseMove(title);
        else if (click && inside)
            TitleClick(title);
        return true;
    }
    if (const int link = links_.indexOf(widget); link >= 0) {
        if (type == QEvent::MouseMove)
            PageLinkMouseMove(link + 1);
        else if (click && inside)
            PageClick(link + 1);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TGlawForm::MoveKeyboardHighlight(int step)
{
    const auto entries = CatalogueEntries();
    QVector<int> page;
    for (int i = 0; i < titles_.size(); ++i) {
        if (entries[static_cast<std::size_t>(i)].Page == page_)
            page.push_back(i);
    }
    int at = page.indexOf(keyboardIndex_);
    at = at < 0 ? (step > 0 ? 0 : page.size() - 1) : qBound(0, at + step, static_cast<int>(page.size()) - 1);
    keyboardIndex_ = page[at];
    for (int i = 0; i < titles_.size(); ++i)
        SetTitleColour(i, clNavy);
    TitleMouseMove(keyboardIndex_);
    titles_[keyboardIndex_]->setFocus();
}

void TGlawForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        MoveKeyboardHighlight(1);
        return;
    case Qt::Key_Up:
        MoveKeyboardHighlight(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (keyboardIndex_ >= 0)
            TitleClick(keyboardIndex_);
        return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        PageClick(event->key() - Qt::Key_0);
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

}  // namespace quizora
