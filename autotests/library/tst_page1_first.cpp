// The first six tests of page 1.
#include "LibrarySuite.h"

namespace quizora::checks {

// Adds one row per test to a QTest table. After the key come two texts, which can differ by a
// final period (TTest5, TTest7), then the question and slot counts, the fixed captions, the
// exclusive upper bound of each band, the lowest and highest total, and how many different totals
// the answers can reach. QTest fills columns by position, so the columns must be declared before
// this runs, and a value added or dropped shifts the rest of its row.
void shapeRows()
{
    // Fifteen answers of 5 or 10 give 75 to 150 in steps of 5, hence 16 totals. A bound is the
    // first total past its band: 95 is still band 1, 100 is band 2.
    QTest::newRow("TTest1") << "TTest1" << "Умеете ли Вы радоваться?" << "Умеете ли Вы радоваться?" << 15 << 2
                            << QStringList{"Да", "Нет"} << QList<int>{100, 256} << 75 << 150 << 16 << QList<int>{};
    // An empty caption list means that the options carry their own texts. The scores 1, 2 and 3
    // leave no gap between 18 and 54, so all 37 totals can occur.
    QTest::newRow("TTest2") << "TTest2" << "Ваш творческий потенциал." << "Ваш творческий потенциал." << 18 << 3
                            << QStringList{} << QList<int>{23, 48, 150} << 18 << 54 << 37 << QList<int>{};
    // The scores are 4, 2 and 0, so totals are even: 0 to 44 makes 23. The odd bound 29 therefore
    // splits 28 from 30.
    QTest::newRow("TTest4") << "TTest4" << "Не будите во мне зверя..." << "Не будите во мне зверя..." << 11 << 3
                            << QStringList{} << QList<int>{14, 29, 90} << 0 << 44 << 23 << QList<int>{};
    // 1, 2 and 5 cannot be made of fours and threes.
    QTest::newRow("TTest5") << "TTest5" << "Самооценка." << "Самооценка" << 15 << 5 << QStringList{}
                            << QList<int>{10, 30, 90} << 0 << 60 << 58 << QList<int>{};
    // Totals run from 0 to 150 in steps of 5, which makes 31. With the bounds 49 and 99, the bands
    // change between 45 and 50 and between 95 and 100.
    QTest::newRow("TTest6") << "TTest6" << "Капитан? Рулевой? Пассажир?" << "Капитан? Рулевой? Пассажир?" << 15 << 3
                            << QStringList{} << QList<int>{49, 99, 200} << 0 << 150 << 31 << QList<int>{};
    // The two scores of a question differ by 6, 9 or 11 to 14, or 16, so near the ends some totals
    // cannot be made. Counted up from 32, the steps 1 to 5, 7, 8 and 10 are out of reach, and the
    // same steps down from 154: 123 values less 16 leave 107.
    QTest::newRow("TTest7") << "TTest7" << "Счастье." << "Счастье" << 10 << 2 << QStringList{"Да", "Нет"}
                            << QList<int>{60, 120, 250} << 32 << 154 << 107 << QList<int>{};
}

// Gives the score of each option in a compact notation: "|" parts the questions, spaces part the
// slots from top to bottom, and "*17:" repeats the question after it 17 times. The scores here
// must agree with the totals in shapeRows and pathRows, which were worked out from the same
// numbers.
void scoreRows()
{
    // "Да" scores 10 on odd questions and 5 on even ones, "Нет" the reverse, so the same answer
    // throughout reaches neither end of the range.
    QTest::newRow("TTest1") << "TTest1"
                            << "10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5|5 10|10 5";
    // Seventeen questions score 3 1 2 and the eighteenth 3 2 1. Options 2 and 3 swap their scores
    // there, so the lowest total needs option 3 on the last question.
    QTest::newRow("TTest2") << "TTest2" << "*17:3 1 2|3 2 1";
    QTest::newRow("TTest4") << "TTest4" << "*11:4 2 0";
    // Slots 3, 4 and 5 all score 0, so different answers can lead to the same total.
    QTest::newRow("TTest5") << "TTest5" << "*15:4 3 0 0 0";
    // Question 15 breaks the alternation: like the even ones, "Нет" scores 10.
    QTest::newRow("TTest6") << "TTest6"
                            << "10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|10 0 5|0 10 5|"
                               "10 0 5|0 10 5|0 10 5";
    // Each question has its own pair of scores, and the higher one is sometimes on "Да", sometimes
    // on "Нет". The lower ones add up to 32, the higher ones to 154.
    QTest::newRow("TTest7") << "TTest7" << "4 16|18 5|6 12|16 2|3 12|2 16|1 12|4 20|2 16|16 3";
}

// Each entry holds the key, the question and the slot, both counted from 1, then the caption and
// its second line, empty when there is none. TTest1 and TTest7 have no entries because their
// captions are fixed and stand in shapeRows. TTest5 and TTest6 are sampled at their first and last
// questions.
void captionRows()
{
    // The captions that stand on the slots exactly as the test prints them, and every
    // option that continues on the label under its slot.
    addCaptionRows({
        {"TTest2", 1, 1, "Да", ""},
        {"TTest2", 2, 1, "Да, в большинстве случаев", ""},
        {"TTest2", 2, 2, "Нет", ""},
        {"TTest2", 2, 3, "Да, в некоторых случаях", ""},
        {"TTest2", 3, 2, "Да, при благоприятных обстоятельствах", ""},
        {"TTest2", 3, 3, "В некоторой степени", ""},
        {"TTest2", 4, 1, "Да, наверняка", ""},
        {"TTest2", 4, 2, "Маловероятно", ""},
        {"TTest2", 4, 3, "Возможно", ""},
        {"TTest2", 5, 2, "Часто сомневаетесь", ""},
        {"TTest2", 5, 3, "Нет", ""},
        {"TTest2", 6, 1, "Да, неизвестное Вас привлекает", ""},
        {"TTest2", 6, 2, "Неизвестное Вас не интересует", ""},
        {"TTest2", 7, 2, "Удовлетворитесь тем, чего добились", ""},
        {"TTest2", 8, 3, "Нет, Вы хотите лишь удовлетворить", "свое любопытство"},
        {"TTest2", 9, 1, "Какое-то время упорствуете вопреки", "здравому смыслу"},
        {"TTest2", 9, 3, "Продолжаете делать свое дело", ""},
        {"TTest2", 10, 1, "Своих собственных возможностей", "и перспектив"},
        {"TTest2", 10, 2, "Стабильности, значимости профессии", "и спроса на нее"},
        {"TTest2", 10, 3, "Преимуществ, которые она обеспечит", ""},
        {"TTest2", 12, 1, "Да, без труда", ""},
        {"TTest2", 12, 2, "Чаще всего не можете", ""},
        {"TTest2", 13, 1, "Да, без затруднений", ""},
        {"TTest2", 14, 1, "Оставаться наедине, поразмыслить", ""},
        {"TTest2", 14, 2, "Находиться в компании", ""},
        {"TTest2", 14, 3, "Вам это безразлично", ""},
        {"TTest2", 15, 2, "Вы более-менее довольны", ""},
        {"TTest2", 16, 3, "Любите помечтать о том, что связано", "с Вашей работой"},
        {"TTest2", 18, 1, "Можете отказаться от нее, выслушав", "убедительные возражения"},
        {"TTest2", 18, 2, "Остаетесь при своем мнении, какие бы", "доводы Вам ни приводили"},
        {"TTest2", 18, 3, "Меняете свое мнение, если", "сопротивление слишком велико"},

        {"TTest4", 1, 1, "Избегаете вмешиваться", ""},
        {"TTest4", 1, 2, "Можете вступиться за пострадавшего", "или за того, кто прав"},
        {"TTest4", 1, 3, "Всегда вмешиваетесь и отстаиваете", "свою точку зрения"},
        {"TTest4", 2, 1, "Нет", ""},
        {"TTest4", 2, 2, "Да, в зависимости от своего личного", "отношения к руководителю"},
        {"TTest4", 2, 3, "Всегда критикуете за ошибки", ""},
        {"TTest4", 3, 3, "Нет, боитесь, что за критику", "Вас лишат премии"},
        {"TTest4", 4, 1, "Только с теми, кто не обижается, и если", "спор не портит отношений"},
        {"TTest4", 5, 1, "Тоже пытаетесь пройти без очереди:", "чем Вы хуже?"},
        {"TTest4", 5, 2, "Возмущаетесь, но про себя", ""},
        {"TTest4", 5, 3, "Открыто высказываете негодование", ""},
        {"TTest4", 6, 1, "Называете и положительные,", "и отрицательные стороны работы"},
        {"TTest4", 6, 2, "Подчеркиваете ее достоинства", "и предлагаете продолжить работу"},
        {"TTest4", 6, 3, "Критикуете ее: новатор не имеет", "права на ошибку"},
        {"TTest4", 7, 1, "Говорите, что одобряете покупку,", "раз вещь ей понравилась"},
        {"TTest4", 8, 1, "Не хотите портить себе настроение", "из-за чужих невоспитанных детей"},
        {"TTest4", 8, 2, "Делаете замечание", ""},
        {"TTest4", 8, 3, "В общественном месте непременно", "их отчитываете"},
        {"TTest4", 9, 1, "Не оставляете чаевых, которые дали бы,", "будь он честен"},
        {"TTest4", 10, 1, "Да, но считаете, что жалобы ему", "ничего не изменят"},
        {"TTest4", 10, 2, "Находите способ пожаловаться так,", "чтобы его наказали или даже уволили"},
        {"TTest4", 10, 3, "Вымещаете свое недовольство", "на младшем персонале"},
        {"TTest4", 11, 1, "Нет", ""},
        {"TTest4", 11, 2, "Разумеется, признаете", ""},
        {"TTest4", 11, 3, "Какой у Вас останется авторитет,", "если Вы признаете свою неправоту?"},

        {"TTest5", 1, 1, "Очень часто", ""},
        {"TTest5", 1, 2, "Часто", ""},
        {"TTest5", 1, 3, "Иногда", ""},
        {"TTest5", 1, 4, "Редко", ""},
        {"TTest5", 1, 5, "Никогда", ""},
        {"TTest5", 15, 1, "Очень часто", ""},
        {"TTest5", 15, 5, "Никогда", ""},

        {"TTest6", 1, 1, "Да", ""},
        {"TTest6", 1, 2, "Нет", ""},
        {"TTest6", 1, 3, "Не знаю", ""},
        {"TTest6", 15, 1, "Да", ""},
        {"TTest6", 15, 2, "Нет", ""},
        {"TTest6", 15, 3, "Не знаю", ""},
    });
}

// Each row is a walk through a test: the options chosen, counted from 1, then the total and the
// band they must give. A list with a single number stands for that option on all questions;
// otherwise there is one number per question. The "reaching" rows sit on both sides of a band
// bound, so a changed score or bound shows up here.
void pathRows()
{
    QTest::newRow("TTest1 Да to odd, Нет to even")
        << "TTest1" << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1} << 150 << 2;
    QTest::newRow("TTest1 the opposite") << "TTest1" << QList<int>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2} << 75 << 1;
    // Eight odd questions give 80 and seven even ones 35, together 115.
    QTest::newRow("TTest1 Да everywhere") << "TTest1" << QList<int>{1} << 115 << 2;

    QTest::newRow("TTest2 option 1 everywhere") << "TTest2" << QList<int>{1} << 54 << 3;
    QTest::newRow("TTest2 option 2, then option 3 on question 18")
        << "TTest2" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3} << 18 << 1;
    // Option 2 of question 18 scores 2, not 1 as on the other questions.
    QTest::newRow("TTest2 option 2 everywhere") << "TTest2" << QList<int>{2} << 19 << 1;
    QTest::newRow("TTest2 option 3 everywhere") << "TTest2" << QList<int>{3} << 35 << 2;
    // 3 + 2 + 2, then fourteen answers of 1, then 1 for option 3 of question 18: 22, the last
    // total of band 1.
    QTest::newRow("TTest2 reaching 22")
        << "TTest2" << QList<int>{1, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3} << 22 << 1;
    QTest::newRow("TTest2 reaching 23")
        << "TTest2" << QList<int>{1, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3} << 23 << 2;
    // Three answers of 1, one of 2 and fourteen of 3 make 47. The next row changes only question
    // 4, from 2 to 3, and so crosses into band 3.
    QTest::newRow("TTest2 reaching 47")
        << "TTest2" << QList<int>{2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << 47 << 2;
    QTest::newRow("TTest2 reaching 48")
        << "TTest2" << QList<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << 48 << 3;

    QTest::newRow("TTest4 option 3 everywhere") << "TTest4" << QList<int>{3} << 0 << 1;
    QTest::newRow("TTest4 option 1 everywhere") << "TTest4" << QList<int>{1} << 44 << 3;
    QTest::newRow("TTest4 option 2 everywhere") << "TTest4" << QList<int>{2} << 22 << 2;
    // Three answers of 4 make 12. As 13 cannot occur, 14 in the next row is its nearest neighbour
    // across the bound.
    QTest::newRow("TTest4 reaching 12") << "TTest4" << QList<int>{1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3} << 12 << 1;
    QTest::newRow("TTest4 reaching 14") << "TTest4" << QList<int>{1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3} << 14 << 2;
    QTest::newRow("TTest4 reaching 28") << "TTest4" << QList<int>{3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1} << 28 << 2;
    QTest::newRow("TTest4 reaching 30") << "TTest4" << QList<int>{3, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1} << 30 << 3;

    QTest::newRow("TTest5 Иногда everywhere") << "TTest5" << QList<int>{3} << 0 << 1;
    QTest::newRow("TTest5 Редко everywhere") << "TTest5" << QList<int>{4} << 0 << 1;
    QTest::newRow("TTest5 Никогда everywhere") << "TTest5" << QList<int>{5} << 0 << 1;
    QTest::newRow("TTest5 Очень часто everywhere") << "TTest5" << QList<int>{1} << 60 << 3;
    QTest::newRow("TTest5 Часто everywhere") << "TTest5" << QList<int>{2} << 45 << 3;
    QTest::newRow("TTest5 reaching 9") << "TTest5" << QList<int>{2, 2, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5} << 9 << 1;
    // 4 + 3 + 3 = 10. The remaining answers go round options 3, 4 and 5, which shows that each of
    // them adds nothing.
    QTest::newRow("TTest5 reaching 10") << "TTest5" << QList<int>{1, 2, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5} << 10 << 2;
    QTest::newRow("TTest5 reaching 29") << "TTest5" << QList<int>{1, 1, 1, 1, 1, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4} << 29 << 2;
    QTest::newRow("TTest5 reaching 30") << "TTest5" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 5, 5} << 30 << 3;

    QTest::newRow("TTest6 Не знаю everywhere") << "TTest6" << QList<int>{3} << 75 << 2;
    QTest::newRow("TTest6 the 0-scoring answers")
        << "TTest6" << QList<int>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1} << 0 << 1;
    QTest::newRow("TTest6 the 10-scoring answers")
        << "TTest6" << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2} << 150 << 3;
    // Seven odd questions, 1 to 13, give 70, and question 15 gives 0. "Нет" everywhere gets that
    // question's 10 instead and ends at 80.
    QTest::newRow("TTest6 Да everywhere") << "TTest6" << QList<int>{1} << 70 << 2;
    QTest::newRow("TTest6 Нет everywhere") << "TTest6" << QList<int>{2} << 80 << 2;
    // Nine answers of 5 make 45; from question 10 on, each choice is the one that scores 0.
    QTest::newRow("TTest6 reaching 45")
        << "TTest6" << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2, 1, 2, 1, 1} << 45 << 1;
    QTest::newRow("TTest6 reaching 100")
        << "TTest6" << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2, 1, 2, 2} << 100 << 3;

    QTest::newRow("TTest7 the lower scores") << "TTest7" << QList<int>{1, 2, 1, 2, 1, 1, 1, 1, 1, 2} << 32 << 1;
    QTest::newRow("TTest7 the higher scores") << "TTest7" << QList<int>{2, 1, 2, 1, 2, 2, 2, 2, 2, 1} << 154 << 3;
    QTest::newRow("TTest7 Да everywhere") << "TTest7" << QList<int>{1} << 72 << 2;
    QTest::newRow("TTest7 Нет everywhere") << "TTest7" << QList<int>{2} << 114 << 2;
    // "Да" everywhere makes 72; "Нет" on question 10 scores 3 instead of 16, which brings it to
    // 59, just under the bound of 60.
    QTest::newRow("TTest7 reaching 59") << "TTest7" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2} << 59 << 1;
    QTest::newRow("TTest7 reaching 60") << "TTest7" << QList<int>{1, 1, 2, 2, 2, 1, 1, 1, 1, 2} << 60 << 2;
    QTest::newRow("TTest7 reaching 119") << "TTest7" << QList<int>{1, 1, 2, 1, 1, 1, 2, 2, 2, 1} << 119 << 2;
    QTest::newRow("TTest7 reaching 120") << "TTest7" << QList<int>{1, 1, 1, 1, 2, 2, 2, 1, 2, 1} << 120 << 3;
}

// Pairs a total directly with its band number, without a list of answers. For each bound the
// totals are the nearest ones that answers can reach on either side, so a test with two bands has
// two entries and a test with three has four.
void boundaryRows()
{
    // These values follow from the bounds and scores above and must change with them. TTest1 uses
    // 95 rather than 99, since its totals are multiples of 5.
    addBoundaryRows({
        {"TTest1", 95, 1},  {"TTest1", 100, 2},
        {"TTest2", 22, 1},  {"TTest2", 23, 2},  {"TTest2", 47, 2},  {"TTest2", 48, 3},
        {"TTest4", 12, 1},  {"TTest4", 14, 2},  {"TTest4", 28, 2},  {"TTest4", 30, 3},
        {"TTest5", 9, 1},   {"TTest5", 10, 2},  {"TTest5", 29, 2},  {"TTest5", 30, 3},
        {"TTest6", 45, 1},  {"TTest6", 50, 2},  {"TTest6", 95, 2},  {"TTest6", 100, 3},
        {"TTest7", 59, 1},  {"TTest7", 60, 2},  {"TTest7", 119, 2}, {"TTest7", 120, 3},
    });
}

}  // namespace quizora::checks
