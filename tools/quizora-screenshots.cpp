// Renders the quizora windows to PNG files in the folder given as the first argument:
// the catalogue's pages and a hovered title, the about window, and the stages of test
// windows (every key named after the folder, or a representative set).
#include "GlawForm.h"
#include "LayoutTable.h"
#include "Proga.h"
#include "TestForm.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <cstdio>

using namespace quizora;

namespace {

void Save(QWidget *widget, const QString &path)
{
    widget->show();
    QApplication::processEvents();
    if (!widget->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Shows question n of a fresh window (answering slot 1 up to it), then the end and result.
void ShootTest(const QString &dir, const TTestDefinition &definition, const QList<int> &questions)
{
    const TLayoutRow *layout = FindLayout(definition.Key);
    const QString key = QString::fromUtf8(definition.Key.data(), definition.Key.size());
    TTestForm form(definition, *layout, nullptr);
    int at = 1;
    for (int n : questions) {
        while (at < n) {
            form.Slots().first()->setChecked(true);
            form.SlotClick();
            form.GoBtnClick();
            ++at;
        }
        if (n == 1 && form.Slots().size() > 1) {
            form.Slots()[1]->setChecked(true);
            form.SlotClick();
        }
        Save(&form, QStringLiteral("%1/%2-question%3.png").arg(dir, key).arg(n));
    }
    while (form.Run().Stage() == TStage::Answering) {
        form.Slots().first()->setChecked(true);
        form.SlotClick();
        form.GoBtnClick();
    }
    Save(&form, QStringLiteral("%1/%2-finished.png").arg(dir, key));
    form.GoBtnClick();
    Save(&form, QStringLiteral("%1/%2-result.png").arg(dir, key));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    TGlawForm catalogue;
    TProga about;
    catalogue.SetAbout(&about);
    Save(&catalogue, dir + QStringLiteral("/catalogue-page1.png"));
    catalogue.TitleMouseMove(2);  // Testik3
    Save(&catalogue, dir + QStringLiteral("/catalogue-page1-hover.png"));
    catalogue.WiborMouseMove();
    catalogue.PageClick(2);
    catalogue.TitleMouseMove(17 + 4);
    Save(&catalogue, dir + QStringLiteral("/catalogue-page2-hover.png"));
    catalogue.WiborMouseMove();
    catalogue.PageClick(3);
    catalogue.PageLinkMouseMove(3);
    Save(&catalogue, dir + QStringLiteral("/catalogue-page3.png"));
    Save(&about, dir + QStringLiteral("/about.png"));

    QStringList keys;
    for (int i = 2; i < argc; ++i)
        keys << QString::fromLocal8Bit(argv[i]);
    for (const TTestDefinition *definition : BuiltDefinitions()) {
        const QString key = QString::fromUtf8(definition->Key.data(), definition->Key.size());
        if (!keys.isEmpty() && !keys.contains(key))
            continue;
        // Questions 1 and 2, and the first question with a continuation line or hidden slots.
        QList<int> questions{1, 2};
        for (int n = 3; n <= static_cast<int>(definition->Questions.size()); ++n) {
            const TQuestion &question = definition->Questions[static_cast<std::size_t>(n - 1)];
            bool special = question.OptionCount < definition->SlotCount;
            for (const TAnswerOption &option : question.Options())
                special = special || !option.Continuation.empty();
            if (special) {
                questions << n;
                break;
            }
        }
        ShootTest(dir, *definition, questions);
    }
    return 0;
}
