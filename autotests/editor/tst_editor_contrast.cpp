// Every text of the editor's window, in every scene the screenshots show and with the buttons
// under the pointer, read from the rendered pixels under dark and high-contrast desktops; the
// totals strip's own texts among them.
#include "ContrastCheck.h"
#include "editor/EditorScenes.h"
#include "editor/TotalsStrip.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The strip paints its texts itself: a stretch's result number (or a dash where no result
// takes it) centred on the stretch where it fits, over dots where no way through the test
// ends on it and over hatching where results overlap, and the lowest and highest totals
// under the bar. The stretches are found as the strip tells them, point by point.
QList<contrast::TextArea> stripAreas(QWidget *control, QWidget *window)
{
    auto *strip = qobject_cast<editor::TotalsStrip *>(control);
    if (!strip)
        return {};
    QList<contrast::TextArea> areas;
    const QFontMetrics metrics(strip->font());
    const auto add = [&](const QRect &local, const QString &text, const QString &what, bool patterned = false) {
        const QRect box = metrics.boundingRect(local, Qt::AlignCenter, text) & local;
        const QRect rect(strip->mapTo(window, box.topLeft()), box.size());
        const QRect around(strip->mapTo(window, (box.adjusted(-2, -2, 2, 2) & local).topLeft()), (box.adjusted(-2, -2, 2, 2) & local).size());
        contrast::TextArea area{QStringLiteral("totalsStrip %1 «%2»").arg(what, text), rect, around | rect, strip->font(), !strip->isEnabled(), strip};
        area.patterned = patterned;
        areas.push_back(area);
    };
    const auto &parts = strip->picture().parts;
    const int middle = strip->height() / 3;
    int top = middle, bottom = middle, first = -1, x = 0;
    while (x < strip->width() && strip->partAt(QPoint(x, middle)) < 0)
        ++x;
    first = x;
    while (top > 0 && strip->partAt(QPoint(first, top - 1)) >= 0)
        --top;
    while (bottom + 1 < strip->height() && strip->partAt(QPoint(first, bottom + 1)) >= 0)
        ++bottom;
    int last = first;
    while (x < strip->width()) {
        const int part = strip->partAt(QPoint(x, middle));
        if (part < 0)
            break;
        int end = x;
        while (end + 1 < strip->width() && strip->partAt(QPoint(end + 1, middle)) == part)
            ++end;
        const editor::TotalsPart &info = parts[std::size_t(part)];
        const QString label = info.result < 0 ? QStringLiteral("—") : QString::number(info.result + 1);
        const QRect stretch(x, top, end - x + 1, bottom - top + 1);
        if (metrics.horizontalAdvance(label) + 4 <= stretch.width())
            add(stretch, label, QStringLiteral("stretch"), !info.reachable || info.claimants > 1);
        last = end;
        x = end + 1;
    }
    if (parts.empty())
        return areas;
    const QRect under(first, bottom + 3, last - first + 1, std::max(1, strip->height() - bottom - 3));
    const QString lowest = QString::number(strip->picture().lowest), highest = QString::number(strip->picture().highest);
    add(QRect(under.left(), under.top(), metrics.horizontalAdvance(lowest) + 2, under.height()), lowest, QStringLiteral("lowest"));
    if (highest != lowest)
        add(QRect(under.right() - metrics.horizontalAdvance(highest) - 1, under.top(), metrics.horizontalAdvance(highest) + 2, under.height()),
            highest, QStringLiteral("highest"));
    return areas;
}

}  // namespace

class tst_editor_contrast : public QObject {
    Q_OBJECT
private slots:
    void everyTextReads_data();
    void everyTextReads();
};

void tst_editor_contrast::everyTextReads_data()
{
    contrast::addDesktopRows();
}

void tst_editor_contrast::everyTextReads()
{
    QFETCH(QString, desktop);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const contrast::SceneSource scenes = [&scratch](const contrast::Shot &shot) {
        return editor::drawScenes(QStringLiteral(SAMPLES_SOURCE_DIR), scratch.path(), shot)
               && editor::drawUnreachableScene(scratch.path(), shot);
    };
    contrast::verifyDesktop(desktop, scenes, stripAreas);
}

int main(int argc, char *argv[])
{
    tst_editor_contrast suite;
    return contrast::runSuite(&suite, argc, argv);
}

#include "tst_editor_contrast.moc"
