// The last five tests of page 3.
#include "LibrarySuite.h"

namespace quizora::checks {

// The ranges and counts are worked out from scoreRows(), so a changed score needs a new look at
// this table. For TTest217, question 5 without its 11 allows -40 to 95 in steps of five, which is
// 28 totals; with the 11 it allows -24 to 101, another 26. Together they make the 54 of the row.
// The bounds stand in rising order, and the last one closes the range: a total equal to it or
// above has no band.
void shapeRows()
{
    // Every reachable total of this group lies below the last bound, so no finished test
    // leaves the result area empty.
    QTest::newRow("TTest216") << "TTest216" << "Вы собрались замуж." << "Вы собрались замуж." << 14 << 3
                              << QStringList{} << QList<int>{23, 32, 60} << 14 << 42 << 29 << QList<int>{};
    // A signed total: the harshest answers take five points off, down to -40. The totals are
    // multiples of five, or one more when question 5 scores 11.
    QTest::newRow("TTest217") << "TTest217" << "Хорошая ли Вы жена?" << "Хорошая ли Вы жена?" << 10 << 3
                              << QStringList{} << QList<int>{0, 40, 65, 85, 200} << -40 << 101 << 54
                              << QList<int>{};
    // 76 to 225 with gaps: 137 of the 150 values.
    QTest::newRow("TTest218") << "TTest218" << "Какая Вы хозяйка?" << "Какая Вы хозяйка?" << 12 << 4
                              << QStringList{} << QList<int>{155, 185, 300} << 76 << 225 << 137 << QList<int>{};
    // 0 to 50 in steps of five.
    QTest::newRow("TTest219") << "TTest219" << "Хорошо ли Вы знаете своего супруга?"
                              << "Хорошо ли Вы знаете своего супруга?" << 10 << 2 << QStringList{"Да", "Нет"}
                              << QList<int>{20, 25, 35, 60} << 0 << 50 << 11 << QList<int>{};
    // Every question scores 0 to 3 and all values up to 24 can be reached, so there are 25 totals.
    // The last bound, 60, lies far above them.
    QTest::newRow("TTest220") << "TTest220" << "Романтик ли Ваш муж?" << "Романтик ли Ваш муж?" << 8 << 4
                              << QStringList{} << QList<int>{5, 10, 17, 60} << 0 << 24 << 25 << QList<int>{};
}

// Scores stand in slot order, with "|" between questions. pathRows() picks scores by their place,
// so the order within a question is as important as the values.
void scoreRows()
{
    // Each question holds 1, 2 and 3 in some order, which gives 14 to 42 for fourteen questions.
    QTest::newRow("TTest216") << "TTest216"
                              << "2 3 1|3 1 2|2 1 3|1 2 3|2 1 3|1 2 3|3 2 1|1 3 2|3 2 1|1 2 3|3 2 1|1 3 2|3 2 1|3 1 2";
    // Questions 1 to 9 each have one score of -5, and its slot differs: first, second or third.
    // Question 10 has no negative score, so the lowest total is 9 times -5 plus 5, that is -40.
    QTest::newRow("TTest217") << "TTest217"
                              << "10 5 -5|-5 5 10|5 -5 10|5 -5 10|5 11 -5|-5 5 10|10 5 -5|-5 5 10|-5 5 10|5 10 10";
    // questions 2 to 12 offer only "Да" and "Нет": two entries, the lower slots hidden.
    QTest::newRow("TTest218") << "TTest218"
                              << "30 5 20 10|20 10|20 5|8 20|10 20|15 6|20 3|15 8|12 6|12 6|25 5|4 16";
    // The short form gives all ten questions 5 points for slot 1 and 0 for slot 2.
    QTest::newRow("TTest219") << "TTest219" << "*10:5 0";
    // Slot 4 is the zero answer except in question 5, where slot 2 scores 0 and slot 4 scores 1.
    QTest::newRow("TTest220") << "TTest220" << "3 2 1 0|2 2 3 0|2 1 3 0|1 2 3 0|3 0 2 1|3 2 1 0|3 1 2 0|3 2 1 0";
}

// TTest219 has no rows here, because its captions "Да" and "Нет" are shared by all questions and
// stand in its row of shapeRows().
void captionRows()
{
    // The captions that stand on the slots exactly as the test prints them. No test of this
    // group has continuation labels: every caption is one line.
    addCaptionRows({
        {"TTest216", 1, 2, "Любой ценой"},
        {"TTest216", 2, 1, "Самое малое — двоих"},
        {"TTest216", 2, 2, "Нет"},
        {"TTest216", 3, 2, "Устрою сцену"},
        {"TTest216", 4, 1, "Да"},
        {"TTest216", 4, 2, "Не очень"},
        {"TTest216", 5, 1, "Я"},
        {"TTest216", 5, 2, "Он"},
        {"TTest216", 5, 3, "Раз я, другой он"},
        {"TTest216", 6, 1, "Еще надо учиться"},
        {"TTest216", 6, 2, "Лишь некоторые блюда"},
        {"TTest216", 6, 3, "Люблю готовить"},
        {"TTest216", 7, 1, "Нет"},
        {"TTest216", 7, 2, "Иногда"},
        {"TTest216", 8, 1, "Постараюсь его отучить"},
        {"TTest216", 8, 3, "Сама постараюсь увлечься"},
        {"TTest216", 9, 1, "Отличный"},
        {"TTest216", 9, 2, "Сносный"},
        {"TTest216", 9, 3, "Разошлись"},
        {"TTest216", 10, 1, "Да"},
        {"TTest216", 10, 2, "Не интересуюсь его работой"},
        {"TTest216", 11, 1, "Уступлю"},
        {"TTest216", 11, 2, "Пойду на компромисс"},
        {"TTest216", 11, 3, "Постараюсь переубедить"},
        {"TTest216", 12, 1, "Я бы не согласилась"},
        {"TTest216", 13, 1, "Думаю, что это необходимо"},
        {"TTest216", 13, 2, "Нет"},
        {"TTest216", 13, 3, "В зависимости от обстоятельств"},
        {"TTest216", 14, 1, "Да"},
        {"TTest216", 14, 2, "Никогда"},
        {"TTest216", 14, 3, "В зависимости от обстоятельств"},

        {"TTest217", 1, 1, "Попрошу его извиниться"},
        {"TTest217", 1, 3, "Выскажу всё, что думаю"},
        {"TTest217", 2, 3, "Пожурю его"},
        {"TTest217", 3, 2, "Наследить могу и я"},
        {"TTest217", 4, 3, "Отвечу ему нежностью"},
        {"TTest217", 5, 1, "Потребую объяснений"},
        {"TTest217", 5, 3, "Не придам этому значения"},
        {"TTest217", 6, 1, "Тут же отчитаю его"},
        {"TTest217", 6, 2, "Вернувшись домой, выясню отношения"},
        {"TTest217", 10, 1, "Решу, что это случайность"},
        {"TTest217", 10, 3, "Он достоин награды"},

        {"TTest218", 1, 1, "Холодильник"},
        {"TTest218", 1, 2, "Телевизор"},
        {"TTest218", 1, 3, "Стиральную машину"},
        {"TTest218", 1, 4, "Пальто"},
        {"TTest218", 2, 1, "Да"},
        {"TTest218", 2, 2, "Нет"},
        {"TTest218", 12, 1, "Да"},
        {"TTest218", 12, 2, "Нет"},

        {"TTest220", 1, 1, "Исторические романы"},
        {"TTest220", 1, 2, "Фантастику, путешествия"},
        {"TTest220", 1, 3, "Разные книги без разбора"},
        {"TTest220", 1, 4, "Книги читать не любит"},
        {"TTest220", 2, 1, "Танцевальная"},
        {"TTest220", 2, 2, "Эстрадная"},
        {"TTest220", 2, 3, "Классическая, народная"},
        {"TTest220", 2, 4, "К музыке безразличен"},
        {"TTest220", 3, 1, "На стадион"},
        {"TTest220", 3, 2, "Посидеть у телевизора"},
        {"TTest220", 3, 4, "«Отдохнуть» с приятелями"},
        {"TTest220", 4, 2, "Отправиться в турпоездку"},
        {"TTest220", 4, 4, "Никаких предложений не высказывает"},
        {"TTest220", 5, 2, "Считает это пережитком"},
        {"TTest220", 5, 4, "Только после намека"},
        {"TTest220", 8, 1, "Цветы, духи или конфеты"},
        {"TTest220", 8, 3, "Предмет домашнего обихода"},
    });
}

// Each row gives the chosen slots, the total and the band counted from 1; a list of one entry
// repeats that slot in every question. Most "reaching" rows come in pairs that differ in a few
// answers and end on either side of a bound, so they check the sum and the choice of band
// together. After a change in scoreRows() these lists have to be worked out again.
void pathRows()
{
    QTest::newRow("TTest216 all lowest")
        << "TTest216" << QList<int>{3, 2, 2, 1, 2, 1, 3, 1, 3, 1, 3, 1, 3, 2} << 14 << 1;
    QTest::newRow("TTest216 all highest")
        << "TTest216" << QList<int>{2, 1, 3, 3, 3, 3, 1, 2, 1, 3, 1, 2, 1, 1} << 42 << 3;
    QTest::newRow("TTest216 option 1 everywhere") << "TTest216" << QList<int>{1} << 29 << 2;
    // The first eight answers give 15 and the last six give 2 + 1 + 1 + 1 + 1 + 1 = 7, so the
    // total is 22. The next row takes the 3 of question 9 instead of the 2 and lands on the bound
    // 23.
    QTest::newRow("TTest216 reaching 22")
        << "TTest216" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 3, 1, 3, 2} << 22 << 1;
    QTest::newRow("TTest216 reaching 23")
        << "TTest216" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 3, 2} << 23 << 2;
    // Slot 1 everywhere makes 29; question 12 on slot 2 gives 3 instead of 1, hence 31. One more
    // point from question 10 reaches 32 in the next row.
    QTest::newRow("TTest216 reaching 31")
        << "TTest216" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1} << 31 << 2;
    QTest::newRow("TTest216 reaching 32")
        << "TTest216" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1} << 32 << 3;

    // The harshest answer of questions 1 to 9 scores -5 and the total goes below zero.
    QTest::newRow("TTest217 every harshest answer")
        << "TTest217" << QList<int>{3, 1, 2, 2, 3, 1, 3, 1, 1, 1} << -40 << 1;
    // Question 10 decides between this row and the next: its 5 leaves the total at -5, its 10
    // brings it to 0, which is not below the first bound and so opens band 2.
    QTest::newRow("TTest217 reaching -5")
        << "TTest217" << QList<int>{1, 1, 1, 1, 3, 1, 3, 1, 1, 1} << -5 << 1;
    QTest::newRow("TTest217 reaching 0")
        << "TTest217" << QList<int>{1, 1, 1, 1, 3, 1, 3, 1, 1, 2} << 0 << 2;
    // Slot 2 is the harsh answer in questions 3 and 4 only. The other eight give 5 six times, 11
    // and 10, together 51, less 10 makes 41.
    QTest::newRow("TTest217 option 2 everywhere, two of them harsh") << "TTest217" << QList<int>{2} << 41 << 3;
    // The answers with fixed scores alone span 50 to 101: bands 3 to 5.
    QTest::newRow("TTest217 the lower fixed scores")
        << "TTest217" << QList<int>{2, 2, 1, 1, 1, 2, 2, 2, 2, 1} << 50 << 3;
    QTest::newRow("TTest217 the higher fixed scores")
        << "TTest217" << QList<int>{1, 3, 3, 3, 2, 3, 1, 3, 3, 2} << 101 << 5;
    // Question 1 gives -5 instead of 10, so 101 drops by 15 to 86. Question 10 takes slot 3 here,
    // which scores the same 10 as slot 2.
    QTest::newRow("TTest217 the higher fixed scores but one harsh answer")
        << "TTest217" << QList<int>{3, 3, 3, 3, 2, 3, 1, 3, 3, 3} << 86 << 5;
    // Swapping one 5 for -5 lowers 50 to 40. That equals the second bound, so the band stays 3.
    QTest::newRow("TTest217 the lower fixed scores but one harsh answer")
        << "TTest217" << QList<int>{2, 2, 1, 1, 1, 2, 2, 2, 1, 1} << 40 << 3;
    QTest::newRow("TTest217 reaching 35") << "TTest217" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2} << 35 << 2;
    // 61 is the highest total these scores allow below the bound 65: the next ones are 65 and 66.
    // In the same way 81 is the last one below 85. The totals in between appear only in
    // boundaryRows().
    QTest::newRow("TTest217 reaching 61") << "TTest217" << QList<int>{1, 1, 1, 1, 2, 1, 1, 3, 3, 2} << 61 << 3;
    QTest::newRow("TTest217 reaching 65") << "TTest217" << QList<int>{1, 1, 1, 1, 1, 2, 1, 3, 3, 2} << 65 << 4;
    QTest::newRow("TTest217 reaching 81") << "TTest217" << QList<int>{1, 1, 1, 3, 2, 3, 1, 3, 3, 2} << 81 << 4;
    QTest::newRow("TTest217 reaching 85") << "TTest217" << QList<int>{1, 2, 1, 3, 1, 3, 1, 3, 3, 2} << 85 << 5;

    // "Нет" is the lower answer in most questions, but questions 4, 5 and 12 give more for it than
    // for "Да", so the lowest path takes slot 1 there.
    QTest::newRow("TTest218 all lowest") << "TTest218" << QList<int>{2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 1} << 76 << 1;
    // 225 still fits a byte, so no run of this test makes the total wrap.
    QTest::newRow("TTest218 all highest") << "TTest218" << QList<int>{1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2} << 225 << 3;
    QTest::newRow("TTest218 Да everywhere") << "TTest218" << QList<int>{1} << 191 << 3;
    QTest::newRow("TTest218 Нет everywhere") << "TTest218" << QList<int>{2} << 110 << 1;
    // Slot 3 of questions 2 to 12 is hidden: it scores nothing, and the 20 that it scored on
    // question 1 is not carried over.
    QTest::newRow("TTest218 slot 3 everywhere") << "TTest218" << QList<int>{3} << 20 << 1;
    // Counted down from the 191 of "Да" everywhere: question 7 loses 17 and question 11 loses 20,
    // which leaves 154.
    QTest::newRow("TTest218 reaching 154") << "TTest218" << QList<int>{1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1} << 154 << 1;
    // Questions 7 to 10 lose 17, 7, 6 and 6 against 191, which leaves 155, the first total of band
    // 2.
    QTest::newRow("TTest218 reaching 155") << "TTest218" << QList<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1} << 155 << 2;
    // Question 8 alone loses 7 and gives 184; in the next row question 10 alone loses 6 and gives
    // 185, just enough for band 3.
    QTest::newRow("TTest218 reaching 184") << "TTest218" << QList<int>{1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1} << 184 << 2;
    QTest::newRow("TTest218 reaching 185") << "TTest218" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1} << 185 << 3;

    QTest::newRow("TTest219 Нет everywhere") << "TTest219" << QList<int>{2} << 0 << 1;
    QTest::newRow("TTest219 Да everywhere") << "TTest219" << QList<int>{1} << 50 << 4;
    // With five points per "Да" the bands depend on the number of such answers: up to three give
    // band 1, four give band 2, five or six give band 3, and seven or more give band 4.
    QTest::newRow("TTest219 three Да") << "TTest219" << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 2} << 15 << 1;
    // 20 is the only reachable total of band 2, since the next step, 25, already equals the next
    // bound.
    QTest::newRow("TTest219 four Да") << "TTest219" << QList<int>{2, 1, 2, 1, 2, 1, 2, 1, 2, 2} << 20 << 2;
    QTest::newRow("TTest219 five Да") << "TTest219" << QList<int>{2, 2, 2, 2, 2, 1, 1, 1, 1, 1} << 25 << 3;
    QTest::newRow("TTest219 seven Да") << "TTest219" << QList<int>{1, 1, 1, 1, 1, 1, 1, 2, 2, 2} << 35 << 4;

    // Question 5 needs slot 2 for its zero; slot 4 would add a point.
    QTest::newRow("TTest220 all lowest") << "TTest220" << QList<int>{4, 4, 4, 4, 2, 4, 4, 4} << 0 << 1;
    QTest::newRow("TTest220 all highest") << "TTest220" << QList<int>{1, 3, 3, 3, 1, 1, 1, 1} << 24 << 4;
    QTest::newRow("TTest220 option 1 everywhere") << "TTest220" << QList<int>{1} << 20 << 4;
    QTest::newRow("TTest220 reaching 4") << "TTest220" << QList<int>{1, 4, 2, 4, 2, 4, 4, 4} << 4 << 1;
    QTest::newRow("TTest220 reaching 5") << "TTest220" << QList<int>{1, 1, 4, 4, 2, 4, 4, 4} << 5 << 2;
    // The first four answers give 8, question 5 nothing and question 6 on slot 3 one point: 9.
    // Slot 2 there gives 2 points and moves the next row to 10 and band 3.
    QTest::newRow("TTest220 reaching 9") << "TTest220" << QList<int>{1, 1, 1, 1, 2, 3, 4, 4} << 9 << 2;
    QTest::newRow("TTest220 reaching 10") << "TTest220" << QList<int>{1, 1, 1, 1, 2, 2, 4, 4} << 10 << 3;
    // Six answers give 14, and questions 7 and 8 add 1 each for 16. The next row gets 3 from
    // question 7 and nothing from question 8, which makes 17.
    QTest::newRow("TTest220 reaching 16") << "TTest220" << QList<int>{1, 1, 1, 1, 1, 1, 2, 3} << 16 << 3;
    QTest::newRow("TTest220 reaching 17") << "TTest220" << QList<int>{1, 1, 1, 1, 1, 1, 1, 4} << 17 << 4;
}

// Totals are given directly here, so values that no answers produce, such as 39 in TTest217 or 59
// in TTest220, are checked too. Band 0 stands for no match, and the pairs show that a bound itself
// already belongs to the following band.
void boundaryRows()
{
    addBoundaryRows({
        {"TTest216", 22, 1},  {"TTest216", 23, 2},  {"TTest216", 31, 2},  {"TTest216", 32, 3},
        {"TTest216", 59, 3},  {"TTest216", 60, 0},
        // Below zero the first band; zero itself is not below the first bound.
        {"TTest217", -40, 1}, {"TTest217", -1, 1},  {"TTest217", 0, 2},   {"TTest217", 39, 2},
        {"TTest217", 40, 3},  {"TTest217", 64, 3},  {"TTest217", 65, 4},  {"TTest217", 84, 4},
        {"TTest217", 85, 5},  {"TTest217", 199, 5}, {"TTest217", 200, 0},
        // The bound 300 takes everything a byte holds from 185 up.
        {"TTest218", 154, 1}, {"TTest218", 155, 2}, {"TTest218", 184, 2}, {"TTest218", 185, 3},
        {"TTest218", 225, 3}, {"TTest218", 255, 3},
        {"TTest219", 19, 1},  {"TTest219", 20, 2},  {"TTest219", 24, 2},  {"TTest219", 25, 3},
        {"TTest219", 34, 3},  {"TTest219", 35, 4},  {"TTest219", 59, 4},  {"TTest219", 60, 0},
        {"TTest220", 4, 1},   {"TTest220", 5, 2},   {"TTest220", 9, 2},   {"TTest220", 10, 3},
        {"TTest220", 16, 3},  {"TTest220", 17, 4},  {"TTest220", 59, 4},  {"TTest220", 60, 0},
    });
}

}  // namespace quizora::checks
