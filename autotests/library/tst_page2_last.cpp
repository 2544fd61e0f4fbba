// The last five tests of page 2.
#include "LibrarySuite.h"

namespace quizora::checks {

// A row lists key, two titles, question count, most slots per question, shared captions, band
// bounds, lowest total, highest total and the number of distinct totals, followed by a list that
// stays empty here. That number depends on the step between scores and not just on the two limits.
void shapeRows()
{
    // Ten odd scores always add up to an even number, so 10 to 50 holds 21 totals and not 41. The
    // odd bounds 23 and 37 fall between reachable values.
    QTest::newRow("TTest123") << "TTest123" << "Умеете ли Вы воспитывать детей?" << "Умеете ли Вы воспитывать детей?"
                              << 10 << 3 << QStringList{} << QList<int>{23, 37, 60} << 10 << 50 << 21 << QList<int>{};
    QTest::newRow("TTest124") << "TTest124" << "Быть или не быть?" << "Быть или не быть?" << 20 << 2
                              << QStringList{"Да", "Нет"} << QList<int>{13, 17, 40} << 0 << 20 << 21 << QList<int>{};
    QTest::newRow("TTest125") << "TTest125" << "Ваше здоровье." << "Ваше здоровье." << 14 << 3 << QStringList{}
                              << QList<int>{18, 37, 60} << 0 << 56 << 29 << QList<int>{};
    // 48 totals: every value from 0 to 48 but 47. The third band lies beyond all of them.
    QTest::newRow("TTest126") << "TTest126" << "Ох уж эти нервы!" << "Ох уж эти нервы!" << 16 << 3 << QStringList{}
                              << QList<int>{12, 49, 60} << 0 << 48 << 48 << QList<int>{};
    // Each "Да" is worth 10, so the totals are the eleven multiples of 10 from 0 to 100, and the
    // bounds 30 and 60 are themselves reachable.
    QTest::newRow("TTest127") << "TTest127" << "Ненужные килограммы." << "Ненужные килограммы." << 10 << 2
                              << QStringList{"Да", "Нет"} << QList<int>{30, 60, 110} << 0 << 100 << 11 << QList<int>{};
}

// Slots are scored from left to right and questions are split by "|", with "*20:" standing for
// twenty equal questions. On questions 5 and 6 of TTest123 the order is reversed, so there the
// last slot earns 5.
void scoreRows()
{
    // questions 1 and 2 show two options only.
    QTest::newRow("TTest123") << "TTest123" << "5 1|5 1|5 3 1|5 3 1|1 3 5|1 3 5|5 3 1|5 3 1|5 3 1|5 3 1";
    QTest::newRow("TTest124") << "TTest124" << "*20:1 0";
    QTest::newRow("TTest125") << "TTest125" << "*14:4 2 0";
    // With 3, 1 and 0 the smallest step down from the maximum is 2, from 3 to 1. That takes 48 to
    // 46 and leaves 47 out of reach.
    QTest::newRow("TTest126") << "TTest126" << "*16:3 1 0";
    QTest::newRow("TTest127") << "TTest127" << "*10:10 0";
}

// A row names key, question, slot and expected caption, with question and slot counted from 1. The
// two-option questions of TTest123 have rows for slots 1 and 2 only.
void captionRows()
{
    // Every caption of TTest123; the quoted ones of TTest125, each at least once and at the
    // slot it belongs to; the three shared captions of TTest126 on its first and last question.
    addCaptionRows({
        {"TTest123", 1, 1, "Да"},
        {"TTest123", 1, 2, "Нет"},
        {"TTest123", 2, 1, "Да"},
        {"TTest123", 2, 2, "Нет"},
        {"TTest123", 3, 1, "Всегда"},
        {"TTest123", 3, 2, "Иногда"},
        {"TTest123", 3, 3, "Никогда"},
        {"TTest123", 4, 1, "Да"},
        {"TTest123", 4, 2, "Иногда"},
        {"TTest123", 4, 3, "Никогда"},
        {"TTest123", 5, 1, "Да, часто"},
        {"TTest123", 5, 2, "Иногда"},
        {"TTest123", 5, 3, "Принципиально нет"},
        {"TTest123", 6, 1, "Да"},
        {"TTest123", 6, 2, "Иногда"},
        {"TTest123", 6, 3, "Нет, не хочу"},
        {"TTest123", 7, 1, "Всегда"},
        {"TTest123", 7, 2, "Иногда"},
        {"TTest123", 7, 3, "Нет"},
        {"TTest123", 8, 1, "Да, всегда"},
        {"TTest123", 8, 2, "Иногда"},
        {"TTest123", 8, 3, "Нет"},
        {"TTest123", 9, 1, "Всегда"},
        {"TTest123", 9, 2, "Иногда"},
        {"TTest123", 9, 3, "Нет"},
        {"TTest123", 10, 1, "Да"},
        {"TTest123", 10, 2, "Иногда"},
        {"TTest123", 10, 3, "Нет"},
        {"TTest125", 2, 1, "Нет"},
        {"TTest125", 4, 1, "Очень редко"},
        {"TTest125", 5, 3, "Нет, не делаете"},
        {"TTest125", 7, 2, "Только при острой необходимости"},
        {"TTest125", 8, 2, "Затрудняетесь ответить"},
        {"TTest125", 8, 3, "Да"},
        {"TTest125", 9, 3, "Нет, предпочитаете домашнее хозяйство"},
        {"TTest125", 10, 1, "Да"},
        {"TTest125", 10, 2, "Не особенно"},
        {"TTest125", 10, 3, "Неудачен"},
        {"TTest125", 11, 2, "Не совсем"},
        {"TTest125", 11, 3, "Нет"},
        {"TTest125", 12, 1, "Активно занимаясь спортом"},
        {"TTest125", 12, 2, "В приятной веселой компании"},
        {"TTest125", 13, 1, "Нет"},
        {"TTest125", 13, 3, "Да"},
        {"TTest125", 14, 2, "Затрудняетесь ответить"},
        {"TTest125", 14, 3, "Нет"},
        {"TTest126", 1, 1, "Очень"},
        {"TTest126", 1, 2, "Не особенно"},
        {"TTest126", 1, 3, "Ни в коем случае"},
        {"TTest126", 16, 1, "Очень"},
        {"TTest126", 16, 2, "Не особенно"},
        {"TTest126", 16, 3, "Ни в коем случае"},
    });
}

// The list holds the slot picked on each question, or a single slot for all of them; total and
// band follow. The totals come from the score rows above, so both have to change together.
void pathRows()
{
    QTest::newRow("TTest123 lowest everywhere") << "TTest123" << QList<int>{2, 2, 3, 3, 1, 1, 3, 3, 3, 3} << 10 << 1;
    QTest::newRow("TTest123 highest everywhere") << "TTest123" << QList<int>{1, 1, 1, 1, 3, 3, 1, 1, 1, 1} << 50 << 3;
    // Eight questions pay 5 for the first slot and questions 5 and 6 pay 1: 40 + 2 = 42. The
    // second slot gives 1 on the two short questions and 3 on the other eight, which is 26.
    QTest::newRow("TTest123 option 1 everywhere") << "TTest123" << QList<int>{1} << 42 << 3;
    QTest::newRow("TTest123 option 2 everywhere") << "TTest123" << QList<int>{2} << 26 << 2;
    // 22 and 24 are the reachable totals around the bound 23, and question 4 alone makes the
    // difference. The rows for 36 and 38 do the same around 37 through question 8.
    QTest::newRow("TTest123 22") << "TTest123" << QList<int>{1, 1, 1, 3, 1, 1, 3, 3, 3, 3} << 22 << 1;
    QTest::newRow("TTest123 24") << "TTest123" << QList<int>{1, 1, 1, 2, 1, 1, 3, 3, 3, 3} << 24 << 2;
    QTest::newRow("TTest123 36") << "TTest123" << QList<int>{1, 1, 1, 1, 3, 3, 2, 3, 3, 3} << 36 << 2;
    QTest::newRow("TTest123 38") << "TTest123" << QList<int>{1, 1, 1, 1, 3, 3, 2, 2, 3, 3} << 38 << 3;

    QTest::newRow("TTest124 Нет everywhere") << "TTest124" << QList<int>{2} << 0 << 1;
    QTest::newRow("TTest124 Да everywhere") << "TTest124" << QList<int>{1} << 20 << 3;
    // The twelve "Да" come first here and the thirteen come last in the next row, so the pair also
    // shows that the position of an answer does not matter.
    QTest::newRow("TTest124 twelve Да")
        << "TTest124" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2} << 12 << 1;
    QTest::newRow("TTest124 thirteen Да")
        << "TTest124" << QList<int>{2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << 13 << 2;

    QTest::newRow("TTest125 option 3 everywhere") << "TTest125" << QList<int>{3} << 0 << 1;
    QTest::newRow("TTest125 option 1 everywhere") << "TTest125" << QList<int>{1} << 56 << 3;
    QTest::newRow("TTest125 option 2 everywhere") << "TTest125" << QList<int>{2} << 28 << 2;

    QTest::newRow("TTest126 Ни в коем случае everywhere") << "TTest126" << QList<int>{3} << 0 << 1;
    QTest::newRow("TTest126 Очень everywhere") << "TTest126" << QList<int>{1} << 48 << 2;
    QTest::newRow("TTest126 Не особенно everywhere") << "TTest126" << QList<int>{2} << 16 << 2;
    // Three 3s and two 1s make 11, the last total of band 1. Four 3s in the next row make 12 and
    // open band 2.
    QTest::newRow("TTest126 11") << "TTest126" << QList<int>{1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3} << 11 << 1;
    QTest::newRow("TTest126 12") << "TTest126" << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1} << 12 << 2;

    QTest::newRow("TTest127 Нет everywhere") << "TTest127" << QList<int>{2} << 0 << 1;
    QTest::newRow("TTest127 Да everywhere") << "TTest127" << QList<int>{1} << 100 << 3;
    QTest::newRow("TTest127 Да to odd, Нет to even") << "TTest127" << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2} << 50 << 2;
}

// A total equal to a bound counts for the upper band, as 13 does for TTest124. Where a bound
// cannot be reached, the rows take the nearest possible totals on each side of it.
void boundaryRows()
{
    // TTest123 has only even totals.
    QTest::newRow("TTest123 22") << "TTest123" << 22 << 1;
    QTest::newRow("TTest123 24") << "TTest123" << 24 << 2;
    QTest::newRow("TTest123 36") << "TTest123" << 36 << 2;
    QTest::newRow("TTest123 38") << "TTest123" << 38 << 3;

    QTest::newRow("TTest124 12") << "TTest124" << 12 << 1;
    QTest::newRow("TTest124 13") << "TTest124" << 13 << 2;
    QTest::newRow("TTest124 16") << "TTest124" << 16 << 2;
    QTest::newRow("TTest124 17") << "TTest124" << 17 << 3;

    // Totals of TTest125 are even as well. The bound 18 can be hit exactly, while 37 lies between
    // 36 and 38.
    QTest::newRow("TTest125 16") << "TTest125" << 16 << 1;
    QTest::newRow("TTest125 18") << "TTest125" << 18 << 2;
    QTest::newRow("TTest125 36") << "TTest125" << 36 << 2;
    QTest::newRow("TTest125 38") << "TTest125" << 38 << 3;

    QTest::newRow("TTest126 11") << "TTest126" << 11 << 1;
    QTest::newRow("TTest126 12") << "TTest126" << 12 << 2;
    // The highest reachable total still shows the second band; only a total of 49, which no
    // answers give, would reach the third.
    QTest::newRow("TTest126 48, the highest") << "TTest126" << 48 << 2;
    QTest::newRow("TTest126 49, unreachable") << "TTest126" << 49 << 3;

    // 20 and 30 are neighbouring totals here, as are 50 and 60, because each answer moves the
    // total by 10 or by nothing.
    QTest::newRow("TTest127 20") << "TTest127" << 20 << 1;
    QTest::newRow("TTest127 30") << "TTest127" << 30 << 2;
    QTest::newRow("TTest127 50") << "TTest127" << 50 << 2;
    QTest::newRow("TTest127 60") << "TTest127" << 60 << 3;
}

}  // namespace quizora::checks
