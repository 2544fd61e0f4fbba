#include "EditorWindow.h"

#include "Fields.h"
#include "TotalsStrip.h"
#include "WebExport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace editor {

namespace {

constexpr char kProgramTitle[] = "Редактор тестов Mentrix";
constexpr int kRecentFiles = 8;
constexpr int kListTextLength = 60;
constexpr int kMarkRole = Qt::UserRole + 1;  // the mark a list item shows: 0 none, 1 warning, 2 error

QString q(const std::string &text) { return QString::fromStdString(text); }

// A text from a file on one line of a list, control characters shown as spaces.
QString listLine(const std::string &utf8, const QString &empty)
{
    QString text = q(utf8).simplified();
    if (text.isEmpty())
        return empty;
    if (text.size() > kListTextLength)
        text = text.left(kListTextLength - 1) + QStringLiteral("…");
    return text;
}

QString noteText(const Note &note)
{
    return (note.severity == NoteSeverity::Error ? QStringLiteral("Ошибка: ") : QStringLiteral("Предупреждение: "))
           + q(note.message);
}

// The setters below change a label only when what it shows changes: every change costs a
// layout and a repaint, and they run on every keystroke.
void setColour(QLabel *label, const QColor &colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void setText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void setNote(QLabel *label, const QStringList &lines, bool error)
{
    setText(label, lines.join(QLatin1Char('\n')));
    if (label->isVisibleTo(label->parentWidget()) != !lines.isEmpty())
        label->setVisible(!lines.isEmpty());
    setColour(label, error ? QColor(170, 0, 0) : QColor(130, 80, 0));
}

QLabel *noteLabel(const QString &name, const QString &accessible)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAccessibleName(accessible);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setVisible(false);
    return label;
}

// A counter keeps its size whatever it shows, so that a keystroke repaints it alone and does
// not lay out the page around it again.
QLabel *counterLabel(const QString &name, const QString &accessible)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAccessibleName(accessible);
    const QFontMetrics metrics(label->font());
    label->setFixedSize(metrics.horizontalAdvance(QStringLiteral("00000 из 780 байт записи")) + 8, metrics.height() + 4);
    return label;
}

QString bytesText(std::size_t used)
{
    return QStringLiteral("%1 из %2 байт записи").arg(used).arg(kRecordTextBudget);
}

void setBytes(QLabel *label, std::size_t used)
{
    setText(label, bytesText(used));
    setColour(label, used > kRecordTextBudget ? QColor(170, 0, 0) : QApplication::palette().color(QPalette::WindowText));
}

}  // namespace

EditorServices EditorServices::desktop()
{
    EditorServices s;
    const QString filter = QStringLiteral("Тесты (*.tst *.tsts);;Файлы тестов (*.tst);;Исходные тексты тестов (*.tsts);;Все файлы (*)");
    s.ChooseFileToOpen = [filter](QWidget *parent, const QString &folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть тест"), folder, filter);
    };
    s.ChooseFileToSave = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить тест"), suggested,
                                            QStringLiteral("Исходные тексты тестов (*.tsts);;Файлы тестов (*.tst)"));
    };
    s.ChooseWebPageToSave = chooseWebPageToSave;
    s.Tell = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kProgramTitle), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    s.AskToSave = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle), text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        box.setDefaultButton(QMessageBox::Save);
        const int answer = box.exec();
        return answer == QMessageBox::Save ? SaveChoice::Save : answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
    };
    s.Confirm = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        return box.exec() == QMessageBox::Yes;
    };
    s.StartPlayer = [](const QString &file, QString *problem) {
        // The player installed beside the editor, or the one in the build tree, or on PATH.
        const QString here = QCoreApplication::applicationDirPath();
        QString program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"), {here, here + QStringLiteral("/..")});
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"), {here + QStringLiteral("/../mentrix12")});
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mentrix12"));
        if (program.isEmpty()) {
            *problem = QStringLiteral("плеер mentrix12 не найден");
            return false;
        }
        // The player's chooser starts in its working folder, where the test lies.
        if (!QProcess::startDetached(program, {file}, QFileInfo(file).absolutePath())) {
            *problem = QStringLiteral("не удалось запустить плеер «%1»").arg(program);
            return false;
        }
        return true;
    };
    s.WriteFile = systemFileWriter();
    s.LoadRecent = [] { return QSettings().value(QStringLiteral("recentFiles")).toStringList(); };
    s.StoreRecent = [](const QStringList &files) { QSettings().setValue(QStringLiteral("recentFiles"), files); };
    return s;
}

EditorWindow::EditorWindow(EditorServices services, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services)), preview_(std::make_unique<QuestionPreview>())
{
    setObjectName(QStringLiteral("EditorWindow"));
    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(250);
    connect(checkTimer_, &QTimer::timeout, this, &EditorWindow::checkNow);
    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(250);
    connect(previewTimer_, &QTimer::timeout, this, &EditorWindow::updatePreview);

    buildActions();
    buildWidgets();
    connectDocument();
    fillRecentMenu();
    reload();
    resize(1180, 760);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::setCheckDelay(int milliseconds) { checkTimer_->setInterval(milliseconds); }

// --- building ---

void EditorWindow::buildActions()
{
    auto make = [this](const QString &name, const QString &text, const QKeySequence &keys, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    newAction_ = make(QStringLiteral("actionNew"), QStringLiteral("&Новый тест"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newTest(); });
    openAction_ = make(QStringLiteral("actionOpen"), QStringLiteral("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (!maybeSave(QStringLiteral("Сохранить изменения перед тем, как открыть другой тест?")))
            return;
        const QString folder = document_.path().isEmpty() ? QDir::homePath() : QFileInfo(document_.path()).absolutePath();
        const QString path = services_.ChooseFileToOpen(this, folder);
        if (!path.isEmpty())
            openFile(path);
    });
    saveAction_ = make(QStringLiteral("actionSave"), QStringLiteral("&Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    saveAsAction_ = make(QStringLiteral("actionSaveAs"), QStringLiteral("Сохранить &как…"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    webPageAction_ = make(QStringLiteral("actionSaveWebPage"), QStringLiteral("Сохранить как &веб-страницу…"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        if (!saveAsWebPage(this, document_, {services_.ChooseWebPageToSave, services_.Tell, services_.WriteFile}).isEmpty())
            statusBar()->showMessage(QStringLiteral("Веб-страница сохранена"), 5000);
    });
    runAction_ = make(QStringLiteral("actionRun"), QStringLiteral("&Пройти тест"), QKeySequence(Qt::Key_F5), [this] { runTest(); });
    quitAction_ = make(QStringLiteral("actionQuit"), QStringLiteral("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    undoAction_ = document_.undoStack()->createUndoAction(this, QStringLiteral("&Отменить"));
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = document_.undoStack()->createRedoAction(this, QStringLiteral("&Повторить"));
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    addQuestionAction_ = make(QStringLiteral("actionAddQuestion"), QStringLiteral("&Добавить вопрос"), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] {
        document_.insertQuestion(int(document_.content().questions.size()));
    });
    insertQuestionAction_ = make(QStringLiteral("actionInsertQuestion"), QStringLiteral("&Вставить вопрос перед выбранным"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return), [this] {
                                     document_.insertQuestion(std::max(shownQuestion(), 0));
                                 });
    duplicateQuestionAction_ = make(QStringLiteral("actionDuplicateQuestion"), QStringLiteral("Д&ублировать вопрос"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (shownQuestion() >= 0)
            document_.duplicateQuestion(shownQuestion());
    });
    removeQuestionAction_ = make(QStringLiteral("actionRemoveQuestion"), QStringLiteral("&Удалить вопрос"), QKeySequence(), [this] {
        if (shownQuestion() >= 0)
            document_.removeQuestion(shownQuestion());
    });
    questionUpAction_ = make(QStringLiteral("actionQuestionUp"), QStringLiteral("Вопрос в&ыше"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] {
        if (shownQuestion() > 0)
            document_.moveQuestion(shownQuestion(), shownQuestion() - 1);
    });
    questionDownAction_ = make(QStringLiteral("actionQuestionDown"), QStringLiteral("Вопрос н&иже"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] {
        if (shownQuestion() >= 0)
            document_.moveQuestion(shownQuestion(), shownQuestion() + 1);
    });
    addResultAction_ = make(QStringLiteral("actionAddResult"), QStringLiteral("Добавить &результат"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        document_.insertResult(int(document_.content().results.size()));
    });
    duplicateResultAction_ = make(QStringLiteral("actionDuplicateResult"), QStringLiteral("Дублировать р&езультат"), QKeySequence(), [this] {
        if (shownResult() >= 0)
            document_.duplicateResult(shownResult());
    });
    removeResultAction_ = make(QStringLiteral("actionRemoveResult"), QStringLiteral("Удалить резу&льтат"), QKeySequence(), [this] {
        if (shownResult() >= 0)
            document_.removeResult(shownResult());
    });
    resultUpAction_ = make(QStringLiteral("actionResultUp"), QStringLiteral("Результат в&ыше"), QKeySequence(), [this] {
        if (shownResult() > 0)
            document_.moveResult(shownResult(), shownResult() - 1);
    });
    resultDownAction_ = make(QStringLiteral("actionResultDown"), QStringLiteral("Результат н&иже"), QKeySequence(), [this] {
        if (shownResult() >= 0)
            document_.moveResult(shownResult(), shownResult() + 1);
    });

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addActions({newAction_, openAction_});
    recentMenu_ = file->addMenu(QStringLiteral("&Недавние файлы"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    file->addSeparator();
    file->addActions({saveAction_, saveAsAction_, webPageAction_});
    file->addSeparator();
    file->addAction(runAction_);
    file->addSeparator();
    file->addAction(quitAction_);
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->addActions({undoAction_, redoAction_});
    QMenu *questions = menuBar()->addMenu(QStringLiteral("&Вопросы"));
    questions->addActions({addQuestionAction_, insertQuestionAction_, duplicateQuestionAction_, removeQuestionAction_});
    questions->addSeparator();
    questions->addActions({questionUpAction_, questionDownAction_});
    QMenu *results = menuBar()->addMenu(QStringLiteral("&Результаты"));
    results->addActions({addResultAction_, duplicateResultAction_, removeResultAction_});
    results->addSeparator();
    results->addActions({resultUpAction_, resultDownAction_});

    QToolBar *tools = addToolBar(QStringLiteral("Основные действия"));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setAccessibleName(QStringLiteral("Основные действия"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({newAction_, openAction_, saveAction_});
    tools->addSeparator();
    tools->addActions({undoAction_, redoAction_});
    tools->addSeparator();
    tools->addAction(runAction_);
}

QPushButton *EditorWindow::button(const QString &name, const QString &caption, const QString &accessible, QAction *action)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(action->text().remove(QLatin1Char('&')) + (action->shortcut().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText))));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

void EditorWindow::buildWidgets()
{
    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);

    // The banner of a damaged file.
    damageBar_ = new QWidget;
    damageBar_->setObjectName(QStringLiteral("damageBar"));
    auto *damageLayout = new QHBoxLayout(damageBar_);
    damageText_ = new QLabel;
    damageText_->setObjectName(QStringLiteral("damageText"));
    damageText_->setAccessibleName(QStringLiteral("Повреждения файла"));
    damageText_->setTextFormat(Qt::PlainText);
    damageText_->setWordWrap(true);
    damageText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    allowEditing_ = new QPushButton(QStringLiteral("Разрешить п&равку"));
    allowEditing_->setObjectName(QStringLiteral("allowEditing"));
    allowEditing_->setAccessibleName(QStringLiteral("Разрешить правку повреждённого файла"));
    connect(allowEditing_, &QPushButton::clicked, this, [this] { allowEditing(); });
    damageLayout->addWidget(damageText_, 1);
    damageLayout->addWidget(allowEditing_, 0, Qt::AlignTop);
    damageBar_->setAutoFillBackground(true);
    QPalette warm = damageBar_->palette();
    warm.setColor(QPalette::Window, QColor(255, 240, 200));
    warm.setColor(QPalette::WindowText, Qt::black);
    damageBar_->setPalette(warm);
    damageBar_->setVisible(false);
    outer->addWidget(damageBar_);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter, 1);

    // Left: the heading and the two lists.
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *headingLabel = new QLabel(QStringLiteral("&Заголовок теста:"));
    heading_ = new TextLine;
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setAccessibleName(QStringLiteral("Заголовок теста"));
    heading_->setPlaceholderText(QStringLiteral("Например: Хорошо ли Вы спите?"));
    headingLabel->setBuddy(heading_);
    headingBytes_ = counterLabel(QStringLiteral("headingBytes"), QStringLiteral("Байты заголовка"));
    headingNote_ = noteLabel(QStringLiteral("headingNote"), QStringLiteral("Замечания к заголовку"));
    leftLayout->addWidget(headingLabel);
    leftLayout->addWidget(heading_);
    leftLayout->addWidget(headingBytes_);
    leftLayout->addWidget(headingNote_);

    auto *questionsLabel = new QLabel(QStringLiteral("В&опросы:"));
    questionList_ = new QListWidget;
    questionList_->setObjectName(QStringLiteral("questionList"));
    questionList_->setAccessibleName(QStringLiteral("Вопросы"));
    questionList_->setUniformItemSizes(true);
    questionList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    questionList_->setIconSize(QSize(16, 16));
    questionsLabel->setBuddy(questionList_);
    auto *questionButtons = new QGridLayout;
    questionButtons->addWidget(button(QStringLiteral("addQuestion"), QStringLiteral("Добавить"), QStringLiteral("Добавить вопрос в конец"), addQuestionAction_), 0, 0);
    questionButtons->addWidget(button(QStringLiteral("insertQuestion"), QStringLiteral("Вставить"), QStringLiteral("Вставить вопрос перед выбранным"), insertQuestionAction_), 0, 1);
    questionButtons->addWidget(button(QStringLiteral("duplicateQuestion"), QStringLiteral("Дублировать"), QStringLiteral("Дублировать выбранный вопрос"), duplicateQuestionAction_), 0, 2);
    questionButtons->addWidget(button(QStringLiteral("removeQuestion"), QStringLiteral("Удалить"), QStringLiteral("Удалить выбранный вопрос"), removeQuestionAction_), 1, 0);
    questionButtons->addWidget(button(QStringLiteral("moveQuestionUp"), QStringLiteral("Выше"), QStringLiteral("Переместить вопрос выше"), questionUpAction_), 1, 1);
    questionButtons->addWidget(button(QStringLiteral("moveQuestionDown"), QStringLiteral("Ниже"), QStringLiteral("Переместить вопрос ниже"), questionDownAction_), 1, 2);
    leftLayout->addWidget(questionsLabel);
    leftLayout->addWidget(questionList_, 3);
    leftLayout->addLayout(questionButtons);

    auto *resultsLabel = new QLabel(QStringLiteral("Рез&ультаты:"));
    resultList_ = new QListWidget;
    resultList_->setObjectName(QStringLiteral("resultList"));
    resultList_->setAccessibleName(QStringLiteral("Результаты"));
    resultList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultList_->setIconSize(QSize(16, 16));
    resultsLabel->setBuddy(resultList_);
    auto *resultButtons = new QGridLayout;
    resultButtons->addWidget(button(QStringLiteral("addResult"), QStringLiteral("Добавить"), QStringLiteral("Добавить результат"), addResultAction_), 0, 0);
    resultButtons->addWidget(button(QStringLiteral("duplicateResult"), QStringLiteral("Дублировать"), QStringLiteral("Дублировать выбранный результат"), duplicateResultAction_), 0, 1);
    resultButtons->addWidget(button(QStringLiteral("removeResult"), QStringLiteral("Удалить"), QStringLiteral("Удалить выбранный результат"), removeResultAction_), 0, 2);
    resultButtons->addWidget(button(QStringLiteral("moveResultUp"), QStringLiteral("Выше"), QStringLiteral("Переместить результат выше"), resultUpAction_), 1, 1);
    resultButtons->addWidget(button(QStringLiteral("moveResultDown"), QStringLiteral("Ниже"), QStringLiteral("Переместить результат ниже"), resultDownAction_), 1, 2);
    leftLayout->addWidget(resultsLabel);
    leftLayout->addWidget(resultList_, 2);
    leftLayout->addLayout(resultButtons);
    splitter->addWidget(left);

    // Middle: the selected question or result, the totals and the findings.
    auto *middle = new QWidget;
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("pages"));

    auto *nothing = new QLabel(QStringLiteral("Выберите вопрос или результат в списке слева или добавьте новый."));
    nothing->setObjectName(QStringLiteral("nothingSelected"));
    nothing->setAlignment(Qt::AlignCenter);
    nothing->setWordWrap(true);
    pages_->addWidget(nothing);

    auto *questionPage = new QGroupBox;
    questionPage->setObjectName(QStringLiteral("questionPage"));
    questionTitle_ = new QLabel;
    questionTitle_->setObjectName(QStringLiteral("questionTitle"));
    QFont bold = questionTitle_->font();
    bold.setBold(true);
    questionTitle_->setFont(bold);
    auto *questionLayout = new QGridLayout(questionPage);
    auto *textLabel = new QLabel(QStringLiteral("&Текст вопроса:"));
    questionText_ = new TextBox;
    questionText_->setObjectName(QStringLiteral("questionText"));
    questionText_->setAccessibleName(QStringLiteral("Текст вопроса"));
    questionText_->setFixedHeight(70);
    textLabel->setBuddy(questionText_);
    questionBytes_ = counterLabel(QStringLiteral("questionBytes"), QStringLiteral("Байты записи вопроса"));
    questionNote_ = noteLabel(QStringLiteral("questionNote"), QStringLiteral("Замечания к тексту вопроса"));
    auto *countLabel = new QLabel(QStringLiteral("Число о&тветов:"));
    answerCount_ = new QSpinBox;
    answerCount_->setObjectName(QStringLiteral("answerCount"));
    answerCount_->setAccessibleName(QStringLiteral("Число ответов"));
    answerCount_->setRange(2, 4);
    countLabel->setBuddy(answerCount_);
    questionLayout->addWidget(questionTitle_, 0, 0, 1, 3);
    questionLayout->addWidget(textLabel, 1, 0, 1, 3);
    questionLayout->addWidget(questionText_, 2, 0, 1, 3);
    questionLayout->addWidget(questionBytes_, 3, 0, 1, 3);
    questionLayout->addWidget(questionNote_, 4, 0, 1, 3);
    questionLayout->addWidget(countLabel, 5, 0);
    questionLayout->addWidget(answerCount_, 5, 1, Qt::AlignLeft);
    auto *scoreHeader = new QLabel(QStringLiteral("Баллы"));
    questionLayout->addWidget(scoreHeader, 6, 2);
    for (int a = 1; a <= 4; ++a) {
        const auto i = std::size_t(a - 1);
        answerLabels_[i] = new QLabel(QStringLiteral("Ответ &%1:").arg(a));
        answers_[i] = new TextLine;
        answers_[i]->setObjectName(QStringLiteral("answer%1").arg(a));
        answers_[i]->setAccessibleName(QStringLiteral("Ответ %1").arg(a));
        answerLabels_[i]->setBuddy(answers_[i]);
        scores_[i] = new QSpinBox;
        scores_[i]->setObjectName(QStringLiteral("score%1").arg(a));
        scores_[i]->setAccessibleName(QStringLiteral("Баллы за ответ %1").arg(a));
        scores_[i]->setRange(kLowestScore, kHighestScore);
        scores_[i]->setMinimumWidth(80);
        answerNotes_[i] = noteLabel(QStringLiteral("answerNote%1").arg(a), QStringLiteral("Замечания к ответу %1").arg(a));
        const int row = 7 + 2 * (a - 1);
        questionLayout->addWidget(answerLabels_[i], row, 0);
        questionLayout->addWidget(answers_[i], row, 1);
        questionLayout->addWidget(scores_[i], row, 2);
        questionLayout->addWidget(answerNotes_[i], row + 1, 1, 1, 2);
    }
    questionLayout->setColumnStretch(1, 1);
    questionLayout->setRowStretch(15, 1);
    pages_->addWidget(questionPage);

    auto *resultPage = new QGroupBox;
    resultPage->setObjectName(QStringLiteral("resultPage"));
    auto *resultLayout = new QGridLayout(resultPage);
    resultTitle_ = new QLabel;
    resultTitle_->setObjectName(QStringLiteral("resultTitle"));
    resultTitle_->setFont(bold);
    auto *fromLabel = new QLabel(QStringLiteral("Сумма баллов &от"));
    resultFrom_ = new QSpinBox;
    resultFrom_->setObjectName(QStringLiteral("resultFrom"));
    resultFrom_->setAccessibleName(QStringLiteral("Наименьшая сумма результата"));
    resultFrom_->setRange(kLowestScore, kHighestRangeEnd);
    fromLabel->setBuddy(resultFrom_);
    auto *toLabel = new QLabel(QStringLiteral("&до"));
    resultTo_ = new QSpinBox;
    resultTo_->setObjectName(QStringLiteral("resultTo"));
    resultTo_->setAccessibleName(QStringLiteral("Наибольшая сумма результата"));
    resultTo_->setRange(kLowestScore, kHighestRangeEnd);
    toLabel->setBuddy(resultTo_);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(resultFrom_);
    rangeRow->addWidget(toLabel);
    rangeRow->addWidget(resultTo_);
    rangeRow->addStretch(1);
    auto *resultTextLabel = new QLabel(QStringLiteral("Т&екст результата:"));
    resultText_ = new TextBox;
    resultText_->setObjectName(QStringLiteral("resultText"));
    resultText_->setAccessibleName(QStringLiteral("Текст результата"));
    resultTextLabel->setBuddy(resultText_);
    resultBytes_ = counterLabel(QStringLiteral("resultBytes"), QStringLiteral("Байты записи результата"));
    resultNote_ = noteLabel(QStringLiteral("resultNote"), QStringLiteral("Замечания к результату"));
    resultLayout->addWidget(resultTitle_, 0, 0);
    resultLayout->addLayout(rangeRow, 1, 0);
    resultLayout->addWidget(resultTextLabel, 2, 0);
    resultLayout->addWidget(resultText_, 3, 0);
    resultLayout->addWidget(resultBytes_, 4, 0);
    resultLayout->addWidget(resultNote_, 5, 0);
    pages_->addWidget(resultPage);
    middleLayout->addWidget(pages_, 3);

    auto *totals = new QGroupBox(QStringLiteral("Суммы баллов и результаты"));
    totals->setObjectName(QStringLiteral("totalsBox"));
    auto *totalsLayout = new QVBoxLayout(totals);
    strip_ = new TotalsStrip;
    strip_->setObjectName(QStringLiteral("totalsStrip"));
    strip_->setAccessibleName(QStringLiteral("Полоса сумм баллов"));
    totalsSummary_ = new QLabel;
    totalsSummary_->setObjectName(QStringLiteral("totalsSummary"));
    totalsSummary_->setAccessibleName(QStringLiteral("Суммы баллов словами"));
    totalsSummary_->setTextFormat(Qt::PlainText);
    totalsSummary_->setWordWrap(true);
    totalsLayout->addWidget(strip_);
    totalsLayout->addWidget(totalsSummary_);
    middleLayout->addWidget(totals);
    connect(strip_, &TotalsStrip::partClicked, this, [this](int result, int) {
        if (result >= 0)
            showResult(result);
    });

    auto *diagnosticsLabel = new QLabel(QStringLiteral("&Замечания проверки:"));
    diagnostics_ = new QListWidget;
    diagnostics_->setObjectName(QStringLiteral("diagnostics"));
    diagnostics_->setAccessibleName(QStringLiteral("Замечания проверки"));
    diagnostics_->setWordWrap(true);
    diagnostics_->setIconSize(QSize(16, 16));
    diagnosticsLabel->setBuddy(diagnostics_);
    middleLayout->addWidget(diagnosticsLabel);
    middleLayout->addWidget(diagnostics_, 2);
    auto goToItem = [this](QListWidgetItem *item) {
        const int index = item ? item->data(Qt::UserRole).toInt() : -1;
        if (index >= 0 && std::size_t(index) < notes_.size())
            goTo(notes_[std::size_t(index)]);
    };
    connect(diagnostics_, &QListWidget::itemClicked, this, goToItem);
    connect(diagnostics_, &QListWidget::itemActivated, this, goToItem);
    splitter->addWidget(middle);

    // Right: the question as the player shows it.
    auto *right = new QGroupBox(QStringLiteral("Так вопрос покажет плеер"));
    right->setObjectName(QStringLiteral("previewBox"));
    auto *rightLayout = new QVBoxLayout(right);
    previewTitle_ = new QLabel;
    previewTitle_->setObjectName(QStringLiteral("previewTitle"));
    previewTitle_->setAccessibleName(QStringLiteral("Заголовок окна вопроса"));
    previewTitle_->setTextFormat(Qt::PlainText);
    previewTitle_->setAutoFillBackground(true);
    QPalette titleBar = previewTitle_->palette();
    titleBar.setColor(QPalette::Window, QColor(0, 0, 128));
    titleBar.setColor(QPalette::WindowText, Qt::white);
    previewTitle_->setPalette(titleBar);
    previewTitle_->setContentsMargins(4, 2, 4, 2);
    previewImage_ = new QLabel;
    previewImage_->setObjectName(QStringLiteral("previewImage"));
    previewImage_->setAccessibleName(QStringLiteral("Окно вопроса в плеере"));
    previewImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton *const runButton = button(QStringLiteral("runTest"), QStringLiteral("Пройти тест"), QStringLiteral("Пройти тест в плеере"), runAction_);
    rightLayout->addWidget(previewTitle_);
    rightLayout->addWidget(previewImage_);
    rightLayout->addStretch(1);
    rightLayout->addWidget(runButton, 0, Qt::AlignRight);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 4);
    splitter->setStretchFactor(2, 3);
    splitter->setSizes({300, 440, 440});

    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setAccessibleName(QStringLiteral("Строка состояния"));

    // The author's edits go to the document.
    connect(heading_, &QLineEdit::textEdited, this, [this](const QString &text) { document_.setHeading(text.toStdString()); });
    connect(questionText_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_ && shownQuestion() >= 0)
            document_.setQuestionText(shownQuestion(), questionText_->toPlainText().toStdString());
    });
    connect(answerCount_, &QSpinBox::valueChanged, this, [this](int count) {
        if (!filling_ && shownQuestion() >= 0)
            document_.setAnswerCount(shownQuestion(), count);
    });
    for (int a = 1; a <= 4; ++a) {
        connect(answers_[std::size_t(a - 1)], &QLineEdit::textEdited, this, [this, a](const QString &text) {
            if (shownQuestion() >= 0)
                document_.setAnswerText(shownQuestion(), a, text.toStdString());
        });
        connect(scores_[std::size_t(a - 1)], &QSpinBox::valueChanged, this, [this, a](int score) {
            if (!filling_ && shownQuestion() >= 0)
                document_.setScore(shownQuestion(), a, score);
        });
        connect(answers_[std::size_t(a - 1)], &TextLine::refused, this, &EditorWindow::refused);
    }
    auto range = [this] {
        if (!filling_ && shownResult() >= 0)
            document_.setResultRange(shownResult(), resultFrom_->value(), resultTo_->value());
    };
    connect(resultFrom_, &QSpinBox::valueChanged, this, range);
    connect(resultTo_, &QSpinBox::valueChanged, this, range);
    connect(resultText_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_ && shownResult() >= 0)
            document_.setResultText(shownResult(), resultText_->toPlainText().toStdString());
    });
    auto *undoKeys = new UndoKeysToWindow(this);
    for (QWidget *field : std::initializer_list<QWidget *>{heading_, questionText_, answerCount_, answers_[0], answers_[1], answers_[2],
                                                           answers_[3], scores_[0], scores_[1], scores_[2], scores_[3],
                                                           resultFrom_, resultTo_, resultText_})
        undoKeys->watch(field);
    connect(heading_, &TextLine::refused, this, &EditorWindow::refused);
    connect(questionText_, &TextBox::refused, this, &EditorWindow::refused);
    connect(resultText_, &TextBox::refused, this, &EditorWindow::refused);

    connect(questionList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0)
            return;
        showQuestion(row);
    });
    connect(resultList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0)
            return;
        showResult(row);
    });
    // A click on the row that is current already in the other list still switches to it.
    connect(questionList_, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) { showQuestion(questionList_->row(item)); });
    connect(resultList_, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) { showResult(resultList_->row(item)); });
}

void EditorWindow::connectDocument()
{
    QUndoStack *stack = document_.undoStack();
    connect(stack, &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(&document_, &TestDocument::pathChanged, this, &EditorWindow::updateTitle);
    connect(&document_, &TestDocument::contentReset, this, &EditorWindow::reload);
    connect(&document_, &TestDocument::recordChanged, this, [this](TestDocument::Part part, int index) {
        switch (part) {
        case TestDocument::Part::Header:
            fillHeading();
            requestPreview();
            break;
        case TestDocument::Part::Question:
            updateQuestionItem(index);
            if (index == shownQuestion()) {
                fillShown();
                requestPreview();
            }
            break;
        case TestDocument::Part::Result:
            updateResultItem(index);
            if (index == shownResult())
                fillShown();
            break;
        }
        requestCheck();
    });
    connect(&document_, &TestDocument::structureChanged, this, [this](TestDocument::Part part, int select) {
        fillHeading();
        rebuildLists();
        if (part == TestDocument::Part::Question)
            showQuestion(std::max(select, 0));
        else
            showResult(std::max(select, 0));
        requestCheck();
    });
}

// --- the document on screen ---

void EditorWindow::reload()
{
    fillHeading();
    rebuildLists();
    showQuestion(0);
    updateTitle();
    checkNow();
    updatePreview();
}

void EditorWindow::rebuildList(QListWidget *list, int count, void (EditorWindow::*update)(int))
{
    const QSignalBlocker blocker(list);
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
    while (list->count() < count)
        list->addItem(new QListWidgetItem);
    for (int i = 0; i < count; ++i)
        (this->*update)(i);
}

void EditorWindow::rebuildLists()
{
    rebuildList(questionList_, int(document_.content().questions.size()), &EditorWindow::updateQuestionItem);
    rebuildList(resultList_, int(document_.content().results.size()), &EditorWindow::updateResultItem);
}

void EditorWindow::updateQuestionItem(int question)
{
    QListWidgetItem *item = questionList_->item(question);
    if (!item)
        return;
    const Record &r = document_.content().questions[std::size_t(question)];
    item->setText(QStringLiteral("%1. %2").arg(question + 1).arg(listLine(r.Text, QStringLiteral("(пустой вопрос)"))));
}

void EditorWindow::updateResultItem(int result)
{
    QListWidgetItem *item = resultList_->item(result);
    if (!item)
        return;
    const Record &r = document_.content().results[std::size_t(result)];
    const QString range = rangeTo(r) < rangeFrom(r) ? QStringLiteral("пустой диапазон")
                                                   : QStringLiteral("от %1 до %2").arg(rangeFrom(r)).arg(rangeTo(r));
    item->setText(QStringLiteral("%1. %2: %3").arg(result + 1).arg(range, listLine(resultTextOf(r), QStringLiteral("(без текста)"))));
    if (item->data(kMarkRole).toInt() == 0)
        item->setData(Qt::DecorationRole, TotalsStrip::resultColour(result));
}

void EditorWindow::fillHeading()
{
    const QString text = q(document_.content().header.Text);
    if (heading_->text() != text) {
        const QSignalBlocker blocker(heading_);
        heading_->setText(text);
    }
    setBytes(headingBytes_, textBytes(document_.content().header));
}

int EditorWindow::shownQuestion() const
{
    const int row = questionList_->currentRow();
    return pages_->currentIndex() == 1 && row >= 0 && row < int(document_.content().questions.size()) ? row : -1;
}

int EditorWindow::shownResult() const
{
    const int row = resultList_->currentRow();
    return pages_->currentIndex() == 2 && row >= 0 && row < int(document_.content().results.size()) ? row : -1;
}

void EditorWindow::showQuestion(int question)
{
    const int count = int(document_.content().questions.size());
    if (count == 0) {
        showResult(0);
        return;
    }
    question = std::clamp(question, 0, count - 1);
    {
        const QSignalBlocker a(questionList_), b(resultList_);
        questionList_->setCurrentRow(question);
        resultList_->setCurrentRow(-1);
        resultList_->clearSelection();
    }
    pages_->setCurrentIndex(1);
    fillShown();
    updateActions();
    requestPreview();
}

void EditorWindow::showResult(int result)
{
    const int count = int(document_.content().results.size());
    if (count == 0) {
        if (document_.content().questions.empty()) {
            const QSignalBlocker a(questionList_), b(resultList_);
            questionList_->setCurrentRow(-1);
            resultList_->setCurrentRow(-1);
            pages_->setCurrentIndex(0);
            updateActions();
            requestPreview();
        } else {
            showQuestion(questionList_->currentRow());
        }
        return;
    }
    result = std::clamp(result, 0, count - 1);
    {
        const QSignalBlocker a(questionList_), b(resultList_);
        resultList_->setCurrentRow(result);
        questionList_->setCurrentRow(-1);
        questionList_->clearSelection();
    }
    pages_->setCurrentIndex(2);
    fillShown();
    updateActions();
}

void EditorWindow::fillShown()
{
    filling_ = true;
    const TestContent &content = document_.content();
    if (const int question = shownQuestion(); question >= 0) {
        const Record &r = content.questions[std::size_t(question)];
        setText(questionTitle_, QStringLiteral("Вопрос %1 из %2").arg(question + 1).arg(content.questions.size()));
        if (questionText_->toPlainText() != q(r.Text))
            questionText_->setPlainText(q(r.Text));
        const int shown = shownAnswers(r.Count);
        answerCount_->setValue(shown);
        for (int a = 1; a <= 4; ++a) {
            const auto i = std::size_t(a - 1);
            if (answers_[i]->text() != q(r.answer(a)))
                answers_[i]->setText(q(r.answer(a)));
            scores_[i]->setValue(r.score(a));
            const bool on = a <= shown;
            answers_[i]->setEnabled(on && !readOnly_);
            scores_[i]->setEnabled(on && !readOnly_);
            answerLabels_[i]->setEnabled(on);
        }
    } else if (const int res = shownResult(); res >= 0) {
        const Record &r = content.results[std::size_t(res)];
        setText(resultTitle_, QStringLiteral("Результат %1 из %2").arg(res + 1).arg(content.results.size()));
        resultFrom_->setValue(rangeFrom(r));
        resultTo_->setValue(rangeTo(r) < kLowestScore ? kLowestScore : rangeTo(r));
        const QString text = q(resultTextOf(r));
        if (resultText_->toPlainText() != text)
            resultText_->setPlainText(text);
    }
    filling_ = false;
    updateCounters();
    showNotes();
}

void EditorWindow::updateCounters()
{
    if (const int q = shownQuestion(); q >= 0)
        setBytes(questionBytes_, textBytes(document_.content().questions[std::size_t(q)]));
    if (const int r = shownResult(); r >= 0)
        setBytes(resultBytes_, textBytes(document_.content().results[std::size_t(r)]));
}

void EditorWindow::requestCheck() { checkTimer_->start(); }
void EditorWindow::requestPreview() { previewTimer_->start(); }

void EditorWindow::updateNow()
{
    checkNow();
    if (previewTimer_->isActive())
        updatePreview();
}

void EditorWindow::checkNow()
{
    checkTimer_->stop();
    const TestContent &content = document_.content();
    std::vector<Note> notes = check_.diagnose(content);
    const TotalsPicture &picture = check_.totals(content);
    if (!(picture == strip_->picture())) {
        strip_->setPicture(picture);
        setText(totalsSummary_, strip_->summary());
    }

    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    notes_ = std::move(notes);
    // Rows are rewritten in place, and only where they change: while the author types, one
    // finding's text changes (a length in it) and the rest of the panel stays as it is.
    const int rows = std::max<int>(int(notes_.size()), 1);
    while (diagnostics_->count() > rows)
        delete diagnostics_->takeItem(diagnostics_->count() - 1);
    while (diagnostics_->count() < rows)
        diagnostics_->addItem(new QListWidgetItem);
    for (int i = 0; i < rows; ++i) {
        QListWidgetItem *item = diagnostics_->item(i);
        const bool none = notes_.empty();
        const QString text = none ? QStringLiteral("Замечаний нет: тест готов к публикации.") : noteText(notes_[std::size_t(i)]);
        const int mark = none ? 0 : notes_[std::size_t(i)].severity == NoteSeverity::Error ? 2 : 1;
        if (item->text() != text)
            item->setText(text);
        if (item->data(kMarkRole).toInt() != mark) {
            item->setData(kMarkRole, mark);
            item->setIcon(mark == 2 ? error : mark == 1 ? warning : QIcon());
        }
        item->setData(Qt::UserRole, none ? -1 : i);
    }

    // The lists mark the records that have findings.
    QList<int> questionMarks(questionList_->count(), -1), resultMarks(resultList_->count(), -1);
    for (const Note &note : notes_) {
        QList<int> *marks = note.part == NotePart::Question ? &questionMarks : note.part == NotePart::Result ? &resultMarks : nullptr;
        if (!marks || note.index < 0 || note.index >= marks->size())
            continue;
        int &mark = (*marks)[note.index];
        mark = std::max(mark, note.severity == NoteSeverity::Error ? 1 : 0);
    }
    // Only the marks that change are set: a long list is not redrawn for every keystroke.
    for (int q = 0; q < questionList_->count(); ++q) {
        QListWidgetItem *item = questionList_->item(q);
        if (item->data(kMarkRole).toInt() != questionMarks[q] + 1) {
            item->setData(kMarkRole, questionMarks[q] + 1);
            item->setIcon(questionMarks[q] < 0 ? QIcon() : questionMarks[q] ? error : warning);
        }
    }
    for (int r = 0; r < resultList_->count(); ++r) {
        QListWidgetItem *item = resultList_->item(r);
        if (item->data(kMarkRole).toInt() != resultMarks[r] + 1) {
            item->setData(kMarkRole, resultMarks[r] + 1);
            item->setData(Qt::DecorationRole, resultMarks[r] < 0 ? QVariant(TotalsStrip::resultColour(r))
                                                                 : QVariant(resultMarks[r] ? error : warning));
        }
    }
    showNotes();
    emit checked();
}

void EditorWindow::showNotes()
{
    QStringList heading, text, range;
    std::array<QStringList, 4> answers;
    bool headingError = false, textError = false, rangeError = false;
    std::array<bool, 4> answerError{};
    const int q = shownQuestion(), r = shownResult();
    for (const Note &note : notes_) {
        const bool isError = note.severity == NoteSeverity::Error;
        if (note.part == NotePart::Header) {
            heading << noteText(note);
            headingError |= isError;
        } else if (note.part == NotePart::Question && note.index == q) {
            if (note.field == NoteField::Answer) {
                answers[std::size_t(note.answer - 1)] << noteText(note);
                answerError[std::size_t(note.answer - 1)] |= isError;
            } else {
                text << noteText(note);
                textError |= isError;
            }
        } else if (note.part == NotePart::Result && note.index == r) {
            range << noteText(note);
            rangeError |= isError;
        }
    }
    setNote(headingNote_, heading, headingError);
    setNote(questionNote_, text, textError);
    for (std::size_t i = 0; i < 4; ++i)
        setNote(answerNotes_[i], answers[i], answerError[i]);
    setNote(resultNote_, range, rangeError);
}

void EditorWindow::goTo(const Note &note)
{
    switch (note.part) {
    case NotePart::Test:
        // The totals' findings: the strip, on the first stretch no result or two take.
        if (strip_->selectFirstProblem())
            strip_->setFocus();
        return;
    case NotePart::Header:
        heading_->setFocus();
        return;
    case NotePart::Question:
        showQuestion(note.index);
        if (note.field == NoteField::Answer && answers_[std::size_t(note.answer - 1)]->isEnabled())
            answers_[std::size_t(note.answer - 1)]->setFocus();
        else if (note.field == NoteField::Whole)
            answerCount_->setFocus();
        else
            questionText_->setFocus();
        return;
    case NotePart::Result:
        showResult(note.index);
        if (note.field == NoteField::Text)
            resultText_->setFocus();
        else
            resultFrom_->setFocus();
        return;
    }
}

void EditorWindow::updatePreview()
{
    previewTimer_->stop();
    const TestContent &content = document_.content();
    const int q = shownQuestion() >= 0 ? shownQuestion() : content.questions.empty() ? -1 : 0;
    if (q < 0) {
        previewTitle_->setText(QString());
        previewImage_->setPixmap(QPixmap());
        previewImage_->setText(QStringLiteral("В тесте нет вопросов."));
        return;
    }
    QString title;
    const QImage image = preview_->render(content.header.Text, content.questions[std::size_t(q)], &title);
    previewTitle_->setText(title);
    if (image.isNull()) {
        previewImage_->setPixmap(QPixmap());
        previewImage_->setText(QStringLiteral("Вопрос не помещается в запись, и плеер не сможет его показать."));
    } else {
        previewImage_->setPixmap(QPixmap::fromImage(image));
    }
    // The title bar as wide as the window under it, in the widget's own (logical) pixels.
    previewTitle_->setFixedWidth(image.isNull() ? previewTitle_->sizeHint().width()
                                                : qRound(image.width() / image.devicePixelRatio()));
}

void EditorWindow::refused(char32_t character)
{
    const QString message = refusalMessage(character);
    statusBar()->showMessage(message, 8000);
    // Said where it was typed, too: under the text cursor of the field that refused it.
    if (auto *field = qobject_cast<QWidget *>(sender())) {
        const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = field->mapToGlobal(cursor.isValid() ? cursor.bottomLeft() : field->rect().bottomLeft());
        QToolTip::showText(at, message, field, QRect(), 8000);
    }
}

// --- files ---

void EditorWindow::updateTitle()
{
    const QString name = document_.path().isEmpty() ? QStringLiteral("Новый тест") : QFileInfo(document_.path()).fileName();
    setWindowTitle(QStringLiteral("%1[*]%2 — %3")
                       .arg(name, readOnly_ ? QStringLiteral(" (только чтение)") : QString(), QString::fromUtf8(kProgramTitle)));
    setWindowModified(document_.modified());
}

void EditorWindow::updateActions()
{
    const bool editable = !readOnly_;
    const int q = shownQuestion(), r = shownResult();
    const int questions = int(document_.content().questions.size()), results = int(document_.content().results.size());
    addQuestionAction_->setEnabled(editable);
    insertQuestionAction_->setEnabled(editable);
    duplicateQuestionAction_->setEnabled(editable && q >= 0);
    removeQuestionAction_->setEnabled(editable && q >= 0);
    questionUpAction_->setEnabled(editable && q > 0);
    questionDownAction_->setEnabled(editable && q >= 0 && q + 1 < questions);
    addResultAction_->setEnabled(editable);
    duplicateResultAction_->setEnabled(editable && r >= 0);
    removeResultAction_->setEnabled(editable && r >= 0);
    resultUpAction_->setEnabled(editable && r > 0);
    resultDownAction_->setEnabled(editable && r >= 0 && r + 1 < results);
    // Alt+Up and Alt+Down move whichever is shown.
    questionUpAction_->setShortcut(r >= 0 ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key_Up));
    questionDownAction_->setShortcut(r >= 0 ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key_Down));
    resultUpAction_->setShortcut(r >= 0 ? QKeySequence(Qt::ALT | Qt::Key_Up) : QKeySequence());
    resultDownAction_->setShortcut(r >= 0 ? QKeySequence(Qt::ALT | Qt::Key_Down) : QKeySequence());
}

void EditorWindow::setEditable(bool editable)
{
    readOnly_ = !editable;
    // A field that takes no typing is drawn on the window's colour, as read-only fields are,
    // so that the author does not try to type into it.
    QPalette readOnlyLook;
    readOnlyLook.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    const auto showAsEditable = [&](QWidget *field) { field->setPalette(readOnly_ ? readOnlyLook : QPalette()); };
    heading_->setReadOnly(readOnly_);
    questionText_->setReadOnly(readOnly_);
    resultText_->setReadOnly(readOnly_);
    showAsEditable(heading_);
    showAsEditable(questionText_);
    showAsEditable(resultText_);
    for (QSpinBox *box : {answerCount_, resultFrom_, resultTo_, scores_[0], scores_[1], scores_[2], scores_[3]}) {
        box->setReadOnly(readOnly_);
        showAsEditable(box);
    }
    for (TextLine *answer : answers_) {
        answer->setReadOnly(readOnly_);
        showAsEditable(answer);
    }
    undoAction_->setVisible(editable);
    redoAction_->setVisible(editable);
    document_.undoStack()->setActive(editable);
    updateActions();
    fillShown();
    updateTitle();
}

bool EditorWindow::maybeSave(const QString &why)
{
    if (!document_.modified())
        return true;
    switch (services_.AskToSave(this, QStringLiteral("В тесте «%1» есть несохранённые изменения. %2")
                                          .arg(document_.path().isEmpty() ? QStringLiteral("Новый тест") : QFileInfo(document_.path()).fileName(), why))) {
    case SaveChoice::Save: return save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

bool EditorWindow::newTest()
{
    if (!maybeSave(QStringLiteral("Сохранить их, прежде чем начать новый тест?")))
        return false;
    damageBar_->setVisible(false);
    document_.reset();
    setEditable(true);
    statusBar()->clearMessage();
    heading_->setFocus();
    return true;
}

bool EditorWindow::openFile(const QString &path)
{
    OpenOutcome outcome = openTestFile(QFileInfo(path).absoluteFilePath().toStdString());
    if (!outcome.opened) {
        services_.Tell(this, q(outcome.problem));
        return false;
    }
    opened(QFileInfo(path).absoluteFilePath(), std::move(outcome.test));
    return true;
}

void EditorWindow::opened(const QString &path, OpenedTest opened)
{
    const std::vector<std::string> damage = opened.damage;
    const bool damaged = opened.damaged;
    document_.load(path, std::move(opened));
    if (!damage.empty()) {
        QStringList lines;
        for (const std::string &line : damage)
            lines << QStringLiteral("• ") + q(line);
        damageText_->setText((damaged ? QStringLiteral("Файл повреждён, плеер его не откроет. Открыто то, что удалось прочитать; "
                                                       "файл открыт только для чтения, пока Вы не разрешите правку.\n")
                                      : QStringLiteral("Файл хранит то, что редактор не сможет записать обратно; пока тест не изменён, "
                                                       "он сохраняется байт в байт.\n"))
                             + lines.join(QLatin1Char('\n')));
    }
    damageBar_->setVisible(!damage.empty());
    allowEditing_->setVisible(damaged);
    setEditable(!damaged);
    addRecent(path);
    statusBar()->showMessage(QStringLiteral("Открыт «%1»").arg(QFileInfo(path).fileName()), 5000);
}

bool EditorWindow::allowEditing()
{
    if (!readOnly_)
        return true;
    if (!services_.Confirm(this, QStringLiteral("Повреждённые записи открыты пустыми и будут так и сохранены. Разрешить правку этого файла?")))
        return false;
    allowEditing_->setVisible(false);
    setEditable(true);
    return true;
}

bool EditorWindow::save()
{
    if (document_.path().isEmpty())
        return saveAs();
    return saveTo(document_.path());
}

bool EditorWindow::saveAs()
{
    QString suggested = document_.path();
    if (suggested.isEmpty())
        suggested = QDir(QDir::homePath()).filePath(QStringLiteral("тест.tsts"));
    const QString path = services_.ChooseFileToSave(this, suggested);
    if (path.isEmpty())
        return false;
    return saveTo(QFileInfo(path).absoluteFilePath());
}

bool EditorWindow::saveTo(const QString &path)
{
    std::string problem;
    if (!document_.save(path, services_.WriteFile, &problem)) {
        services_.Tell(this, QStringLiteral("Не удалось сохранить «%1»: %2. Файл на диске остался прежним, правки — в редакторе.")
                                 .arg(QFileInfo(path).fileName(), q(problem)));
        return false;
    }
    addRecent(path);
    updateTitle();
    statusBar()->showMessage(QStringLiteral("Сохранено в «%1»").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

bool EditorWindow::runTest()
{
    if (document_.modified() || document_.path().isEmpty()) {
        if (!services_.Confirm(this, QStringLiteral("Плеер проходит тест по сохранённому файлу. Сохранить тест сейчас?")) || !save())
            return false;
    }
    QString file = document_.path();
    if (document_.kind() == FileKind::Source) {
        // The player reads test files: the source is built into one beside the program's
        // own temporary files, and the author's folder gets nothing new.
        std::string bytes, problem;
        if (!document_.bytes(FileKind::TestFile, bytes, &problem)) {
            services_.Tell(this, QStringLiteral("Тест нельзя пройти: %1.").arg(q(problem)));
            return false;
        }
        playFolder_ = std::make_unique<QTemporaryDir>();
        file = QDir(playFolder_->path()).filePath(QFileInfo(document_.path()).completeBaseName() + QStringLiteral(".tst"));
        if (!playFolder_->isValid() || !services_.WriteFile(file.toStdString(), bytes, &problem)) {
            services_.Tell(this, QStringLiteral("Тест нельзя пройти: не удалось записать временный файл теста (%1).").arg(q(problem)));
            return false;
        }
    }
    QString problem;
    if (!services_.StartPlayer(file, &problem)) {
        services_.Tell(this, QStringLiteral("Не удалось запустить плеер: %1.").arg(problem));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Плеер запущен: «%1»").arg(QFileInfo(file).fileName()), 5000);
    return true;
}

void EditorWindow::addRecent(const QString &path)
{
    QStringList files = services_.LoadRecent ? services_.LoadRecent() : QStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles)
        files.removeLast();
    if (services_.StoreRecent)
        services_.StoreRecent(files);
    fillRecentMenu();
}

void EditorWindow::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = services_.LoadRecent ? services_.LoadRecent() : QStringList();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction *action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QLatin1String("&&"))));
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        // A tip takes what looks like markup as markup: the path goes in escaped.
        action->setToolTip(QStringLiteral("<qt>%1</qt>").arg(path.toHtmlEscaped()));
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (!maybeSave(QStringLiteral("Сохранить их, прежде чем открыть другой тест?")) || openFile(path))
                return;
            // A file that is gone leaves the list; one that failed otherwise may come back.
            if (!QFileInfo::exists(path) && services_.LoadRecent && services_.StoreRecent) {
                QStringList files = services_.LoadRecent();
                files.removeAll(path);
                services_.StoreRecent(files);
                fillRecentMenu();
            }
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave(QStringLiteral("Сохранить их перед выходом?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace editor
