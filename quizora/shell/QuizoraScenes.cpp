/*
 * Puts real windows into chosen states by calling the methods that user actions call, and hands
 * each state to the Shot callback. The scenes build on one another within a window, so the order
 * of the calls matters. A failed shot does not stop the run; it only makes the final result false.
 */
#include "shell/QuizoraScenes.h"

#include "shell/AboutWindow.h"
#include "shell/CatalogueWindow.h"
#include "engine/TestGeometry.h"
#include "window/TestWindow.h"

#include <QApplication>
#include <QRadioButton>

namespace quizora {

namespace {

bool take(const Shot &shot, QWidget *window, const QString &name)
{
    window->show();
    // Lets the events queued by show() be handled, so that the shot finds the window laid out and
    // painted.
    QApplication::processEvents();
    return shot(window, name);
}

// Shows question n of a fresh window (answering slot 1 up to it), then the end and result.
bool shootTest(const Shot &shot, const BuiltInTest &test, const QList<int> &questions)
{
    const QString key = QString::fromUtf8(test.definition.key);
    TestWindow form(test.definition, test.geometry, nullptr);
    bool good = true;
    int at = 1;
    for (int n : questions) {
        // The form only moves forward, so the question numbers must ascend. For 1, 2, 7, five
        // answers lead from question 2 to 7.
        while (at < n) {
            form.answerSlots().first()->setChecked(true);
            form.slotClicked();
            form.nextClicked();
            ++at;
        }
        // Question 1 is shown with its second answer chosen; later questions are shown as they
        // open.
        if (n == 1 && form.answerSlots().size() > 1) {
            form.answerSlots()[1]->setChecked(true);
            form.slotClicked();
        }
        // Unlike &&, &= still calls take after an earlier failure, so the remaining scenes are
        // drawn too.
        good &= take(shot, &form, QStringLiteral("%1-question%2").arg(key).arg(n));
    }
    while (form.run().stage() == RunStage::Answering) {
        form.answerSlots().first()->setChecked(true);
        form.slotClicked();
        form.nextClicked();
    }
    good &= take(shot, &form, key + QStringLiteral("-finished"));
    form.nextClicked();
    good &= take(shot, &form, key + QStringLiteral("-result"));
    return good;
}

}  // namespace

bool drawScenes(const Shot &shot, const QStringList &keys)
{
    bool good = true;
    CatalogueWindow catalogue;
    AboutWindow about;
    catalogue.setAboutWindow(&about);
    good &= take(shot, &catalogue, QStringLiteral("catalogue-page1"));
    catalogue.titleHovered(2);  // Testik3
    good &= take(shot, &catalogue, QStringLiteral("catalogue-page1-hover"));
    catalogue.titleListHovered();
    catalogue.pageLinkClicked(2);
    catalogue.titleHovered(17 + 4);
    good &= take(shot, &catalogue, QStringLiteral("catalogue-page2-hover"));
    catalogue.titleListHovered();
    catalogue.pageLinkClicked(3);
    catalogue.pageLinkHovered(3);
    good &= take(shot, &catalogue, QStringLiteral("catalogue-page3"));
    good &= take(shot, &about, QStringLiteral("about"));

    for (const BuiltInTest *test : builtInTests()) {
        const TestDefinition *definition = &test->definition;
        const QString key = QString::fromUtf8(definition->key);
        if (!keys.isEmpty() && !keys.contains(key))
            continue;
        // questions 1 and 2, and the first question with a continuation line or hidden slots.
        QList<int> questions{1, 2};
        // Starts at 3 because 1 and 2 are always drawn. If question 5 is the first with fewer
        // options than the test has slots, the list becomes 1, 2, 5.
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
        good &= shootTest(shot, *test, questions);
    }
    return good;
}

}  // namespace quizora
