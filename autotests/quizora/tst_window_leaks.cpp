// Opening and closing every built test window many times leaves nothing behind: the
// catalogue's children and the process's memory stay flat.
#include "GlawForm.h"
#include "Proga.h"
#include "TestForm.h"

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

long ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Opens every built test once, answers it to the result, and goes back.
void OpenEveryTest(TGlawForm &catalogue)
{
    for (int i = 0; i < static_cast<int>(CatalogueEntries().size()); ++i) {
        if (!FindDefinition(CatalogueEntries()[static_cast<std::size_t>(i)].Key))
            continue;
        catalogue.TitleClick(i);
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
    TGlawForm catalogue;
    TProga about;
    catalogue.SetAbout(&about);
    int opened = 0;
    catalogue.SetModalRunner([&](TTestForm *form) {
        ++opened;
        form->show();
        while (form->Run().Stage() == TStage::Answering) {
            form->Slots().first()->setChecked(true);
            form->SlotClick();
            form->GoBtnClick();
        }
        form->GoBtnClick();
        form->CancelBtnClick();
    });
    catalogue.show();
    OpenEveryTest(catalogue);  // warm-up: fonts, styles and caches settle
    OpenEveryTest(catalogue);
    const int children = catalogue.findChildren<QObject *>().size();
    const long before = ResidentKiB();
    const int perRound = opened / 2;
    QVERIFY(perRound > 0);
    for (int round = 0; round < ROUNDS; ++round)
        OpenEveryTest(catalogue);
    const long after = ResidentKiB();

    QCOMPARE(opened, perRound * (ROUNDS + 2));
    QCOMPARE(catalogue.findChildren<QObject *>().size(), children);
    QVERIFY(catalogue.findChildren<TTestForm *>().isEmpty());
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
