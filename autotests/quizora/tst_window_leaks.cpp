// Opening and closing every built test window many times leaves nothing behind: the
// catalogue's children and the process's memory stay flat.
#include "shell/CatalogueWindow.h"
#include "shell/AboutWindow.h"
#include "window/TestWindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <unistd.h>

using namespace quizora;

#ifndef ROUNDS
#define ROUNDS 20
#endif

namespace {

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Opens every built test once, answers it to the result, and goes back.
void openEveryTest(CatalogueWindow &catalogue)
{
    for (int i = 0; i < static_cast<int>(builtInTests().size()); ++i) {
        catalogue.titleClicked(i);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

class WindowLeaks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void openAndCloseManyTimes();
};

void WindowLeaks::openAndCloseManyTimes()
{
    CatalogueWindow catalogue;
    AboutWindow about;
    catalogue.setAboutWindow(&about);
    int opened = 0;
    catalogue.setModalRunner([&](TestWindow *form) {
        ++opened;
        form->show();
        while (form->run().stage() == RunStage::Answering) {
            form->answerSlots().first()->setChecked(true);
            form->slotClicked();
            form->nextClicked();
        }
        form->nextClicked();
        form->homeClicked();
    });
    catalogue.show();
    openEveryTest(catalogue);  // warm-up: fonts, styles and caches settle
    openEveryTest(catalogue);
    const int children = catalogue.findChildren<QObject *>().size();
    const long before = residentKiB();
    const int perRound = opened / 2;
    QVERIFY(perRound > 0);
    for (int round = 0; round < ROUNDS; ++round)
        openEveryTest(catalogue);
    const long after = residentKiB();

    QCOMPARE(opened, perRound * (ROUNDS + 2));
    QCOMPARE(catalogue.findChildren<QObject *>().size(), children);
    QVERIFY(catalogue.findChildren<TestWindow *>().isEmpty());
    // 20 × every test: a leak of one window per opening would be tens of megabytes.
    qInfo("resident memory: %ld KiB before, %ld KiB after %d more openings", before, after, perRound * ROUNDS);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine: the resident size says nothing.
    QSKIP("resident memory is not measured under the address sanitizer");
#else
    QVERIFY2(after - before < 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(after - before)));
#endif
}

QTEST_MAIN(WindowLeaks)
#include "tst_window_leaks.moc"
