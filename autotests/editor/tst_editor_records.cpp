// The lists of records a test is edited in: they read, grow and shrink as a vector would, at
// every place of their slices, and a copy keeps what it held while the original changes, and
// shares with it every record that neither has changed.
#include "editor/RecordList.h"

#include <QTest>

#include <random>
#include <string>
#include <vector>

using editor::RecordList;
using Record = mentrix::TstRecord;

namespace {

Record numbered(int n)
{
    Record r;
    r.text = "запись " + std::to_string(n);
    r.scores[0] = std::int16_t(n % 1000);
    return r;
}

// Every way of reading the list gives the records of the vector, in its order.
bool same(const RecordList &list, const std::vector<Record> &expected)
{
    if (list.size() != expected.size() || list.empty() != expected.empty() || list.toVector() != expected)
        return false;
    std::size_t i = 0;
    for (const Record &r : list) {
        if (!(r == expected[i]) || !(list[i] == expected[i]))
            return false;
        ++i;
    }
    return i == expected.size();
}

}  // namespace

class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void editsAsAVectorWould_data();
    void editsAsAVectorWould();
    void copiesKeepTheirRecordsAndShareTheRest();
    void equalityAcrossSlicings();
    void differencesBetweenStates();
    void outOfRange();
};

void RecordsTest::editsAsAVectorWould_data()
{
    QTest::addColumn<int>("start");  // records at first
    QTest::addColumn<int>("where");  // 0: at the front, 1: at the end, 2: anywhere
    QTest::newRow("empty, growing at the end") << 0 << 1;
    QTest::newRow("one slice, at the front") << 300 << 0;
    QTest::newRow("several slices, anywhere") << 3000 << 2;
    QTest::newRow("several slices, at the end") << 2000 << 1;
}

void RecordsTest::editsAsAVectorWould()
{
    QFETCH(int, start);
    QFETCH(int, where);
    std::vector<Record> expected;
    for (int i = 0; i < start; ++i)
        expected.push_back(numbered(i));
    RecordList list = expected;
    QVERIFY(same(list, expected));
    std::mt19937 random(20270102u + unsigned(start));
    int next = 100000;
    // Enough insertions to cut slices in two, then enough removals to empty some of them.
    for (int step = 0; step < 3000; ++step) {
        const bool grow = step < 1800 ? step % 4 != 3 : step % 4 == 3;
        const std::size_t size = expected.size();
        std::size_t at = where == 0 ? 0 : where == 1 ? size : std::size_t(random() % (size + 1));
        if (grow || size == 0) {
            list.insert(at, numbered(next));
            expected.insert(expected.begin() + std::ptrdiff_t(at), numbered(next));
            ++next;
        } else {
            at = std::min(at, size - 1);
            list.erase(at);
            expected.erase(expected.begin() + std::ptrdiff_t(at));
        }
        if (size > 0 && step % 7 == 0) {
            const std::size_t changed = std::size_t(random() % expected.size());
            list[changed].text += "!";
            expected[changed].text += "!";
        }
        if (step % 250 == 0)
            QVERIFY2(same(list, expected), qPrintable(QStringLiteral("after step %1").arg(step)));
    }
    QVERIFY(same(list, expected));
    while (!expected.empty()) {
        list.erase(0);
        expected.erase(expected.begin());
    }
    QVERIFY(same(list, expected));
}

void RecordsTest::copiesKeepTheirRecordsAndShareTheRest()
{
    std::vector<Record> records;
    for (int i = 0; i < 5000; ++i)
        records.push_back(numbered(i));
    RecordList list = records;
    const RecordList copy = list;
    QVERIFY(copy.sharesRecordWith(list, 0));
    QVERIFY(copy.sharesRecordWith(list, 4999));

    list[2500].text = "правка";
    list.insert(10, numbered(-1));
    list.erase(4000);
    // The copy still holds the records as they were...
    QVERIFY(same(copy, records));
    QCOMPARE(list[2501].text, std::string("правка"));
    QCOMPARE(list[10], numbered(-1));
    QVERIFY(!(list == copy));
    // ...and shares with the list the slices none of the changes reached: the record at the
    // end moved by nothing (one in, one out before it), far from every change.
    QVERIFY(copy.sharesRecordWith(list, 4999));
    QVERIFY(!copy.sharesRecordWith(list, 2500));

    // A change made on the copy's side leaves the list alone.
    RecordList second = copy;
    second[4999].text = "другая";
    QCOMPARE(copy[4999].text, records[4999].text);
    QCOMPARE(list[4999].text, records[4999].text);
}

void RecordsTest::equalityAcrossSlicings()
{
    std::vector<Record> records;
    for (int i = 0; i < 1500; ++i)
        records.push_back(numbered(i));
    // The same records, sliced differently: built at once, and grown one by one at the front.
    const RecordList whole = records;
    RecordList grown;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        grown.insert(0, *r);
    QVERIFY(whole == grown);
    grown[700].scores[1] = 5;
    QVERIFY(!(whole == grown));
    QVERIFY(!(whole == RecordList(std::vector<Record>(records.begin(), records.end() - 1))));
}

void RecordsTest::differencesBetweenStates()
{
    std::vector<Record> records;
    for (int i = 0; i < 3000; ++i)
        records.push_back(numbered(i));
    const RecordList before = records;
    const auto differences = [&](const RecordList &now, std::size_t limit, bool &complete) {
        std::vector<std::size_t> found;
        complete = now.forEachDifference(before, [&](std::size_t i) {
            found.push_back(i);
            return found.size() < limit;
        });
        return found;
    };
    bool complete = false;
    // A copy changed in place: the slices it shares are skipped, the changed ones compared.
    RecordList edited = before;
    edited[5].text = "правка";
    edited[2999].scores[2] = 9;
    edited[1800] = numbered(1800);  // written, but the same record
    QCOMPARE(differences(edited, 10, complete), (std::vector<std::size_t>{5, 2999}));
    QVERIFY(complete);
    QCOMPARE(differences(edited, 1, complete), (std::vector<std::size_t>{5}));
    QVERIFY(!complete);
    // The same records sliced otherwise (added one by one, the last slice grows longer):
    // compared one by one.
    RecordList moved;
    for (const Record &r : records)
        moved.push_back(r);
    moved[700].text = "другая";
    QCOMPARE(differences(moved, 10, complete), (std::vector<std::size_t>{700}));
    QVERIFY(complete);
    // Another size: no comparison at all.
    RecordList shorter = before;
    shorter.erase(10);
    QVERIFY(differences(shorter, 10, complete).empty());
    QVERIFY(!complete);
}

void RecordsTest::outOfRange()
{
    RecordList list{numbered(1), numbered(2)};
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.at(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.erase(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.insert(3, numbered(3)));
    list.clear();
    QVERIFY(list.empty());
    QVERIFY(list.begin() == list.end());
}

QTEST_APPLESS_MAIN(RecordsTest)
#include "tst_editor_records.moc"
