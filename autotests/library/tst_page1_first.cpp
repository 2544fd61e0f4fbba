// The first six tests of page 1.
#include "LibrarySuite.h"

namespace quizora::checks {

void ShapeRows()
{
    QTest::newRow("TTest1") << "TTest1" << "Умеете ли Вы радоваться?" << "Умеете ли Вы радоваться?" << 15 << 2
                            << QStringList{"Да", "Нет"} << QList<int>{100, 256} << 75 << 150 << 16 << QList<int>{};
}

void ScoreRows()
{
    QTest::newRow("TTest1") << "TTest1"
                            << "10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5";
}

void CaptionRows() {}

void PathRows()
{
    QTest::newRow("TTest1 Да to odd, Нет to even")
        << "TTest1" << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1} << 150 << 2;
    QTest::newRow("TTest1 the opposite") << "TTest1" << QList<int>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2} << 75 << 1;
    QTest::newRow("TTest1 Да everywhere") << "TTest1" << QList<int>{1} << 115 << 2;
}

void BoundaryRows()
{
    QTest::newRow("TTest1 95") << "TTest1" << 95 << 1;
    QTest::newRow("TTest1 100") << "TTest1" << 100 << 2;
}

}  // namespace quizora::checks
