// Opening a test window and building the catalogue, each against a bare Qt baseline with
// the same number of widgets, measured in the same run. Prints medians and their ratios.
#include "BenchMedian.h"
#include "shell/CatalogueWindow.h"
#include "engine/TestGeometry.h"
#include "window/TestWindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace quizora;

using bench::median;

namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows a window and waits for its first paint.
void showAndPaint(QWidget *window)
{
    window->show();
    window->repaint();
    QCoreApplication::processEvents();
}

// The time one run of work takes, in microseconds.
double micros(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

double medianMicros(int rounds, const std::function<void()> &work)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i)
        samples.push_back(micros(work));
    return median(std::move(samples));
}

}  // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform warns about every fixed-size window; the figures are what matter.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const int rounds = 200;
    // "bench_quizora catalogue" measures the catalogue alone, for a profiler.
    const bool catalogueOnly = QCoreApplication::arguments().contains(QStringLiteral("catalogue"));

    // Opening a test window: construct, show, first paint, close, release.
    const BuiltInTest &first = *builtInTests()[0];
    const TestDefinition &definition = first.definition;
    int children = 0;
    {
        TestWindow probe(definition, first.geometry, nullptr);
        children = static_cast<int>(probe.findChildren<QWidget *>().size());
    }
    auto openTest = [&] {
        auto *form = new TestWindow(definition, first.geometry, nullptr);
        showAndPaint(form);
        form->close();
        form->deleteLater();
        settle();
    };
    auto openBare = [&] {
        auto *dialog = new QDialog;
        dialog->resize(455, 302);
        for (int i = 0; i < children; ++i)
            new QWidget(dialog);
        showAndPaint(dialog);
        dialog->close();
        dialog->deleteLater();
        settle();
    };
    // A second baseline: a QDialog with the same kinds of widgets showing the same texts in
    // the default font and colours, so the figure shows what the window adds to plain Qt.
    auto openPlain = [&] {
        auto *dialog = new QDialog;
        dialog->resize(455, 302);
        auto *frame = new QGroupBox(QString::fromUtf8(definition.frameCaption), dialog);
        frame->setGeometry(0, 0, 455, 302);
        auto *question = new QLabel(QString::fromStdString(questionLine(1, definition.questions[0].text)), frame);
        question->setWordWrap(true);
        question->setGeometry(8, 24, 440, 97);
        new QLabel(QStringLiteral("ТЕСТ ОКОНЧЕН"), frame);
        new QLabel(frame);
        new QRadioButton(QStringLiteral("Да"), frame);
        new QRadioButton(QStringLiteral("Нет"), frame);
        new QPushButton(QStringLiteral("Далее >>"), frame);
        new QPushButton(QStringLiteral("На главную"), frame);
        showAndPaint(dialog);
        dialog->close();
        dialog->deleteLater();
        settle();
    };
    if (!catalogueOnly) {
        // Warm up both, then interleave the measurements so that neither gets a quieter machine.
        for (int i = 0; i < 20; ++i) {
            openTest();
            openBare();
            openPlain();
        }
        double test = 0, bare = 0, plain = 0;
        for (int block = 0; block < 5; ++block) {
            test += medianMicros(rounds / 5, openTest);
            bare += medianMicros(rounds / 5, openBare);
            plain += medianMicros(rounds / 5, openPlain);
        }
        std::printf("test window %s (%d widgets): open to close %.0f us; bare QDialog with %d empty widgets %.0f us, "
                    "ratio %.2f; same widgets and texts in plain Qt %.0f us, ratio %.2f\n",
                    definition.key.data(), children, test / 5, children, bare / 5, test / bare, plain / 5, test / plain);
    }

    // The catalogue: construction to first paint. It builds the titles of pages 2 and 3 when
    // they are first needed, so the window it shows at start has fewer labels than all its
    // pages: the bare window is given as many labels as the catalogue builds, and the count of
    // all pages' labels is measured too, as the comparison before pages were built on demand.
    int labels = 0, allLabels = 0;
    QStringList titles, allTitles;
    struct LabelPlace {
        QString text;
        QRect geometry;
        bool inFirstFrame;
        bool hidden;
    };
    std::vector<LabelPlace> places;
    QRect firstFrame, secondFrame;
    QString firstTitle, secondTitle;
    QSize catalogueSize;
    {
        CatalogueWindow probe;
        labels = static_cast<int>(probe.findChildren<QLabel *>().size());
        const QList<QGroupBox *> frames = probe.findChildren<QGroupBox *>();
        if (frames.size() != 2) {
            std::fprintf(stderr, "bench_quizora: the catalogue has %d frames, the replica two\n", int(frames.size()));
            return 1;
        }
        firstFrame = frames[0]->geometry();
        secondFrame = frames[1]->geometry();
        firstTitle = frames[0]->title();
        secondTitle = frames[1]->title();
        catalogueSize = probe.size();
        for (QLabel *label : probe.findChildren<QLabel *>()) {
            titles << label->text();
            places.push_back({label->text(), label->geometry(), label->parentWidget() == frames[0], label->isHidden()});
        }
        for (int i = 0; i < static_cast<int>(builtInTests().size()); ++i)
            probe.title(i);  // builds every page
        for (QLabel *label : probe.findChildren<QLabel *>())
            allTitles << label->text();
        allLabels = static_cast<int>(allTitles.size());
    }
    auto buildCatalogue = [&] {
        auto *catalogue = new CatalogueWindow;
        showAndPaint(catalogue);
        delete catalogue;
        settle();
    };
    auto bareWith = [&](const QStringList &texts) {
        auto *window = new QWidget;
        window->resize(770, 500);
        for (int i = 0; i < texts.size(); ++i) {
            auto *label = new QLabel(texts[i], window);
            label->move(8, 40 + 24 * (i % 17));
        }
        showAndPaint(window);
        delete window;
        settle();
    };
    auto buildBare = [&] { bareWith(titles); };
    auto buildBareAll = [&] { bareWith(allTitles); };
    // The floor of what the catalogue shows: the same kinds of Qt widgets (a main window with
    // a one-command menu bar, two frames, the labels it builds with their texts, places and
    // visibility) in the default font and colours, with nothing of the catalogue's own.
    auto buildReplica = [&] {
        auto *window = new QMainWindow;
        window->menuBar()->addAction(QStringLiteral("О программе..."));
        auto *client = new QWidget(window);
        window->setCentralWidget(client);
        auto *firstBox = new QGroupBox(firstTitle, client);
        firstBox->setGeometry(firstFrame);
        auto *secondBox = new QGroupBox(secondTitle, client);
        secondBox->setGeometry(secondFrame);
        for (const LabelPlace &place : places) {
            auto *label = new QLabel(place.text, place.inFirstFrame ? firstBox : secondBox);
            label->setGeometry(place.geometry);
            label->setHidden(place.hidden);
        }
        window->resize(catalogueSize);
        showAndPaint(window);
        delete window;
        settle();
    };
    const std::vector<std::function<void()>> builds{buildCatalogue, buildBare, buildReplica, buildBareAll};
    for (int i = 0; i < 10; ++i) {
        for (const auto &build : builds)
            build();
    }
    // One of each per round, in an order that turns from round to round, and the ratios taken
    // within the round: a busy moment of the machine then weighs on both sides of a ratio, and
    // the median drops the rounds it spoilt.
    std::vector<std::vector<double>> us(builds.size());
    std::vector<double> toBare, toReplica, toBareAll, replicaToBare;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> sample(builds.size());
        for (std::size_t k = 0; k < builds.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(round)) % builds.size();
            sample[which] = micros(builds[which]);
        }
        for (std::size_t k = 0; k < builds.size(); ++k)
            us[k].push_back(sample[k]);
        toBare.push_back(sample[0] / sample[1]);
        toReplica.push_back(sample[0] / sample[2]);
        toBareAll.push_back(sample[0] / sample[3]);
        replicaToBare.push_back(sample[2] / sample[1]);
    }
    std::printf("catalogue (%d labels built at start, %d on all pages): construction to first paint %.0f us,"
                " bare window with as many labels (%d) %.0f us, ratio %.2f (aim: at most 1.3);"
                " the same widgets in plain Qt %.0f us (%.2f x the bare window), ratio %.2f; bare window with all pages' labels (%d) %.0f us,"
                " ratio %.2f (medians of %d rounds)\n",
                labels, allLabels, median(us[0]), labels, median(us[1]), median(toBare), median(us[2]), median(replicaToBare), median(toReplica),
                allLabels, median(us[3]), median(toBareAll), rounds);
    return 0;
}
