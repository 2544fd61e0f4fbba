// page 2, the seventh to twelfth tests.
#include "LibrarySuite.h"

namespace quizora::checks {

namespace {

// Four of the tests below share this list. Its order fixes the slots: "Да" is 1 and "Нет" is 2.
const QStringList kYesNo{"Да", "Нет"};

}  // namespace

// Each row gives key, two titles, question count, most slots per question, shared captions, band
// bounds, lowest and highest total, number of distinct totals and a list empty in these rows.
// TTest118 and TTest122 pass no shared captions, and captionRows() covers those two instead.
void shapeRows()
{
    // Two bounds make two bands, 0 to 34 and 35 to 69. Thirteen steps of 5 give the 14 totals from
    // 0 to 65.
    QTest::newRow("TTest117") << "TTest117" << "Ведущий или ведомый?" << "Ведущий или ведомый?" << 13 << 2 << kYesNo
                              << QList<int>{35, 70} << 0 << 65 << 14 << QList<int>{};
    QTest::newRow("TTest118") << "TTest118" << "Что Вы знаете о сексе?" << "Что Вы знаете о сексе?" << 25 << 3
                              << QStringList{} << QList<int>{60, 120, 200} << 0 << 125 << 26 << QList<int>{};
    // Scores of 0, 5 and 10 give 31 totals in steps of 5, so the bound 49 separates 45 from 50,
    // and 99 separates 95 from 100.
    QTest::newRow("TTest119") << "TTest119" << "Сколько в Вас от женщины, сколько от мужчины?"
                              << "Сколько в Вас от женщины, сколько от мужчины?" << 15 << 3
                              << QStringList{"Да", "Нет", "Затрудняюсь ответить"} << QList<int>{49, 99, 160} << 0 << 150
                              << 31 << QList<int>{};
    QTest::newRow("TTest120") << "TTest120" << "Умеете ли Вы слушать?" << "Умеете ли Вы слушать?" << 16 << 2 << kYesNo
                              << QList<int>{10, 13, 20} << 0 << 16 << 17 << QList<int>{};
    // The only row whose two titles differ: the second lacks the words in brackets, so the two
    // columns cannot be swapped or merged.
    QTest::newRow("TTest121") << "TTest121" << "Каковы вы, мужчины? (для мужчин)" << "Каковы вы, мужчины?" << 10 << 2
                              << kYesNo << QList<int>{12, 22, 32} << 10 << 30 << 11 << QList<int>{};
    // Every question scores 1, 2 or 3, so twelve questions start at 12 and reach each whole number
    // up to 36, 25 in all.
    QTest::newRow("TTest122") << "TTest122" << "Ревнивы ли Вы?" << "Ревнивы ли Вы?" << 12 << 3 << QStringList{}
                              << QList<int>{20, 28, 256} << 12 << 36 << 25 << QList<int>{};
}

// Groups split by "|" are questions and the numbers in a group are slot scores in order. A "*N:"
// prefix covers only the group it stands on: "*9:0 1|*5:1 0|0 1|0 1" is 9 + 5 + 1 + 1 = 16
// questions.
void scoreRows()
{
    QTest::newRow("TTest117") << "TTest117" << "5 0|0 5|5 0|5 0|5 0|5 0|5 0|0 5|0 5|5 0|5 0|5 0|5 0";
    // questions 5, 9, 13, 15 and 17 show two slots only.
    QTest::newRow("TTest118") << "TTest118"
                              << "5 0 0|0 0 5|0 0 5|0 0 5|5 0|0 0 5|5 0 0|0 0 5|5 0|0 0 5|0 5 0|0 5 0|0 5|"
                                 "0 0 5|5 0|5 0 0|0 5|0 5 0|0 0 5|0 0 5|0 0 5|5 5 0|0 0 5|0 0 5|0 0 5";
    // The scoring slot alternates, slot 1 on odd questions and slot 2 on even ones, while slot 3
    // is worth 5 throughout.
    QTest::newRow("TTest119") << "TTest119"
                              << "10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|"
                                 "10 0 5|0 10 5|10 0 5|0 10 5|10 0 5";
    QTest::newRow("TTest120") << "TTest120" << "*9:0 1|*5:1 0|0 1|0 1";
    // The last two questions are reversed, so "Нет" earns the 3 there.
    QTest::newRow("TTest121") << "TTest121" << "*8:3 1|1 3|1 3";
    // Each question holds 1, 2 and 3 once, in a changing order, so no single slot gives the lowest
    // or the highest total.
    QTest::newRow("TTest122") << "TTest122" << "2 3 1|3 1 2|3 2 1|1 2 3|3 2 1|3 2 1|2 3 1|2 1 3|1 2 3|1 3 2|1 3 2|1 2 3";
}

void captionRows()
{
    // The optional fifth value is the second line of an answer. Rows without it are answers on a
    // single line. The list is a selection of captions, each tied to its question and slot.
    addCaptionRows({
        {"TTest118", 1, 2, "Между 21 и 30"},
        {"TTest118", 2, 3, "Между 30 и 37"},
        {"TTest118", 3, 1, "Нет"},
        {"TTest118", 3, 2, "Только в подростковом возрасте"},
        {"TTest118", 3, 3, "Да"},
        {"TTest118", 4, 1, "Взгляды родителей"},
        {"TTest118", 4, 2, "Взгляды наших друзей"},
        {"TTest118", 4, 3, "Собственный опыт"},
        {"TTest118", 5, 1, "Физические и психологические особенности"},
        {"TTest118", 5, 2, "Наследственная предрасположенность"},
        {"TTest118", 7, 3, "Спровоцировать сексуальные переживания"},
        {"TTest118", 9, 2, "Интенсивность наивысших сексуальных переживаний"},
        {"TTest118", 10, 2, "Не задумываться над этим"},
        {"TTest118", 11, 1, "Абсолютно безопасны"},
        {"TTest118", 11, 2, "Достаточно безопасны"},
        {"TTest118", 11, 3, "Небезопасны"},
        {"TTest118", 12, 1, "На 85%"},
        {"TTest118", 12, 2, "На 99%"},
        {"TTest118", 12, 3, "На 100%"},
        {"TTest118", 13, 1, "Да"},
        {"TTest118", 13, 2, "Нет"},
        {"TTest118", 14, 2, "Нет"},
        {"TTest118", 15, 1, "Да"},
        {"TTest118", 16, 1, "Незнание собственных сексуальных потребностей"},
        {"TTest118", 16, 2, "Наследственная предрасположенность"},
        {"TTest118", 17, 1, "Физическая усталость"},
        {"TTest118", 17, 2, "Умственное перенапряжение"},
        {"TTest118", 18, 1, "Физические особенности"},
        {"TTest118", 18, 2, "Стресс"},
        {"TTest118", 18, 3, "Скрытый гомосексуализм"},
        {"TTest118", 19, 1, "Да, ослабляет его"},
        {"TTest118", 19, 2, "Да, увеличивает его"},
        {"TTest118", 21, 1, "Полное понимание потребностей партнера"},
        {"TTest118", 22, 1, "Большое удовлетворение любовью"},
        {"TTest118", 22, 2, "Меньше монотонности в любви"},
        {"TTest118", 22, 3, "Новый стимул в любви"},
        {"TTest118", 23, 1, "Большой опыт партнерши"},
        {"TTest118", 23, 2, "Большой опыт партнера"},
        {"TTest118", 23, 3, "Приблизительно одинаковый опыт обоих"},
        {"TTest118", 25, 1, "Посредством чтения соответствующих книг"},
        // Only the first answers of questions 1, 3 and 5 run on to the label under slot 1.
        {"TTest122", 1, 1, "Ждете, когда разговор закончится, чтобы", "узнать, кто был на том конце провода"},
        {"TTest122", 2, 1, "Она должна длиться всю жизнь"},
        {"TTest122", 2, 2, "Любовь приходит и уходит"},
        {"TTest122", 3, 1, "Опасаетесь, что Ваша вторая половина", "не упустит удобного случая"},
        {"TTest122", 3, 3, "Не задумываетесь над этим"},
        {"TTest122", 4, 1, "Нет"},
        {"TTest122", 4, 2, "Только счета, квитанции"},
        {"TTest122", 5, 1, "Вам неприятно думать о тех, с кем Ваша", "половина встречалась до Вас"},
        {"TTest122", 6, 1, "Выбираете широкую кровать"},
        {"TTest122", 6, 2, "Предпочитаете отдельные кровати"},
        {"TTest122", 7, 3, "Вас это не тревожит"},
        {"TTest122", 8, 1, "Предлагаете откровенно выяснить отношения"},
        {"TTest122", 8, 2, "Решаете отплатить тем же"},
        {"TTest122", 9, 1, "Думаете, что это пройдет"},
        {"TTest122", 9, 3, "Начинаете выслеживать супруга (супругу)"},
        {"TTest122", 10, 1, "Не обращаете никакого внимания"},
        {"TTest122", 10, 2, "Настаиваете, чтобы это прекратилось"},
        {"TTest122", 12, 3, "Вы испытываете противоречивые чувства"},
    });
}

// Every row states the chosen slots, the total they add up to and the band for that total. One
// entry means the same slot on all questions. The totals near a bound come in pairs, so that a
// shifted bound or a single wrong score shows up.
void pathRows()
{
    QTest::newRow("TTest117 lowest") << "TTest117" << QList<int>{2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2} << 0 << 1;
    QTest::newRow("TTest117 highest") << "TTest117" << QList<int>{1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1} << 65 << 2;
    // "Да" earns 5 on ten questions and "Нет" on questions 2, 8 and 9, which gives 50 here and 15
    // in the next row.
    QTest::newRow("TTest117 Да everywhere") << "TTest117" << QList<int>{1} << 50 << 2;
    QTest::newRow("TTest117 Нет everywhere") << "TTest117" << QList<int>{2} << 15 << 1;
    // Questions 1 to 4, 8 and 9 each earn 5 and make 30. The next row adds question 5 and reaches
    // the bound 35.
    QTest::newRow("TTest117 30") << "TTest117" << QList<int>{1, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2} << 30 << 1;
    QTest::newRow("TTest117 35") << "TTest117" << QList<int>{1, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2} << 35 << 2;

    // Slot 1 scores on seven questions and slot 2 on six. Question 22 is in both groups, since it
    // pays 5 for either.
    QTest::newRow("TTest118 slot 1 everywhere") << "TTest118" << QList<int>{1} << 35 << 1;
    QTest::newRow("TTest118 slot 2 everywhere") << "TTest118" << QList<int>{2} << 30 << 1;
    // Slot 3 wherever it is shown, slot 1 on the two-answer questions.
    QTest::newRow("TTest118 slot 3 where shown")
        << "TTest118" << QList<int>{3, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3} << 80 << 2;
    // Question 22 needs slot 3 here because it is the only slot there that scores 0.
    QTest::newRow("TTest118 lowest")
        << "TTest118" << QList<int>{2, 1, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1} << 0 << 1;
    QTest::newRow("TTest118 highest")
        << "TTest118" << QList<int>{1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 2, 2, 2, 3, 1, 1, 2, 2, 3, 3, 3, 1, 3, 3, 3} << 125 << 3;
    // Differs from the row before only in slot 2 on question 22, and the total has to stay at 125.
    QTest::newRow("TTest118 highest, second right answer of question 22")
        << "TTest118" << QList<int>{1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 2, 2, 2, 3, 1, 1, 2, 2, 3, 3, 3, 2, 3, 3, 3} << 125 << 3;
    // Eleven scoring answers make 55 and zero-scoring ones follow. The next row adds question 12
    // for 60, which is exactly the bound.
    QTest::newRow("TTest118 right up to question 11")
        << "TTest118" << QList<int>{1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1} << 55 << 1;
    QTest::newRow("TTest118 right up to question 12")
        << "TTest118" << QList<int>{1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 2, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1} << 60 << 2;
    // Twenty-three scoring answers make 115, the last total of band 2; one more in the next row
    // makes 120 and band 3.
    QTest::newRow("TTest118 right up to question 23")
        << "TTest118" << QList<int>{1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 2, 2, 2, 3, 1, 1, 2, 2, 3, 3, 3, 1, 3, 1, 1} << 115 << 2;
    QTest::newRow("TTest118 right up to question 24")
        << "TTest118" << QList<int>{1, 3, 3, 3, 1, 3, 1, 3, 1, 3, 2, 2, 2, 3, 1, 1, 2, 2, 3, 3, 3, 1, 3, 3, 1} << 120 << 3;

    QTest::newRow("TTest119 Затрудняюсь ответить everywhere") << "TTest119" << QList<int>{3} << 75 << 2;
    QTest::newRow("TTest119 lowest") << "TTest119" << QList<int>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2} << 0 << 1;
    QTest::newRow("TTest119 highest") << "TTest119" << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1} << 150 << 3;
    // Eight odd questions at 10 points give 80. "Нет" scores on the seven even ones and gives 70.
    QTest::newRow("TTest119 Да everywhere") << "TTest119" << QList<int>{1} << 80 << 2;
    QTest::newRow("TTest119 Нет everywhere") << "TTest119" << QList<int>{2} << 70 << 2;

    QTest::newRow("TTest120 lowest") << "TTest120" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1} << 0 << 1;
    QTest::newRow("TTest120 highest") << "TTest120" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2, 2} << 16 << 3;
    // "Да" scores on questions 10 to 14 only, hence 5. "Нет" scores on the other eleven.
    QTest::newRow("TTest120 Да everywhere") << "TTest120" << QList<int>{1} << 5 << 1;
    QTest::newRow("TTest120 Нет everywhere") << "TTest120" << QList<int>{2} << 11 << 2;

    QTest::newRow("TTest121 lowest") << "TTest121" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 1, 1} << 10 << 1;
    QTest::newRow("TTest121 highest") << "TTest121" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2} << 30 << 3;
    // One answer above the lowest already leaves the first band.
    QTest::newRow("TTest121 lowest but question 1") << "TTest121" << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 1, 1} << 12 << 2;
    // Eight 3s and two 1s make 26. The next row has eight 1s and two 3s, which is 14.
    QTest::newRow("TTest121 Да everywhere") << "TTest121" << QList<int>{1} << 26 << 3;
    QTest::newRow("TTest121 Нет everywhere") << "TTest121" << QList<int>{2} << 14 << 2;

    QTest::newRow("TTest122 lowest") << "TTest122" << QList<int>{3, 2, 3, 1, 3, 3, 3, 2, 1, 1, 1, 1} << 12 << 1;
    QTest::newRow("TTest122 highest") << "TTest122" << QList<int>{2, 1, 1, 3, 1, 1, 2, 3, 3, 2, 2, 3} << 36 << 3;
    QTest::newRow("TTest122 slot 1 everywhere") << "TTest122" << QList<int>{1} << 23 << 2;
    // 19 and 20 differ only on question 4, where slot 3 is worth one point more than slot 2, and
    // that point crosses the bound 20.
    QTest::newRow("TTest122 19") << "TTest122" << QList<int>{2, 1, 1, 2, 3, 3, 3, 2, 1, 1, 1, 1} << 19 << 1;
    QTest::newRow("TTest122 20") << "TTest122" << QList<int>{2, 1, 1, 3, 3, 3, 3, 2, 1, 1, 1, 1} << 20 << 2;
    // Question 8 makes the step from 27 to 28: slot 1 is worth 2 and slot 3 is worth 3.
    QTest::newRow("TTest122 27") << "TTest122" << QList<int>{2, 1, 1, 3, 1, 1, 2, 1, 1, 1, 1, 1} << 27 << 2;
    QTest::newRow("TTest122 28") << "TTest122" << QList<int>{2, 1, 1, 3, 1, 1, 2, 3, 1, 1, 1, 1} << 28 << 3;
}

// Checks the band for a bare total. A bound belongs to the band that starts there, so TTest120
// changes from 1 to 2 at 10 and from 2 to 3 at 13. The highest total of each test is listed too,
// to show that it still has a band below the last bound.
void boundaryRows()
{
    // Neighbouring entries use totals that answers can reach: steps of 5 for TTest117, TTest118
    // and TTest119, steps of 2 for TTest121 and steps of 1 for the other two.
    addBoundaryRows({
        {"TTest117", 30, 1},  {"TTest117", 35, 2},  {"TTest117", 65, 2},
        {"TTest118", 55, 1},  {"TTest118", 60, 2},  {"TTest118", 115, 2}, {"TTest118", 120, 3}, {"TTest118", 125, 3},
        {"TTest119", 45, 1},  {"TTest119", 50, 2},  {"TTest119", 95, 2},  {"TTest119", 100, 3}, {"TTest119", 150, 3},
        {"TTest120", 9, 1},   {"TTest120", 10, 2},  {"TTest120", 12, 2},  {"TTest120", 13, 3},  {"TTest120", 16, 3},
        {"TTest121", 10, 1},  {"TTest121", 12, 2},  {"TTest121", 20, 2},  {"TTest121", 22, 3},  {"TTest121", 30, 3},
        {"TTest122", 12, 1},  {"TTest122", 19, 1},  {"TTest122", 20, 2},  {"TTest122", 27, 2},  {"TTest122", 28, 3},
        {"TTest122", 36, 3},
    });
}

}  // namespace quizora::checks
