// mentrix12-screenshots OUTPUT_FOLDER: renders every window of the player to PNG, taking a
// small test from a temporary folder through the chooser, two questions and the result.
#include "player/StartWindow.h"
#include "player/ChooserWindow.h"
#include "player/QuestionWindow.h"
#include "player/ResultWindow.h"
#include "player/Player.h"
#include "tstfile/TstFile.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>

namespace {

using mentrix::TstRecord;

std::vector<TstRecord> sampleTest()
{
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

// A scratch folder at a fixed path, emptied when made and removed when done.
class TestsFolder {
public:
    explicit TestsFolder(const QString &path) : path_(path)
    {
        QDir(path_).removeRecursively();
        valid_ = QDir().mkpath(path_);
    }
    ~TestsFolder() { QDir(path_).removeRecursively(); }
    bool isValid() const { return valid_; }
    QString path() const { return path_; }

private:
    QString path_;
    bool valid_ = false;
};

bool save(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "mentrix12-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The chooser, a play of the sample test through both kinds of question and the message
// boxes, and its result.
bool renderPlay(mentrix::Player &player, const QString &out)
{
    bool ok = true;
    player.showChooser();
    mentrix::ChooserWindow *chooser = player.chooserWindow();
    ok &= save(chooser, out, QStringLiteral("Form2-opened"));
    const QList<QListWidgetItem *> items = chooser->fileList()->findItems(QStringLiteral("Отдых.tst"), Qt::MatchExactly);
    if (items.isEmpty()) {
        std::fprintf(stderr, "mentrix12-screenshots: the sample test is not listed\n");
        return false;
    }
    chooser->fileList()->setCurrentItem(items.first());
    ok &= save(chooser, out, QStringLiteral("Form2"));

    chooser->startClicked();
    mentrix::QuestionWindow *question = player.questionWindow();
    if (!question) {
        std::fprintf(stderr, "mentrix12-screenshots: the test did not start\n");
        return false;
    }
    ok &= save(question, out, QStringLiteral("Form3-two-answers"));
    question->option(1)->setChecked(true);
    question->nextClicked();
    ok &= save(question, out, QStringLiteral("Form3-four-answers"));

    // The boxes are children of the question window, which goes when the test ends: each is
    // rendered and deleted before that.
    auto totalBox = mentrix::makeMessageBox(question, QStringLiteral(" 5"), mentrix::MessageKind::Total);
    ok &= save(totalBox.get(), out, QStringLiteral("MessageBox"));
    totalBox.reset();
    auto problemBox = mentrix::makeMessageBox(
        question, QString::fromStdString(mentrix::FileError{mentrix::FileProblem::NotRegularFile, "/home/user/x.tst"}.message()),
        mentrix::MessageKind::Problem);
    ok &= save(problemBox.get(), out, QStringLiteral("MessageBox-problem"));
    problemBox.reset();

    question->option(2)->setChecked(true);
    question->nextClicked();
    question->nextClicked();  // "Иногда" stays chosen: 2 + 3 + 1
    if (!player.resultWindow()) {
        std::fprintf(stderr, "mentrix12-screenshots: the test did not end\n");
        return false;
    }
    ok &= save(player.resultWindow(), out, QStringLiteral("Form4"));
    return ok;
}

mentrix::PlayerServices servicesFor(const TestsFolder &tests, const int &minute)
{
    mentrix::PlayerServices services;
    services.showMessage = [](QWidget *, const QString &, mentrix::MessageKind) {};
    services.clockMinute = [&minute] { return minute; };
    services.drives = [&tests] {
        return QList<mentrix::DriveEntry>{{QStringLiteral("/"), QString()}, {tests.path(), QStringLiteral("Тесты")}};
    };
    services.workingFolder = [&tests] { return tests.path(); };
    services.quit = [] {};
    return services;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 2) {
        std::fprintf(stderr, "usage: mentrix12-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // A fixed folder, so that the chooser shows the same path on every run and two runs
    // give identical pictures.
    TestsFolder tests(QDir::temp().filePath(QStringLiteral("mentrix12-screenshots")));
    if (!QDir().mkpath(out) || !tests.isValid()) {
        std::fprintf(stderr, "mentrix12-screenshots: cannot prepare the folders\n");
        return 1;
    }
    QDir(tests.path()).mkdir(QStringLiteral("Архив"));
    std::string problem;
    const std::string testPath = QFile::encodeName(QDir(tests.path()).filePath(QStringLiteral("Отдых.tst"))).toStdString();
    const std::string otherPath = QFile::encodeName(QDir(tests.path()).filePath(QStringLiteral("Память.TST"))).toStdString();
    if (!mentrix::writeTestFile(testPath, sampleTest(), &problem) || !mentrix::writeTestFile(otherPath, {}, &problem)) {
        std::fprintf(stderr, "mentrix12-screenshots: %s\n", problem.c_str());
        return 1;
    }

    int minute = 10;
    const mentrix::PlayerServices services = servicesFor(tests, minute);
    bool ok = true;
    {
        mentrix::Player player(services);
        ok &= save(player.startWindow(), out, QStringLiteral("Form1"));
    }
    minute = 50;
    mentrix::Player player(services);
    ok &= save(player.startWindow(), out, QStringLiteral("Form1-horoscope"));
    return renderPlay(player, out) && ok ? 0 : 1;
}
