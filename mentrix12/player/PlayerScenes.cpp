#include "PlayerScenes.h"

#include "ChooserWindow.h"
#include "Player.h"
#include "QuestionWindow.h"
#include "ResultWindow.h"
#include "StartWindow.h"
#include "TstFile.h"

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
    return {
        {.Text = "Умеете ли Вы отдыхать?", .Count = 3},
        {.Text = "Вы легко откладываете дела, когда устали?", .Count = 2, .Answer1 = "Да", .Answer2 = "Нет", .Score1 = 2},
        {.Text = "Как Вы чаще всего проводите выходные: дома, на природе, в гостях или за работой, которую не успели "
                 "закончить за неделю?",
         .Count = 4,
         .Answer1 = "Дома, с книгой или фильмом",
         .Answer2 = "На природе, подальше от города",
         .Answer3 = "В гостях у друзей или родных",
         .Answer4 = "За работой",
         .Score1 = 3,
         .Score2 = 3,
         .Score3 = 2,
         .Score4 = -3},
        {.Text = "Вы спите не меньше семи часов?",
         .Count = 3,
         .Answer1 = "Почти всегда",
         .Answer2 = "Иногда",
         .Answer3 = "Редко",
         .Score1 = 2,
         .Score2 = 1},
        // The results: below 4 and from 4 on.
        {.Answer1 = "Вы почти не умеете отдыхать.",
         .Answer2 = "Усталость копится, и её стоит замечать раньше, чем она скажется на здоровье.",
         .Answer3 = "Начните с малого: один вечер в неделю без дел.",
         .Score1 = -32768,
         .Score2 = 4},
        {.Answer1 = "Вы умеете отдыхать.",
         .Answer2 = "Работа и отдых у Вас в равновесии, и близкие это ценят.",
         .Answer3 = "Так держать!",
         .Score1 = 4,
         .Score2 = 32767},
    };
}

bool take(const Shot &shot, QWidget *window, const QString &name)
{
    window->show();
    QApplication::processEvents();
    return shot(window, name);
}

}  // namespace

bool drawScenes(const QString &testsFolder, const Shot &shot)
{
    QDir(testsFolder).mkdir(QStringLiteral("Архив"));
    std::string problem;
    const std::string testPath = QFile::encodeName(QDir(testsFolder).filePath(QStringLiteral("Отдых.tst"))).toStdString();
    const std::string otherPath = QFile::encodeName(QDir(testsFolder).filePath(QStringLiteral("Память.TST"))).toStdString();
    if (!writeTestFile(testPath, sampleTest(), &problem) || !writeTestFile(otherPath, {}, &problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }

    int minute = 10;
    PlayerServices services;
    services.ShowMessage = [](QWidget *, const QString &, MessageKind) {};
    services.ClockMinute = [&minute] { return minute; };
    services.Drives = [&testsFolder] {
        return QList<DriveEntry>{{QStringLiteral("/"), QString()}, {testsFolder, QStringLiteral("Тесты")}};
    };
    services.WorkingFolder = [&testsFolder] { return testsFolder; };
    services.Quit = [] {};

    bool ok = true;
    {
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
    chooser->fileList()->setCurrentItem(items.first());
    ok &= take(shot, chooser, QStringLiteral("Form2"));

    chooser->startClicked();
    QuestionWindow *question = player.questionWindow();
    if (!question) {
        std::fprintf(stderr, "the test did not start\n");
        return false;
    }
    ok &= take(shot, question, QStringLiteral("Form3-two-answers"));
    question->option(1)->setChecked(true);
    question->nextClicked();
    ok &= take(shot, question, QStringLiteral("Form3-four-answers"));

    // The boxes are children of the question window, which goes when the test ends: each is
    // rendered and deleted before that.
    auto totalBox = makeMessageBox(question, QStringLiteral(" 5"), MessageKind::Total);
    ok &= take(shot, totalBox.get(), QStringLiteral("MessageBox"));
    totalBox.reset();
    auto problemBox = makeMessageBox(
        question, QString::fromStdString(FileError{FileProblem::NotRegularFile, "/home/user/x.tst"}.message()),
        MessageKind::Problem);
    ok &= take(shot, problemBox.get(), QStringLiteral("MessageBox-problem"));
    problemBox.reset();

    question->option(2)->setChecked(true);
    question->nextClicked();
    question->nextClicked();  // "Иногда" stays chosen: 2 + 3 + 1
    if (!player.resultWindow()) {
        std::fprintf(stderr, "the test did not end\n");
        return false;
    }
    ok &= take(shot, player.resultWindow(), QStringLiteral("Form4"));
    return ok;
}

}  // namespace mentrix
