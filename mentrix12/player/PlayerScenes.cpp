#include "player/PlayerScenes.h"

#include "player/ChooserWindow.h"
#include "player/Player.h"
#include "player/QuestionWindow.h"
#include "player/ResultWindow.h"
#include "player/StartWindow.h"
#include "tstfile/TstFile.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>

#include <cstdio>

namespace mentrix {

namespace {

std::vector<TstRecord> sampleTest()
{
    // The records go in file order: the heading, whose count of 3 matches the three questions,
    // then the questions, then the results with their lower and upper totals in scores.
    return {
        {.text = "Умеете ли Вы отдыхать?", .count = 3},
        {.text = "Вы легко откладываете дела, когда устали?", .count = 2, .answers = {"Да", "Нет"}, .scores = {2}},
        {.text = "Как Вы чаще всего проводите выходные: дома, на природе, в гостях или за работой, которую не успели "
                 "закончить за неделю?",
         .count = 4,
         .answers = {"Дома, с книгой или фильмом", "На природе, подальше от города", "В гостях у друзей или родных", "За работой"},
         .scores = {3, 3, 2, -3}},
        {.text = "Вы спите не меньше семи часов?", .count = 3, .answers = {"Почти всегда", "Иногда", "Редко"}, .scores = {2, 1}},
        // The results: below 4 and from 4 on.
        {.answers = {"Вы почти не умеете отдыхать.",
                     "Усталость копится, и её стоит замечать раньше, чем она скажется на здоровье.",
                     "Начните с малого: один вечер в неделю без дел."},
         .scores = {-32768, 4}},
        {.answers = {"Вы умеете отдыхать.", "Работа и отдых у Вас в равновесии, и близкие это ценят.", "Так держать!"},
         .scores = {4, 32767}},
    };
}

bool take(const Shot &shot, QWidget *window, const QString &name)
{
    window->show();
    // Lets the pending show, layout and paint events run, so that the shot finds the window drawn.
    QApplication::processEvents();
    return shot(window, name);
}

}  // namespace

bool drawScenes(const QString &testsFolder, const Shot &shot)
{
    QDir(testsFolder).mkdir(QStringLiteral("Архив"));
    std::string problem;
    // writeTestFile takes the path as bytes, so the Cyrillic name is first encoded as the file
    // system expects.
    const std::string testPath = QFile::encodeName(QDir(testsFolder).filePath(QStringLiteral("Отдых.tst"))).toStdString();
    const std::string otherPath = QFile::encodeName(QDir(testsFolder).filePath(QStringLiteral("Память.TST"))).toStdString();
    // The second file gets no records; no scene selects it.
    if (!writeTestFile(testPath, sampleTest(), &problem) || !writeTestFile(otherPath, {}, &problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }

    int minute = 10;
    PlayerServices services;
    // Messages are swallowed here, because a modal box would stop nextClicked until somebody
    // closed it.
    services.showMessage = [](QWidget *, const QString &, MessageKind) {};
    // Captured by reference: each player gets a copy of the services, but all the copies read this
    // one variable, so changing it moves the clock.
    services.clockMinute = [&minute] { return minute; };
    services.drives = [&testsFolder] {
        return QList<DriveEntry>{{QStringLiteral("/"), QString()}, {testsFolder, QStringLiteral("Тесты")}};
    };
    services.workingFolder = [&testsFolder] { return testsFolder; };
    services.quit = [] {};

    bool ok = true;
    {
        // This player lives only for the first scene, at minute 10; the one below creates its
        // start window at minute 50, past the 45 at which the notice changes.
        Player player(services);
        ok &= take(shot, player.startWindow(), QStringLiteral("Form1"));
    }
    minute = 50;
    Player player(services);
    ok &= take(shot, player.startWindow(), QStringLiteral("Form1-horoscope"));

    player.showChooser();
    ChooserWindow *chooser = player.chooserWindow();
    ok &= take(shot, chooser, QStringLiteral("Form2-opened"));
    const QList<QListWidgetItem *> items = chooser->fileList()->findItems(QStringLiteral("Отдых.tst"), Qt::MatchExactly);
    if (items.isEmpty()) {
        std::fprintf(stderr, "the sample test is not listed\n");
        return false;
    }
    // The file must be current before startClicked is called below.
    chooser->fileList()->setCurrentItem(items.first());
    ok &= take(shot, chooser, QStringLiteral("Form2"));

    chooser->startClicked();
    QuestionWindow *question = player.questionWindow();
    // The window exists only if the test has started, so null means that the chooser could not
    // start it.
    if (!question) {
        std::fprintf(stderr, "the test did not start\n");
        return false;
    }
    ok &= take(shot, question, QStringLiteral("Form3-two-answers"));
    // Checking the button emits idToggled, and optionToggled stores the choice in the play state,
    // where nextClicked submits it. "Да" scores 2.
    question->option(1)->setChecked(true);
    question->nextClicked();
    ok &= take(shot, question, QStringLiteral("Form3-four-answers"));

    // The boxes are children of the question window, which goes when the test ends: each is
    // rendered and deleted before that.
    auto totalBox = makeMessageBox(question, QStringLiteral(" 5"), MessageKind::Total);
    ok &= take(shot, totalBox.get(), QStringLiteral("MessageBox"));
    totalBox.reset();
    // The error is put together by hand from a sample path, so no such file is needed.
    auto problemBox = makeMessageBox(
        question, QString::fromStdString(FileError{FileProblem::NotRegularFile, "/home/user/x.tst"}.message()),
        MessageKind::Problem);
    ok &= take(shot, problemBox.get(), QStringLiteral("MessageBox-problem"));
    problemBox.reset();

    // The second option scores 3, which brings the total to 5.
    question->option(2)->setChecked(true);
    question->nextClicked();
    // The total of 6 belongs to the second result, from 4 on. This call closes the question
    // window, so question must not be used after it.
    question->nextClicked();  // "Иногда" stays chosen: 2 + 3 + 1
    if (!player.resultWindow()) {
        std::fprintf(stderr, "the test did not end\n");
        return false;
    }
    ok &= take(shot, player.resultWindow(), QStringLiteral("Form4"));
    return ok;
}

}  // namespace mentrix
