// The first five tests of page 3.
#include "LibrarySuite.h"

namespace quizora::checks {

// After the key and the two texts a row holds the number of questions, the slots per question, the
// captions shared by all questions (none here), the band bounds, the lowest total, the highest
// total and the count of different totals from one to the other. These numbers follow from
// scoreRows() and must change with it: in TTest211 the smallest scores add up to 1, all from
// question 4, and the largest to 33. tst_page3_last.cpp defines the same five functions in the
// same namespace, so the two files cannot be linked into one program.
void shapeRows()
{
    // No test of this group leaves a reachable total without a text: the highest totals (33,
    // 44, 20 and 30) stay below the last bound, and TTest213 ends with a band for every total.
    QTest::newRow("TTest211") << "TTest211" << "Должна быть в женщине какая-то загадка..."
                              << "Должна быть в женщине какая-то загадка..." << 10 << 4 << QStringList{}
                              << QList<int>{6, 14, 22, 40} << 1 << 33 << 33 << QList<int>{};
    // The highest total, 44, stays one point below the third bound. No run of answers gets to the
    // fourth band, 45 to 69, so only boundaryRows() covers it.
    QTest::newRow("TTest212") << "TTest212" << "Тоска по нежности." << "Тоска по нежности." << 20 << 4
                              << QStringList{} << QList<int>{20, 35, 45, 70} << 0 << 44 << 45 << QList<int>{};
    // 3 to 47 without 46: 46 would need one answer a single point below its question's best,
    // and no question of TTest213 has one.
    QTest::newRow("TTest213") << "TTest213" << "Сфера Вашей деятельности. В чем она?"
                              << "Сфера Вашей деятельности. В чем она?" << 10 << 3 << QStringList{}
                              << QList<int>{18, 34, 256} << 3 << 47 << 44 << QList<int>{};
    // Each question gives 2, 3 or 4 points in some order, so five questions span 10 to 20 without
    // a gap: 11 totals.
    QTest::newRow("TTest214") << "TTest214" << "Она идет по жизни, смеясь..." << "Она идет по жизни, смеясь..."
                              << 5 << 3 << QStringList{} << QList<int>{13, 17, 30} << 10 << 20 << 11 << QList<int>{};
    // Ten questions of 1 to 3 points span 10 to 30, which makes 21 totals.
    QTest::newRow("TTest215") << "TTest215" << "Большая любовь или легкое увлечение?"
                              << "Большая любовь или легкое увлечение?" << 10 << 3 << QStringList{}
                              << QList<int>{15, 27, 60} << 10 << 30 << 21 << QList<int>{};
}

// One string per test: "|" parts the questions, and within a question the scores stand in slot
// order, separated by spaces. The order matters, because pathRows() names answers by slot number:
// swapping two scores keeps the lowest and highest totals of shapeRows() but changes the totals of
// the paths.
void scoreRows()
{
    // Question 4 alone goes up to 6, and its lowest score is 1 instead of 0. That makes the range
    // 1 to 33 rather than 0 to 30.
    QTest::newRow("TTest211") << "TTest211"
                              << "0 3 2 1|0 1 2 3|0 1 2 3|3 1 2 6|2 0 3 1|1 0 3 2|0 1 1 3|3 2 1 0|0 1 2 3|3 2 1 0";
    // Two entries per row: questions 1 to 17 offer only "Да" and "Нет" and hide the lower
    // slots; question 19 alone offers all four.
    QTest::newRow("TTest212") << "TTest212"
                              << "3 0|3 0|3 0|2 0|3 0|3 0|2 0|1 0|3 0|0 3|1 0|3 0|0 2|1 0|1 0|0 1|1 0"
                                 "|0 3 1|0 1 2 3|2 0 1";
    // The best scores are 5 in seven questions and 4 in questions 3, 5 and 8: 35 + 12 = 47.
    QTest::newRow("TTest213") << "TTest213" << "3 5 0|1 5 3|2 4 0|2 5 0|1 2 4|0 5 3|2 0 5|2 0 4|5 1 2|0 1 5";
    QTest::newRow("TTest214") << "TTest214" << "4 3 2|4 2 3|2 4 3|3 4 2|3 2 4";
    // The short form stands for ten questions with the same scores: slot 1 gives 2 points, slot 2
    // gives 3 and slot 3 gives 1. The middle answer is therefore the best one.
    QTest::newRow("TTest215") << "TTest215" << "*10:2 3 1";
}

// A row names the test, the question and the slot, both counted from 1, and the text expected
// there. The rows are a selection, not the full set of captions. For TTest212 they stop at slot 2
// in questions 1, 10 and 17, since the lower slots are hidden there.
void captionRows()
{
    // Every caption is one line: no test of this group has continuation labels.
    addCaptionRows({
        {"TTest211", 2, 3, "Смеюсь над ним"},
        {"TTest211", 3, 2, "Заставляю его объяснить свой поступок"},
        {"TTest211", 3, 3, "Плачу, перестаю разговаривать"},
        {"TTest211", 3, 4, "Устраиваю «тихие дни»"},
        {"TTest211", 5, 1, "Звоню сама"},
        {"TTest211", 6, 2, "Пробую ответить тем же"},
        {"TTest211", 6, 4, "Не принимаю всерьез"},
        {"TTest211", 7, 1, "Стараюсь его понять"},
        {"TTest211", 7, 2, "Иду в кино одна"},
        {"TTest211", 10, 1, "Закатываю ему сцену"},

        {"TTest212", 1, 1, "Да"},
        {"TTest212", 1, 2, "Нет"},
        {"TTest212", 10, 1, "Да"},  // the question that scores "Нет"
        {"TTest212", 10, 2, "Нет"},
        {"TTest212", 17, 1, "Да"},
        {"TTest212", 17, 2, "Нет"},
        {"TTest212", 18, 1, "Это стесняет меня"},
        {"TTest212", 18, 3, "Отношусь сдержанно"},
        {"TTest212", 19, 1, "Гончая"},
        {"TTest212", 19, 2, "Пудель"},
        {"TTest212", 19, 3, "Спаниель"},
        {"TTest212", 19, 4, "Такса"},
        {"TTest212", 20, 1, "Сохраняю на «вечную память»"},
        {"TTest212", 20, 2, "Выбрасываю их немедленно"},
        {"TTest212", 20, 3, "Храню их, пока влюблена"},

        {"TTest213", 1, 1, "С симпатией"},
        {"TTest213", 1, 2, "Равнодушно"},
        {"TTest213", 1, 3, "С неприязнью"},
        {"TTest213", 2, 3, "Ненадолго оставлю ребенка одного"},
        {"TTest213", 3, 1, "Покупка красивых вещей"},
        {"TTest213", 3, 2, "Помещение в сбербанк"},
        {"TTest213", 3, 3, "Приобретение акций"},
        {"TTest213", 4, 2, "Советуюсь с друзьями, родными"},
        {"TTest213", 5, 1, "Не требующая долгих раздумий"},
        {"TTest213", 5, 2, "Без риска неожиданного исхода"},
        {"TTest213", 5, 3, "Творческая, требующая взвешенных решений"},
        {"TTest213", 6, 1, "Отвечаю тем же"},
        {"TTest213", 6, 2, "Стараюсь сдерживаться"},
        {"TTest213", 6, 3, "Остаюсь вежливой"},
        {"TTest213", 7, 2, "Занималась общественной деятельностью"},
        {"TTest213", 7, 3, "Нашла активную организаторскую работу"},
        {"TTest213", 8, 1, "Выберу интересное дело"},
        {"TTest213", 8, 2, "Выберу прибыльное"},
        {"TTest213", 8, 3, "Найду интерес в прибыли"},
        {"TTest213", 9, 2, "Советуюсь с друзьями, родными"},
        {"TTest213", 9, 3, "Действую по настроению"},
        {"TTest213", 10, 1, "Не существует"},
        {"TTest213", 10, 2, "Не надо бояться"},

        {"TTest214", 1, 2, "Только своим вкусом, желанием"},
        {"TTest214", 1, 3, "Советом подруги"},
        {"TTest214", 2, 1, "Красивый букет"},
        {"TTest214", 2, 2, "Дорогие духи"},
        {"TTest214", 2, 3, "Какая-нибудь оригинальная мелочь"},
        {"TTest214", 3, 1, "По любимому цвету"},
        {"TTest214", 3, 2, "Только самое модное"},
        {"TTest214", 4, 1, "Постараюсь его подбавить"},
        {"TTest214", 4, 3, "Предложу кому-то из знакомых"},
        {"TTest214", 5, 1, "Также в полоску"},
        {"TTest214", 5, 2, "Однотонную"},

        {"TTest215", 1, 1, "Платье, которое Вам нравится"},
        {"TTest215", 1, 2, "Платье, которое нравится ему"},
        {"TTest215", 2, 2, "Вам интересно и приятно"},
        {"TTest215", 2, 3, "Вы считаете время потерянным"},
        {"TTest215", 4, 1, "Вы плачете"},
        {"TTest215", 4, 3, "Идете гулять с подругой"},
        {"TTest215", 6, 1, "Предлагаете поделить расходы пополам"},
        {"TTest215", 6, 2, "Предлагаете просто погулять"},
        {"TTest215", 7, 2, "Просите у него прощения"},
        {"TTest215", 8, 2, "Одобряете его увлечения"},
        {"TTest215", 8, 3, "Позволяете себе высмеивать «хобби»"},
        {"TTest215", 9, 3, "Соглашаетесь на свидание"},
        {"TTest215", 10, 1, "Проводите время с друзьями"},
    });
}

// A row holds the slot chosen in each question, the total these answers give by scoreRows(), and
// the band of that total, counted from 1. A list with a single entry stands for the same slot in
// every question. The band is the first whose bound lies above the total: in TTest211, 12 is not
// below 6 but is below 14, so it falls in band 2.
void pathRows()
{
    // Question 4 adds the single point; the other nine answers score 0.
    QTest::newRow("TTest211 lowest everywhere") << "TTest211" << QList<int>{1, 1, 1, 2, 2, 2, 1, 4, 1, 4} << 1 << 1;
    QTest::newRow("TTest211 highest everywhere") << "TTest211" << QList<int>{2, 4, 4, 4, 3, 3, 4, 1, 4, 1} << 33 << 4;
    QTest::newRow("TTest211 always the top answer") << "TTest211" << QList<int>{1} << 12 << 2;
    QTest::newRow("TTest211 always the third answer") << "TTest211" << QList<int>{3} << 19 << 3;
    // 1 + 3 + 3 + 6 + 1 + 2 + 3 + 0 + 3 + 0 = 22, exactly the third bound. A total equal to a
    // bound belongs to the next band, hence 4.
    QTest::newRow("TTest211 always the last answer") << "TTest211" << QList<int>{4} << 22 << 4;

    // "Нет" is not the zero answer everywhere: questions 10, 13 and 16 give their points to slot
    // 2, so the lowest path takes slot 1 there.
    QTest::newRow("TTest212 lowest everywhere")
        << "TTest212" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 1, 1, 2} << 0 << 1;
    QTest::newRow("TTest212 highest everywhere")
        << "TTest212" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 4, 1} << 44 << 3;
    // Questions 1 to 17 give 30 instead of their best 36, because 10, 13 and 16 score nothing for
    // "Да". Question 20 adds 2 more.
    QTest::newRow("TTest212 Да everywhere") << "TTest212" << QList<int>{1} << 32 << 2;
    // A slot that the question hides scores nothing: slot 3 counts only in questions 18 to
    // 20, slot 4 only in question 19.
    QTest::newRow("TTest212 hidden slot 3") << "TTest212" << QList<int>{3} << 4 << 1;
    QTest::newRow("TTest212 hidden slot 4") << "TTest212" << QList<int>{4} << 3 << 1;

    QTest::newRow("TTest213 lowest everywhere") << "TTest213" << QList<int>{3, 1, 3, 3, 1, 1, 2, 2, 2, 1} << 3 << 1;
    QTest::newRow("TTest213 highest everywhere") << "TTest213" << QList<int>{2, 2, 2, 2, 3, 2, 3, 3, 1, 3} << 47 << 3;
    // 18 equals the first bound and so already counts as band 2.
    QTest::newRow("TTest213 always the top answer") << "TTest213" << QList<int>{1} << 18 << 2;
    QTest::newRow("TTest213 always the last answer") << "TTest213" << QList<int>{3} << 26 << 2;

    QTest::newRow("TTest214 lowest everywhere") << "TTest214" << QList<int>{3, 2, 1, 3, 2} << 10 << 1;
    QTest::newRow("TTest214 highest everywhere") << "TTest214" << QList<int>{1, 1, 2, 2, 3} << 20 << 3;
    QTest::newRow("TTest214 always the top answer") << "TTest214" << QList<int>{1} << 16 << 2;
    // One answer, not one point, away from the lowest path: question 1 gives 4 instead of 2, so
    // the total is 12, the last one of band 1.
    QTest::newRow("TTest214 lowest but one") << "TTest214" << QList<int>{1, 2, 1, 3, 2} << 12 << 1;
    QTest::newRow("TTest214 highest but one") << "TTest214" << QList<int>{1, 1, 2, 1, 3} << 19 << 3;

    QTest::newRow("TTest215 always the third answer") << "TTest215" << QList<int>{3} << 10 << 1;
    QTest::newRow("TTest215 always the second answer") << "TTest215" << QList<int>{2} << 30 << 3;
    QTest::newRow("TTest215 always the first answer") << "TTest215" << QList<int>{1} << 20 << 2;
    // The four rows from here step over the two inner bounds by one point each: four answers of 2
    // and six of 1 make 14, five of each make 15.
    QTest::newRow("TTest215 14") << "TTest215" << QList<int>{1, 1, 1, 1, 3, 3, 3, 3, 3, 3} << 14 << 1;
    QTest::newRow("TTest215 15") << "TTest215" << QList<int>{1, 1, 1, 1, 1, 3, 3, 3, 3, 3} << 15 << 2;
    // Eight answers of 3 and two of 1 make 26; the next row trades one of the ones for a 2 and
    // reaches 27.
    QTest::newRow("TTest215 26") << "TTest215" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 3, 3} << 26 << 2;
    QTest::newRow("TTest215 27") << "TTest215" << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 1, 3} << 27 << 3;
}

// A row gives a total directly, without answers, and the band expected for it; 0 means that no
// band matches. This covers totals that no path can reach, such as 39 in TTest211, whose highest
// is 33. The rows come in pairs around each bound, the last total below it and the bound itself,
// so a comparison that let a bound belong to its own band would fail here. TTest213 has no row
// with 0, as its last bound of 256 lies above every byte.
void boundaryRows()
{
    addBoundaryRows({
        {"TTest211", 5, 1},  {"TTest211", 6, 2},  {"TTest211", 13, 2}, {"TTest211", 14, 3},
        {"TTest211", 21, 3}, {"TTest211", 22, 4}, {"TTest211", 39, 4}, {"TTest211", 40, 0},

        {"TTest212", 19, 1}, {"TTest212", 20, 2}, {"TTest212", 34, 2}, {"TTest212", 35, 3},
        {"TTest212", 44, 3}, {"TTest212", 45, 4}, {"TTest212", 69, 4}, {"TTest212", 70, 0},

        {"TTest213", 0, 1},  {"TTest213", 17, 1}, {"TTest213", 18, 2}, {"TTest213", 33, 2},
        {"TTest213", 34, 3}, {"TTest213", 44, 3}, {"TTest213", 45, 3}, {"TTest213", 46, 3},
        {"TTest213", 47, 3}, {"TTest213", 255, 3},

        {"TTest214", 12, 1}, {"TTest214", 13, 2}, {"TTest214", 16, 2}, {"TTest214", 17, 3},
        {"TTest214", 29, 3}, {"TTest214", 30, 0},

        {"TTest215", 14, 1}, {"TTest215", 15, 2}, {"TTest215", 26, 2}, {"TTest215", 27, 3},
        {"TTest215", 59, 3}, {"TTest215", 60, 0},
    });
}

}  // namespace quizora::checks
