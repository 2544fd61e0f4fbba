// The last five tests of page 1.
#include "LibrarySuite.h"

namespace quizora::checks {

// Values follow the columns declared in shape_data. In these five tests the reachable totals are
// evenly spaced, so the count is the range divided by the step, plus 1.
void shapeRows()
{
    // Questions 1, 2, 4 and 9 give 1 or 2 and the other eight give 0 or 1. The lowest total is
    // therefore 4, the highest 8 + 8 = 16, and each of the 13 totals between them can be reached.
    QTest::newRow("TTest15") << "TTest15" << "Есть ли у Вас фантазия?" << "Есть ли у Вас фантазия?" << 12 << 2
                             << QStringList{"Да", "Нет"} << QList<int>{8, 12, 20} << 4 << 16 << 13 << QList<int>{};
    // Both captions come from each question: the test has none of its own.
    QTest::newRow("TTest16") << "TTest16" << "Насколько Вы терпимы?" << "Насколько Вы терпимы?" << 9 << 2
                             << QStringList{} << QList<int>{4, 12, 20} << 0 << 18 << 10 << QList<int>{};
    // Twelve answers of 0 or 1 give the 13 totals from 0 to 12.
    QTest::newRow("TTest17") << "TTest17" << "Добры ли Вы?" << "Добры ли Вы?" << 12 << 2 << QStringList{"Да", "Нет"}
                             << QList<int>{4, 8, 20} << 0 << 12 << 13 << QList<int>{};
    // Eleven answers of 0 or 1 give the 12 totals from 0 to 11.
    QTest::newRow("TTest18") << "TTest18" << "Вы склонны к одиночеству?" << "Вы склонны к одиночеству?" << 11 << 2
                             << QStringList{"Да", "Нет"} << QList<int>{3, 7, 20} << 0 << 11 << 12 << QList<int>{};
    // Question 7 gives 5 for each answer and the other nine give 0 or 5, so totals run from 5 to
    // 50 in steps of 5. The bounds 13 and 29 therefore take effect at 15 and 30.
    QTest::newRow("TTest19") << "TTest19" << "Знаете ли Вы женщин? (для мужчин)"
                             << "Знаете ли Вы женщин? (для мужчин)" << 10 << 3 << QStringList{}
                             << QList<int>{13, 29, 256} << 5 << 50 << 10 << QList<int>{};
}

// Scores stand in slot order; where captions are fixed, the first number belongs to "Да" and the
// second to "Нет".
void scoreRows()
{
    QTest::newRow("TTest15") << "TTest15" << "2 1|1 2|1 0|2 1|1 0|1 0|0 1|1 0|2 1|1 0|1 0|1 0";
    // The lower slot scores on all questions but 4 and 9, where the two scores are swapped.
    QTest::newRow("TTest16") << "TTest16" << "0 2|0 2|0 2|2 0|0 2|0 2|0 2|0 2|2 0";
    QTest::newRow("TTest17") << "TTest17" << "1 0|0 1|1 0|1 0|0 1|0 1|1 0|0 1|0 1|1 0|1 0|0 1";
    // "Да" scores on seven questions, and "Нет" on 2, 8, 9 and 10.
    QTest::newRow("TTest18") << "TTest18" << "1 0|0 1|1 0|1 0|1 0|1 0|1 0|0 1|0 1|0 1|1 0";
    // One slot per question earns 5, except on question 7, where all three do.
    QTest::newRow("TTest19") << "TTest19" << "0 0 5|0 5 0|0 0 5|0 0 5|0 0 5|0 5 0|5 5 5|0 0 5|0 0 5|0 0 5";
}

// Only TTest16 and TTest19 have rows: the other three tests of the group take "Да" and "Нет" from
// their fixed captions, so their options hold no text. Here the rows are written out one by one,
// so each must supply all five columns in order, including an empty continuation.
void captionRows()
{
    // Every caption of TTest16 that is fixed word for word; the others are the questions' own.
    QTest::newRow("TTest16 q1 Да") << "TTest16" << 1 << 1 << "Да" << "";
    QTest::newRow("TTest16 q1 Нет") << "TTest16" << 1 << 2 << "Нет" << "";
    QTest::newRow("TTest16 q3 Да") << "TTest16" << 3 << 1 << "Да" << "";
    QTest::newRow("TTest16 q3 Нет") << "TTest16" << 3 << 2 << "Нет" << "";
    QTest::newRow("TTest16 q4 slot 2") << "TTest16" << 4 << 2 << "Они мне неприятны" << "";
    QTest::newRow("TTest16 q7 Да") << "TTest16" << 7 << 1 << "Да" << "";
    QTest::newRow("TTest16 q7 Нет") << "TTest16" << 7 << 2 << "Нет" << "";
    QTest::newRow("TTest16 q8 slot 1") << "TTest16" << 8 << 1 << "Мне это неприятно" << "";
    QTest::newRow("TTest16 q9 slot 2") << "TTest16" << 9 << 2 << "Вступаете в спор" << "";

    // TTest19: each caption fixed word for word, with no second line.
    QTest::newRow("TTest19 q1 slot 3") << "TTest19" << 1 << 3 << "Психофизической конституцией женщины" << "";
    QTest::newRow("TTest19 q2 slot 1") << "TTest19" << 2 << 1 << "Да" << "";
    QTest::newRow("TTest19 q2 slot 2") << "TTest19" << 2 << 2 << "Нет" << "";
    QTest::newRow("TTest19 q2 slot 3") << "TTest19" << 2 << 3 << "Трудно сказать" << "";
    QTest::newRow("TTest19 q3 slot 1") << "TTest19" << 3 << 1 << "Учительница" << "";
    QTest::newRow("TTest19 q3 slot 2") << "TTest19" << 3 << 2 << "Врач" << "";
    QTest::newRow("TTest19 q4 slot 1") << "TTest19" << 4 << 1 << "Имя древней княжны" << "";
    QTest::newRow("TTest19 q4 slot 2") << "TTest19" << 4 << 2 << "Опасная женская болезнь" << "";
    QTest::newRow("TTest19 q5 slot 3") << "TTest19" << 5 << 3 << "Трудно сказать" << "";
    QTest::newRow("TTest19 q6 slot 2") << "TTest19" << 6 << 2 << "Нет существенной разницы" << "";
    QTest::newRow("TTest19 q7 slot 1") << "TTest19" << 7 << 1 << "Мария Склодовская-Кюри" << "";
    QTest::newRow("TTest19 q7 slot 2") << "TTest19" << 7 << 2 << "Мэрилин Монро" << "";
    QTest::newRow("TTest19 q7 slot 3") << "TTest19" << 7 << 3 << "Маргарет Тэтчер" << "";
    QTest::newRow("TTest19 q8 slot 1") << "TTest19" << 8 << 1 << "Логикой" << "";
    QTest::newRow("TTest19 q8 slot 2") << "TTest19" << 8 << 2 << "Чувством" << "";
    QTest::newRow("TTest19 q9 slot 1") << "TTest19" << 9 << 1 << "Только у женщин" << "";
    QTest::newRow("TTest19 q9 slot 2") << "TTest19" << 9 << 2 << "У женщин и мужчин" << "";
    QTest::newRow("TTest19 q9 slot 3") << "TTest19" << 9 << 3 << "У некоторых мужчин" << "";
    QTest::newRow("TTest19 q10 slot 2") << "TTest19" << 10 << 2 << "Неправильным воспитанием" << "";

    // TTest19: the four answers that go on in the label under slot 1 or slot 3.
    QTest::newRow("TTest19 q3 slot 3, two lines")
        << "TTest19" << 3 << 3 << "Любая — в зависимости от способностей" << "и интересов женщины";
    // The caption ends where the first line ends; the join carries no space on either side, since
    // both parts must be tidy on their own.
    QTest::newRow("TTest19 q6 slot 1, two lines")
        << "TTest19" << 6 << 1 << "Высоких результатов добилось гораздо" << "больше мужчин, чем женщин";
    QTest::newRow("TTest19 q8 slot 3, two lines")
        << "TTest19" << 8 << 3 << "И логикой, и чувством — в зависимости" << "от ситуации и характера";
    QTest::newRow("TTest19 q10 slot 1, two lines")
        << "TTest19" << 10 << 1 << "Их возбудимостью и недостатком" << "внутренней дисциплины";
}

// The extreme paths pick a slot per question by following the score table, so a swapped pair of
// scores shows up here as a wrong total. The other paths are uniform or aim at a total near a
// bound.
void pathRows()
{
    // Questions 2 and 7 take slot 1, because their lower score stands there; 1 point each from
    // questions 1, 2, 4 and 9 makes 4.
    QTest::newRow("TTest15 lower answer everywhere")
        << "TTest15" << QList<int>{2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2} << 4 << 1;
    QTest::newRow("TTest15 higher answer everywhere")
        << "TTest15" << QList<int>{1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1} << 16 << 3;
    // Three answers of 2 and eight of 1 make 14; only question 7 gives nothing.
    QTest::newRow("TTest15 Да everywhere") << "TTest15" << QList<int>{1} << 14 << 3;
    // 2 from question 2 and 1 each from questions 1, 4, 7 and 9 make 6.
    QTest::newRow("TTest15 Нет everywhere") << "TTest15" << QList<int>{2} << 6 << 1;
    // Нет everywhere but Да to questions 3 and 5: 6 + 1 + 1 lands on the second band's bound.
    QTest::newRow("TTest15 8 from two Да") << "TTest15" << QList<int>{2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2} << 8 << 2;
    // The higher answer everywhere but the first four questions: 16 - 4 is the third band's bound.
    QTest::newRow("TTest15 12 from four lower answers")
        << "TTest15" << QList<int>{2, 1, 2, 2, 1, 1, 2, 1, 1, 1, 1, 1} << 12 << 3;

    // Questions 4 and 9 take slot 2, as their zero is in the lower slot.
    QTest::newRow("TTest16 0-scoring option everywhere")
        << "TTest16" << QList<int>{1, 1, 1, 2, 1, 1, 1, 1, 2} << 0 << 1;
    QTest::newRow("TTest16 2-scoring option everywhere")
        << "TTest16" << QList<int>{2, 2, 2, 1, 2, 2, 2, 2, 1} << 18 << 3;
    // Only questions 4 and 9 score here, 2 each; the total of 4 equals the first bound and so
    // already shows band 2.
    QTest::newRow("TTest16 upper slot everywhere") << "TTest16" << QList<int>{1} << 4 << 2;
    // The remaining seven questions give 2 each, 14 in all.
    QTest::newRow("TTest16 lower slot everywhere") << "TTest16" << QList<int>{2} << 14 << 3;

    QTest::newRow("TTest17 0-scoring answer everywhere")
        << "TTest17" << QList<int>{2, 1, 2, 2, 1, 1, 2, 1, 1, 2, 2, 1} << 0 << 1;
    QTest::newRow("TTest17 1-scoring answer everywhere")
        << "TTest17" << QList<int>{1, 2, 1, 1, 2, 2, 1, 2, 2, 1, 1, 2} << 12 << 3;
    // Six questions score on "Да" and six on "Нет", so this path and the next both give 6. They
    // can't tell the two columns apart; the two paths above do.
    QTest::newRow("TTest17 Да everywhere") << "TTest17" << QList<int>{1} << 6 << 2;
    QTest::newRow("TTest17 Нет everywhere") << "TTest17" << QList<int>{2} << 6 << 2;

    // "Да" stands on questions 2, 8, 9 and 10, where it scores 0.
    QTest::newRow("TTest18 0-scoring answer everywhere")
        << "TTest18" << QList<int>{2, 1, 2, 2, 2, 2, 2, 1, 1, 1, 2} << 0 << 1;
    QTest::newRow("TTest18 1-scoring answer everywhere")
        << "TTest18" << QList<int>{1, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1} << 11 << 3;
    // Seven of the eleven favour solitude when answered "Да": exactly the third band's bound.
    QTest::newRow("TTest18 Да everywhere") << "TTest18" << QList<int>{1} << 7 << 3;
    // The other four questions give 1 each; 4 lies between the bounds 3 and 7.
    QTest::newRow("TTest18 Нет everywhere") << "TTest18" << QList<int>{2} << 4 << 2;

    // Slot 1 earns points on question 7 alone.
    QTest::newRow("TTest19 slot 1 everywhere") << "TTest19" << QList<int>{1} << 5 << 1;
    // Question 7 is answered with slot 1 here, slot 2 in the next path and slot 3 in the 25-point
    // path, so each of its answers is shown to earn 5.
    QTest::newRow("TTest19 favoured option everywhere")
        << "TTest19" << QList<int>{3, 2, 3, 3, 3, 2, 1, 3, 3, 3} << 50 << 3;
    // Losing the 5 points of question 1 gives 45.
    QTest::newRow("TTest19 favoured everywhere but question 1")
        << "TTest19" << QList<int>{1, 2, 3, 3, 3, 2, 2, 3, 3, 3} << 45 << 3;
    // Questions 2, 6 and 7 score, which makes 15, the first total of band 2.
    QTest::newRow("TTest19 slot 2 everywhere") << "TTest19" << QList<int>{2} << 15 << 2;
    // All but questions 2 and 6 score: eight times 5 is 40.
    QTest::newRow("TTest19 slot 3 everywhere") << "TTest19" << QList<int>{3} << 40 << 3;
    // Question 7 adds 5 whatever the answer.
    QTest::newRow("TTest19 favoured on questions 2 and 3 (15)")
        << "TTest19" << QList<int>{1, 2, 3, 1, 1, 1, 1, 1, 1, 1} << 15 << 2;
    // Four favoured answers and question 7 make 25, the last total of band 2.
    QTest::newRow("TTest19 favoured on questions 1 to 4 (25)")
        << "TTest19" << QList<int>{3, 2, 3, 3, 1, 1, 3, 1, 1, 1} << 25 << 2;
    // One more favoured answer makes 30 and crosses the bound of 29.
    QTest::newRow("TTest19 favoured on questions 1 to 5 (30)")
        << "TTest19" << QList<int>{3, 2, 3, 3, 3, 1, 2, 1, 1, 1} << 30 << 3;
}

// Four rows per test cover its first two bounds, with the nearest reachable total on each side.
// The third bound lies above the highest total and needs no row.
void boundaryRows()
{
    QTest::newRow("TTest15 7") << "TTest15" << 7 << 1;
    QTest::newRow("TTest15 8") << "TTest15" << 8 << 2;
    QTest::newRow("TTest15 11") << "TTest15" << 11 << 2;
    QTest::newRow("TTest15 12") << "TTest15" << 12 << 3;

    // TTest16 gives even totals, so the neighbours of the bounds 4 and 12 are 2 and 10.
    QTest::newRow("TTest16 2") << "TTest16" << 2 << 1;
    QTest::newRow("TTest16 4") << "TTest16" << 4 << 2;
    QTest::newRow("TTest16 10") << "TTest16" << 10 << 2;
    QTest::newRow("TTest16 12") << "TTest16" << 12 << 3;

    QTest::newRow("TTest17 3") << "TTest17" << 3 << 1;
    QTest::newRow("TTest17 4") << "TTest17" << 4 << 2;
    QTest::newRow("TTest17 7") << "TTest17" << 7 << 2;
    QTest::newRow("TTest17 8") << "TTest17" << 8 << 3;

    // Totals here go up by 1, so 2 and 3 stand directly on either side of the bound.
    QTest::newRow("TTest18 2") << "TTest18" << 2 << 1;
    QTest::newRow("TTest18 3") << "TTest18" << 3 << 2;
    QTest::newRow("TTest18 6") << "TTest18" << 6 << 2;
    QTest::newRow("TTest18 7") << "TTest18" << 7 << 3;

    // With totals in steps of 5, the bound 13 falls between 10 and 15, and 29 between 25 and 30.
    QTest::newRow("TTest19 10") << "TTest19" << 10 << 1;
    QTest::newRow("TTest19 15") << "TTest19" << 15 << 2;
    QTest::newRow("TTest19 25") << "TTest19" << 25 << 2;
    QTest::newRow("TTest19 30") << "TTest19" << 30 << 3;
}

}  // namespace quizora::checks
