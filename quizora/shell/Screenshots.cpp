// Renders the quizora windows to PNG files in the folder given as the first argument:
// the catalogue's pages and a hovered title, the about window, and the stages of test
// windows (every key named after the folder, or a representative set).
#include "shell/CatalogueWindow.h"
#include "engine/TestGeometry.h"
#include "shell/AboutWindow.h"
#include "window/TestWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <cstdio>

using namespace quizora;

namespace {

void save(QWidget *widget, const QString &path)
{
    widget->show();
    QApplication::processEvents();
    if (!widget->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Shows question n of a fresh window (answering slot 1 up to it), then the end and result.
void shootTest(const QString &dir, const BuiltInTest &test, const QList<int> &questions)
{
    const QString key = QString::fromUtf8(test.definition.key);
    TestWindow form(test.definition, test.geometry, nullptr);
    int at = 1;
    for (int n : questions) {
        while (at < n) {
            form.answerSlots().first()->setChecked(true);
            form.slotClicked();
            form.nextClicked();
            ++at;
        }
        if (n == 1 && form.answerSlots().size() > 1) {
            form.answerSlots()[1]->setChecked(true);
            form.slotClicked();
        }
        save(&form, QStringLiteral("%1/%2-question%3.png").arg(dir, key).arg(n));
    }
    while (form.run().stage() == RunStage::Answering) {
        form.answerSlots().first()->setChecked(true);
        form.slotClicked();
        form.nextClicked();
    }
    save(&form, QStringLiteral("%1/%2-finished.png").arg(dir, key));
    form.nextClicked();
    save(&form, QStringLiteral("%1/%2-result.png").arg(dir, key));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    CatalogueWindow catalogue;
    AboutWindow about;
    catalogue.setAboutWindow(&about);
    save(&catalogue, dir + QStringLiteral("/catalogue-page1.png"));
    catalogue.titleHovered(2);  // Testik3
    save(&catalogue, dir + QStringLiteral("/catalogue-page1-hover.png"));
    catalogue.titleListHovered();
    catalogue.pageLinkClicked(2);
    catalogue.titleHovered(17 + 4);
    save(&catalogue, dir + QStringLiteral("/catalogue-page2-hover.png"));
    catalogue.titleListHovered();
    catalogue.pageLinkClicked(3);
    catalogue.pageLinkHovered(3);
    save(&catalogue, dir + QStringLiteral("/catalogue-page3.png"));
    save(&about, dir + QStringLiteral("/about.png"));

    QStringList keys;
    for (int i = 2; i < argc; ++i)
        keys << QString::fromLocal8Bit(argv[i]);
    for (const BuiltInTest *test : builtInTests()) {
        const TestDefinition *definition = &test->definition;
        const QString key = QString::fromUtf8(definition->key);
        if (!keys.isEmpty() && !keys.contains(key))
            continue;
        // questions 1 and 2, and the first question with a continuation line or hidden slots.
        QList<int> questions{1, 2};
        for (int n = 3; n <= static_cast<int>(definition->questions.size()); ++n) {
            const Question &question = definition->questions[static_cast<std::size_t>(n - 1)];
            bool special = question.optionCount < definition->slotCount;
            for (const AnswerOption &option : question.options())
                special = special || !option.continuation.empty();
            if (special) {
                questions << n;
                break;
            }
        }
        shootTest(dir, *test, questions);
    }
    return 0;
}
