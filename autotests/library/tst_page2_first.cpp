// The first six tests of page 2.
#include "LibrarySuite.h"

namespace quizora::checks {

// The fields are key, two titles, question count, the most slots a question offers, shared
// captions, band bounds, lowest total, highest total, number of distinct totals and a list left
// empty here. The totals must follow from the scores in scoreRows(), so a changed score usually
// means a change here too. The last bound of each test lies above its highest total, so every
// reachable total has a band.
void shapeRows()
{
    // Twenty-four questions worth 1 or 0 give 25 totals. The bounds split them into 0-3, 4-15 and
    // 16-24.
    QTest::newRow("TTest111") << "TTest111" << "Есть ли у Вас артистические наклонности?"
                              << "Есть ли у Вас артистические наклонности?" << 24 << 2 << QStringList{"Да", "Нет"}
                              << QList<int>{4, 16, 40} << 0 << 24 << 25 << QList<int>{};
    // Ten questions scoring 3, 4 or 5 reach every whole number from 30 to 50, which makes 21
    // totals.
    QTest::newRow("TTest112") << "TTest112" << "Сделай мне подарок, и я скажу, кто ты..."
                              << "Сделай мне подарок, и я скажу, кто ты..." << 10 << 3 << QStringList{}
                              << QList<int>{36, 43, 256} << 30 << 50 << 21 << QList<int>{};
    QTest::newRow("TTest113") << "TTest113" << "Ваша коммуникабельность." << "Ваша коммуникабельность." << 16 << 3
                              << QStringList{} << QList<int>{3, 8, 13, 18, 24, 29, 50} << 0 << 32 << 33
                              << QList<int>{};
    // questions 4 and 5 offer two answers; the reachable totals follow from the answers shown.
    QTest::newRow("TTest114") << "TTest114" << "Какой Вы психолог?" << "Какой Вы психолог?" << 10 << 3
                              << QStringList{} << QList<int>{15, 25, 34, 90} << 10 << 38 << 29 << QList<int>{};
    // Eight sums of 3, 5 and 10: 25, 27, 29, 57, 62, 64, 67, 69, 71, 72, 74 and 76 to 79 are out of reach.
    QTest::newRow("TTest115") << "TTest115" << "Кто я? Что я?" << "Кто я? Что я?" << 8 << 3 << QStringList{}
                              << QList<int>{35, 60, 150} << 24 << 80 << 42 << QList<int>{};
    // Scores of 4, 2 and 0 make even totals only, so 0 to 44 holds 23 values. The odd bound 29
    // therefore separates 28 from 30.
    QTest::newRow("TTest116") << "TTest116" << "Самостоятельны ли Вы?" << "Самостоятельны ли Вы?" << 11 << 3
                              << QStringList{} << QList<int>{14, 29, 50} << 0 << 44 << 23 << QList<int>{};
}

// One group per question, split by "|", lists the score of each slot from the first on. A "*16:"
// prefix repeats its group 16 times. The number of scores in a group is also the number of slots
// that question offers.
void scoreRows()
{
    // The literals are joined, and the "|" closing the first one separates questions 12 and 13.
    // "Нет" is the scoring answer on questions 2, 6, 10, 14, 15 and 18.
    QTest::newRow("TTest111") << "TTest111"
                              << "1 0|0 1|1 0|1 0|1 0|0 1|1 0|1 0|1 0|0 1|1 0|1 0|"
                                 "1 0|0 1|0 1|1 0|1 0|0 1|1 0|1 0|1 0|1 0|1 0|1 0";
    // Question 8 is the odd one out: its middle slot scores 5 and its last slot 4, while the
    // middle slot scores 4 on the other nine.
    QTest::newRow("TTest112") << "TTest112" << "5 4 3|5 4 3|5 4 3|3 4 5|5 4 3|3 4 5|3 4 5|3 5 4|3 4 5|3 4 5";
    QTest::newRow("TTest113") << "TTest113" << "*16:2 1 0";
    // The rows of questions 4 and 5 have two scores: the third slot is not offered there.
    QTest::newRow("TTest114") << "TTest114" << "2 4 1|2 1 4|1 2 4|4 1|1 2|4 2 1|2 4 1|1 2 4|1 4 2|4 2 1";
    // The order of 3, 5 and 10 changes from question to question, so a slot number says nothing
    // about the score without this row.
    QTest::newRow("TTest115") << "TTest115" << "5 3 10|10 5 3|10 3 5|3 5 10|10 5 3|10 5 3|3 5 10|5 3 10";
    QTest::newRow("TTest116") << "TTest116" << "*11:4 2 0";
}

namespace {

// Adds one caption row. The last argument is the second line of an answer and is left out when the
// answer has none. Inside the body the parameter named caption hides the function, and the unnamed
// namespace keeps the helper local to this source file.
void caption(const char *key, int question, int slot, const char *caption, const char *continuation = "")
{
    // addRow() formats the tag in printf style, which is why key arrives as a plain char pointer
    // and becomes a QString only for the column value.
    QTest::addRow("%s q%d slot %d", key, question, slot)
        << QString::fromUtf8(key) << question << slot << QString::fromUtf8(caption) << QString::fromUtf8(continuation);
}

}  // namespace

// The rows are a selection, not a full list. Slots and questions count from 1, as in the answer
// lists of pathRows(), so a caption can be matched to its score by position.
void captionRows()
{
    // Every distinct caption, and the questions where the usual order changes.
    caption("TTest112", 1, 1, "Да");
    caption("TTest112", 1, 2, "Не всегда");
    caption("TTest112", 1, 3, "Нет");
    caption("TTest112", 2, 2, "Иногда");
    caption("TTest112", 3, 3, "Почти всегда");
    caption("TTest112", 6, 2, "Не всегда");
    caption("TTest112", 7, 2, "В некоторых случаях");
    // "Нет" stands in the middle slot here, which is the slot that scores 5 on this question; the
    // 4-point answer follows in slot 3.
    caption("TTest112", 8, 2, "Нет");
    caption("TTest112", 8, 3, "Зависит от обстоятельств");
    caption("TTest112", 10, 1, "Да");
    caption("TTest112", 10, 3, "Нет");

    // The same three captions on every question, first to last.
    for (int question : {1, 9, 16}) {
        // Sixteen questions with three slots make 48 captions; this loop samples nine of them.
        caption("TTest113", question, 1, "Да");
        caption("TTest113", question, 2, "Иногда");
        caption("TTest113", question, 3, "Нет");
    }

    caption("TTest114", 1, 1, "Вежливы, приятны в общении");
    caption("TTest114", 1, 2, "Строго воспитаны");
    caption("TTest114", 1, 3, "Скрывают истинный характер");
    caption("TTest114", 2, 1, "Они счастливы");
    caption("TTest114", 2, 2, "Равнодушны друг к другу");
    caption("TTest114", 3, 1, "Остряк");
    caption("TTest114", 3, 2, "Скрывает неуверенность");
    caption("TTest114", 3, 3, "Хочет произвести впечатление");
    // Two-answer questions, then the third slot back with its own caption.
    caption("TTest114", 4, 1, "Волнуется");
    caption("TTest114", 4, 2, "Неискренен");
    caption("TTest114", 5, 2, "Понаблюдать за ним в деле");
    caption("TTest114", 6, 1, "Он хочет произвести впечатление");
    caption("TTest114", 6, 2, "Ему нужно расположение официантки");
    caption("TTest114", 6, 3, "Это от щедрости души");
    caption("TTest114", 7, 1, "Он не хочет разговаривать");
    caption("TTest114", 7, 2, "Он слишком робок");
    caption("TTest114", 7, 3, "Он боится быть непонятым");
    caption("TTest114", 8, 1, "Глуповатость");
    caption("TTest114", 8, 2, "Упрямство");
    caption("TTest114", 9, 1, "У него комплекс неполноценности");
    caption("TTest114", 9, 2, "Он неискренен");
    caption("TTest114", 9, 3, "Он слишком рассеян");
    caption("TTest114", 10, 1, "Он бережлив");
    caption("TTest114", 10, 2, "Он скромен");
    caption("TTest114", 10, 3, "Он скряга");

    // A caption that carries quotation marks of its own.
    caption("TTest115", 1, 1, "Вы говорите: «Позже, солнышко»");
    // Second lines: question 2 continues slots 1 and 3 and leaves slot 2 without one.
    caption("TTest115", 2, 1, "Твердя, что делу время, потехе час, начнете", "уборку");
    caption("TTest115", 2, 2, "Убежите на вечеринку, решив прибраться потом");
    caption("TTest115", 2, 3, "Вяло поворчав и махнув рукой на бумаги,", "гордо удалитесь");
    // Question 3 that follows has no second line at all.
    caption("TTest115", 3, 1, "Сказав «Нет проблем!», сделаете, что просят");
    caption("TTest115", 3, 2, "Сославшись на занятость, откажете");
    caption("TTest115", 3, 3, "Долго подумав, выполните просьбу отчасти");
    caption("TTest115", 5, 1, "Друзья — это прекрасно: с их помощью", "я многого добиваюсь");
    caption("TTest115", 5, 2, "Друзья — это хорошо: я без них не могу,", "они выручают меня в трудную минуту");
    caption("TTest115", 5, 3, "Друзья для меня — всё");
    caption("TTest115", 6, 3, "Конечно, позвоню: как можно заставлять", "близкого человека волноваться?");
    caption("TTest115", 7, 3, "Ну уж нет: провести всю жизнь на кухне —", "никогда!");
    caption("TTest115", 8, 1, "Могу, но не всегда");

    caption("TTest116", 1, 2, "Прислушивались к мнению родителей");
    caption("TTest116", 2, 1, "Только на свои силы");
    caption("TTest116", 2, 3, "Только на связи");
    caption("TTest116", 3, 2, "Иногда просили помочь преподавателей");
    caption("TTest116", 4, 1, "По распределению");
    caption("TTest116", 4, 2, "Использовали информацию знакомых, друзей");
    caption("TTest116", 4, 3, "Устроились благодаря связям");
    caption("TTest116", 5, 3, "Всегда с ними советуетесь");
    caption("TTest116", 6, 3, "Посоветовались с близкими");
    caption("TTest116", 7, 1, "Да");
    caption("TTest116", 7, 3, "Нет");
    caption("TTest116", 9, 1, "Разумеется, отстаиваете");
    caption("TTest116", 9, 3, "Редко");
    caption("TTest116", 10, 1, "Полностью отдаете себя профессии");
}

// Each row gives the answers as slot numbers, then the total and band they must produce. A single
// entry applies to all questions; otherwise the list needs one entry per question, in order.
void pathRows()
{
    // The list takes slot 1 exactly on the six questions where "Нет" scores, and slot 2 elsewhere.
    // The next row is its mirror image.
    QTest::newRow("TTest111 the 0-scoring answer everywhere")
        << "TTest111" << QList<int>{2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2, 2, 2, 2} << 0 << 1;
    QTest::newRow("TTest111 the 1-scoring answer everywhere")
        << "TTest111" << QList<int>{1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1} << 24 << 3;
    QTest::newRow("TTest111 Да everywhere") << "TTest111" << QList<int>{1} << 18 << 3;
    QTest::newRow("TTest111 Нет everywhere") << "TTest111" << QList<int>{2} << 6 << 2;

    QTest::newRow("TTest112 the 3-scoring answer everywhere")
        << "TTest112" << QList<int>{3, 3, 3, 1, 3, 1, 1, 1, 1, 1} << 30 << 1;
    QTest::newRow("TTest112 the 5-scoring answer everywhere")
        << "TTest112" << QList<int>{1, 1, 1, 3, 1, 3, 3, 2, 3, 3} << 50 << 3;
    // Slot 1 scores 5 on questions 1, 2, 3 and 5 and 3 on the other six: 20 + 18 = 38. The middle
    // slot gives nine 4s and the 5 of question 8, which is 41.
    QTest::newRow("TTest112 the first answer everywhere") << "TTest112" << QList<int>{1} << 38 << 2;
    QTest::newRow("TTest112 the middle answer everywhere") << "TTest112" << QList<int>{2} << 41 << 2;
    // This row and the next differ only on question 5, where moving from slot 3 to slot 2 adds one
    // point and crosses the bound 36.
    QTest::newRow("TTest112 two 5s, a 4 and seven 3s give 35")
        << "TTest112" << QList<int>{1, 1, 2, 1, 3, 1, 1, 1, 1, 1} << 35 << 1;
    QTest::newRow("TTest112 two 5s, two 4s and six 3s give 36")
        << "TTest112" << QList<int>{1, 1, 2, 1, 2, 1, 1, 1, 1, 1} << 36 << 2;
    // The same kind of pair for the bound 43: the next row changes question 7 from a 3 to a 4 and
    // nothing else.
    QTest::newRow("TTest112 six 5s and four 3s give 42")
        << "TTest112" << QList<int>{1, 1, 1, 3, 1, 3, 1, 1, 1, 1} << 42 << 2;
    QTest::newRow("TTest112 six 5s, a 4 and three 3s give 43")
        << "TTest112" << QList<int>{1, 1, 1, 3, 1, 3, 2, 1, 1, 1} << 43 << 3;

    QTest::newRow("TTest113 Нет everywhere") << "TTest113" << QList<int>{3} << 0 << 1;
    QTest::newRow("TTest113 Да everywhere") << "TTest113" << QList<int>{1} << 32 << 7;
    QTest::newRow("TTest113 Иногда everywhere") << "TTest113" << QList<int>{2} << 16 << 4;

    QTest::newRow("TTest114 the 1-scoring answer everywhere")
        << "TTest114" << QList<int>{3, 2, 1, 2, 1, 3, 3, 1, 1, 3} << 10 << 1;
    // The maximum is 38 and not 40 because question 5 offers no more than 2 points.
    QTest::newRow("TTest114 the highest answer everywhere")
        << "TTest114" << QList<int>{2, 3, 3, 1, 2, 1, 2, 3, 2, 1} << 38 << 4;
    QTest::newRow("TTest114 the first answer everywhere") << "TTest114" << QList<int>{1} << 22 << 2;
    QTest::newRow("TTest114 the second answer everywhere") << "TTest114" << QList<int>{2} << 24 << 2;
    // A plain {3} would ask for a slot that questions 4 and 5 do not have, so the list is written
    // out with slot 1 there.
    QTest::newRow("TTest114 the third answer, the first where there is none")
        << "TTest114" << QList<int>{3, 3, 3, 1, 1, 3, 3, 3, 3, 3} << 23 << 2;

    QTest::newRow("TTest115 the 3-scoring answer everywhere")
        << "TTest115" << QList<int>{2, 3, 2, 1, 3, 3, 1, 2} << 24 << 1;
    QTest::newRow("TTest115 the 10-scoring answer everywhere")
        << "TTest115" << QList<int>{3, 1, 1, 3, 1, 1, 3, 3} << 80 << 3;
    QTest::newRow("TTest115 the 5-scoring answer everywhere")
        << "TTest115" << QList<int>{1, 2, 3, 2, 2, 2, 2, 1} << 40 << 2;
    // Three 3s and five 5s make 9 + 25 = 34, one short of the second band.
    QTest::newRow("TTest115 the middle answer everywhere gives 34") << "TTest115" << QList<int>{2} << 34 << 1;
    QTest::newRow("TTest115 one 10, two 5s, five 3s gives 35")
        << "TTest115" << QList<int>{3, 2, 3, 1, 3, 3, 1, 2} << 35 << 2;
    // 59 and the 60 of the next row are neighbouring reachable totals on either side of the bound
    // 60.
    QTest::newRow("TTest115 five 10s and three 3s give 59")
        << "TTest115" << QList<int>{3, 1, 1, 3, 1, 3, 1, 2} << 59 << 2;
    QTest::newRow("TTest115 four 10s and four 5s give 60")
        << "TTest115" << QList<int>{3, 1, 1, 3, 2, 2, 2, 1} << 60 << 3;

    QTest::newRow("TTest116 the third answer everywhere") << "TTest116" << QList<int>{3} << 0 << 1;
    QTest::newRow("TTest116 the first answer everywhere") << "TTest116" << QList<int>{1} << 44 << 3;
    QTest::newRow("TTest116 the middle answer everywhere") << "TTest116" << QList<int>{2} << 22 << 2;
    // Three 4s give 12, below the bound 14. Seven 4s in the next row give 28, which is still below
    // 29.
    QTest::newRow("TTest116 three firsts") << "TTest116" << QList<int>{1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3} << 12 << 1;
    QTest::newRow("TTest116 seven firsts") << "TTest116" << QList<int>{1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3} << 28 << 2;
}

// Pairs totals with bands directly, next to each inner bound. A total equal to a bound already
// belongs to the upper band: TTest111 goes from band 1 at 3 to band 2 at 4. For TTest116 the rows
// use the nearest even totals, 12 and 14 around 14, and 28 and 30 around 29.
void boundaryRows()
{
    const struct {
        const char *key;
        int total;
        int band;
    } rows[] = {
        {"TTest111", 3, 1},  {"TTest111", 4, 2},  {"TTest111", 15, 2}, {"TTest111", 16, 3},
        {"TTest112", 35, 1}, {"TTest112", 36, 2}, {"TTest112", 42, 2}, {"TTest112", 43, 3},
        {"TTest112", 50, 3}, {"TTest113", 2, 1},  {"TTest113", 3, 2},  {"TTest113", 7, 2},
        {"TTest113", 8, 3},  {"TTest113", 12, 3}, {"TTest113", 13, 4}, {"TTest113", 17, 4},
        {"TTest113", 18, 5}, {"TTest113", 23, 5}, {"TTest113", 24, 6}, {"TTest113", 28, 6},
        {"TTest113", 29, 7}, {"TTest114", 14, 1}, {"TTest114", 15, 2}, {"TTest114", 24, 2},
        {"TTest114", 25, 3}, {"TTest114", 33, 3}, {"TTest114", 34, 4}, {"TTest115", 34, 1},
        {"TTest115", 35, 2}, {"TTest115", 59, 2}, {"TTest115", 60, 3}, {"TTest116", 12, 1},
        {"TTest116", 14, 2}, {"TTest116", 28, 2}, {"TTest116", 30, 3},
    };
    // The key becomes a QString for the column, while the tag takes the char pointer that "%s"
    // needs.
    for (const auto &row : rows)
        QTest::addRow("%s %d", row.key, row.total) << QString::fromUtf8(row.key) << row.total << row.band;
}

}  // namespace quizora::checks
