// page 1, titles 7 to 12.
#include "LibrarySuite.h"

namespace quizora::checks {

// Each row streams a key, two titles, the question count, the slots per question, the shared
// captions, the band bounds, the lowest and highest total, the number of distinct totals and a
// list that is empty in these rows. The order has to match the table's columns, which must exist
// before a row is added. An empty caption list means that captionRows() checks the captions one by
// one.
void shapeRows()
{
    // Position is the slot number: "Да" is slot 1 and "Нет" slot 2, which is how the score pairs
    // and answer lists below have to be read.
    const QStringList yesNo{"Да", "Нет"};
    // Eight questions worth 1 or 0 give the nine totals 0 to 8. Each bound opens the next band, so
    // {2, 4, 6, 10} means 0-1, 2-3, 4-5 and 6-9.
    QTest::newRow("TTest8") << "TTest8" << "Насколько Вы обаятельны?" << "Насколько Вы обаятельны?" << 8 << 2 << yesNo
                            << QList<int>{2, 4, 6, 10} << 0 << 8 << 9 << QList<int>{};
    QTest::newRow("TTest10") << "TTest10" << "Приятно ли с Вами общаться?" << "Приятно ли с Вами общаться?" << 11 << 2
                             << yesNo << QList<int>{3, 9, 12} << 0 << 9 << 10 << QList<int>{};
    QTest::newRow("TTest11") << "TTest11" << "Внимательны ли Вы?" << "Внимательны ли Вы?" << 15 << 2 << yesNo
                             << QList<int>{4, 10, 50} << 0 << 15 << 16 << QList<int>{};
    // 63 is the sum of the best score of each question. With 1 as the first bound, only a total of
    // 0 stays in the first band.
    QTest::newRow("TTest12") << "TTest12" << "Нервный срыв." << "Нервный срыв." << 15 << 5 << QStringList{}
                             << QList<int>{1, 19, 44, 70} << 0 << 63 << 64 << QList<int>{};
    // The middle verdict repeats the first bound.
    QTest::newRow("TTest13") << "TTest13" << "Благоразумны ли Вы?" << "Благоразумны ли Вы?" << 11 << 2 << yesNo
                             << QList<int>{8, 8, 30} << 0 << 11 << 12 << QList<int>{};
    QTest::newRow("TTest14") << "TTest14" << "Что Вы за человек?" << "Что Вы за человек?" << 15 << 4 << QStringList{}
                             << QList<int>{20, 30, 45, 70} << 15 << 60 << 46 << QList<int>{};
}

// Questions are split by "|", with one score per slot in slot order. "*N:" repeats the question
// after it N times, so "*8:1 0" is eight questions where slot 1 scores 1 and slot 2 scores 0. The
// expanded count has to agree with the question count in shapeRows().
void scoreRows()
{
    QTest::newRow("TTest8") << "TTest8" << "*8:1 0";
    QTest::newRow("TTest10") << "TTest10" << "*3:1 0|*2:0 0|*6:1 0";
    QTest::newRow("TTest11") << "TTest11" << "0 1|1 0|1 0|1 0|1 0|1 0|0 1|1 0|1 0|0 1|0 1|0 1|1 0|1 0|1 0";
    // The two literals join into one string, so the "|" that ends the first keeps questions 8 and
    // 9 apart. Question 5 runs the other way, its last slot scoring 4, and question 14 gives 3 to
    // slot 4 as well as to slot 1.
    QTest::newRow("TTest12") << "TTest12"
                             << "3 2 0 0 0|5 4 2 0 0|5 4 2 0 0|5 4 2 0 0|0 0 0 2 4|4 3 2 1 0|5 4 1 0 0|3 2 0 0 0|"
                                "5 4 3 1 0|5 4 3 0 0|5 4 1 0 0|4 3 2 1 0|4 3 1 0 0|3 2 1 3 0|3 2 0 0 0";
    QTest::newRow("TTest13") << "TTest13" << "0 1|1 0|0 1|0 1|0 1|0 1|0 1|0 1|1 0|0 1|0 1";
    QTest::newRow("TTest14") << "TTest14" << "*15:4 3 2 1";
}

void captionRows()
{
    // Every caption of the five-answer test, question by question; the one empty entry is the
    // freely worded third answer of question 7.
    const char *const nervous[15][5] = {
        {"Да, всегда", "Очень часто", "Иногда", "Очень редко", "Никогда"},
        {"Очень часто", "Часто", "Иногда", "Очень редко", "Никогда"},
        {"Да, всегда", "Очень часто", "Иногда", "Очень редко", "Никогда"},
        {"Да, всегда", "Часто", "Иногда", "Очень редко", "Никогда"},
        {"Больше трех часов", "Два-три часа", "Один-два часа", "Меньше часа", "Ни минуты"},
        {"Да, всегда", "Часто", "В зависимости от обстоятельств", "Редко", "Нет"},
        {"Да, это так", "Часто спешу", nullptr, "В исключительных случаях", "Никогда не спешу"},
        {"Да, всегда", "Часто", "Иногда", "Редко", "Никогда"},
        {"Да, всегда", "Часто", "Иногда", "Редко", "Никогда"},
        {"Очень часто", "Часто", "Случается", "Очень редко", "Никогда"},
        {"Очень часто", "Часто", "Иногда", "Редко", "Никогда"},
        {"Очень часто", "Часто", "Иногда", "Очень редко", "Никогда"},
        {"Да, всегда", "Очень часто", "Иногда", "Очень редко", "Никогда"},
        {"Всегда", "Очень часто", "Часто", "Очень редко", "Никогда"},
        {"Торопливо, скороговоркой", "Быстро", "Спокойно", "Медленно", "Важно"},
    };
    // Questions and slots count from 1 and the array from 0, hence the subtraction. The one null
    // entry leaves 74 rows out of 75.
    for (int question = 1; question <= 15; ++question) {
        for (int slot = 1; slot <= 5; ++slot) {
            const char *caption = nervous[question - 1][slot - 1];
            // Without this skip the null pointer would become an empty QString, and the row would
            // demand a blank caption.
            if (!caption)
                continue;
            QTest::addRow("TTest12 q%d s%d", question, slot)
                << "TTest12" << question << slot << QString::fromUtf8(caption) << QString();
        }
    }

    // The four answers that every question of TTest14 repeats.
    const char *const howOften[4] = {"Часто", "Иногда", "Редко", "Никогда"};
    for (int question = 1; question <= 15; ++question) {
        for (int slot = 1; slot <= 4; ++slot) {
            QTest::addRow("TTest14 q%d s%d", question, slot)
                << "TTest14" << question << slot << QString::fromUtf8(howOften[slot - 1]) << QString();
        }
    }
}

// A row holds the key, the slot chosen on each question, the expected total and the expected band.
// A list with one entry stands for that slot on every question: {1} for TTest8 means eight times
// "Да", total 8, band 4.
void pathRows()
{
    QTest::newRow("TTest8 Да everywhere") << "TTest8" << QList<int>{1} << 8 << 4;
    QTest::newRow("TTest8 Нет everywhere") << "TTest8" << QList<int>{2} << 0 << 1;
    QTest::newRow("TTest8 Да to the first five") << "TTest8" << QList<int>{1, 1, 1, 1, 1, 2, 2, 2} << 5 << 3;
    QTest::newRow("TTest8 Да to the last three") << "TTest8" << QList<int>{2, 2, 2, 2, 2, 1, 1, 1} << 3 << 2;

    // questions 4 and 5 never move the total.
    QTest::newRow("TTest10 Да everywhere") << "TTest10" << QList<int>{1} << 9 << 3;
    QTest::newRow("TTest10 Нет everywhere") << "TTest10" << QList<int>{2} << 0 << 1;
    QTest::newRow("TTest10 Да but Нет to 4 and 5")
        << "TTest10" << QList<int>{1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1} << 9 << 3;
    QTest::newRow("TTest10 Нет but Да to 4 and 5")
        << "TTest10" << QList<int>{2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2} << 0 << 1;
    QTest::newRow("TTest10 Нет to 11 only") << "TTest10" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2} << 8 << 2;

    // Slot 2 is picked on questions 1, 7, 10, 11 and 12, where "Нет" is the scoring answer, so
    // each of the 15 answers adds 1.
    QTest::newRow("TTest11 attentive everywhere")
        << "TTest11" << QList<int>{2, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1, 1} << 15 << 3;
    QTest::newRow("TTest11 inattentive everywhere")
        << "TTest11" << QList<int>{1, 2, 2, 2, 2, 2, 1, 2, 2, 1, 1, 1, 2, 2, 2} << 0 << 1;
    QTest::newRow("TTest11 Да everywhere") << "TTest11" << QList<int>{1} << 10 << 3;
    QTest::newRow("TTest11 Нет everywhere") << "TTest11" << QList<int>{2} << 5 << 2;

    QTest::newRow("TTest12 calmest") << "TTest12" << QList<int>{5, 5, 5, 5, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5} << 0 << 1;
    QTest::newRow("TTest12 most tense") << "TTest12" << QList<int>{1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1} << 63
                                        << 4;
    // Only question 5 pays for its last slot, so the total is 4. The 59 in the next row is the
    // maximum of 63 without those 4 points.
    QTest::newRow("TTest12 option 5 everywhere") << "TTest12" << QList<int>{5} << 4 << 2;
    QTest::newRow("TTest12 option 1 everywhere") << "TTest12" << QList<int>{1} << 59 << 4;
    // "Очень редко" on question 14 counts as much as "Всегда".
    QTest::newRow("TTest12 calmest but Очень редко on 14")
        << "TTest12" << QList<int>{5, 5, 5, 5, 1, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5} << 3 << 2;
    QTest::newRow("TTest12 option 4 everywhere") << "TTest12" << QList<int>{4} << 8 << 2;
    QTest::newRow("TTest12 option 3 everywhere") << "TTest12" << QList<int>{3} << 20 << 3;
    QTest::newRow("TTest12 option 2 everywhere") << "TTest12" << QList<int>{2} << 45 << 4;

    QTest::newRow("TTest13 prudent everywhere") << "TTest13" << QList<int>{2, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2} << 11 << 3;
    QTest::newRow("TTest13 reckless everywhere") << "TTest13" << QList<int>{1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1} << 0
                                                 << 1;
    QTest::newRow("TTest13 Нет everywhere") << "TTest13" << QList<int>{2} << 9 << 3;
    QTest::newRow("TTest13 Да everywhere") << "TTest13" << QList<int>{1} << 2 << 1;
    // Eight points from questions 1 to 8 land on the doubled bound and go straight to band 3.
    // Losing question 8 as well, in the next row, gives 7 and band 1.
    QTest::newRow("TTest13 prudent but the last three")
        << "TTest13" << QList<int>{2, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1} << 8 << 3;
    QTest::newRow("TTest13 prudent but the last four")
        << "TTest13" << QList<int>{2, 1, 2, 2, 2, 2, 2, 1, 2, 1, 1} << 7 << 1;

    QTest::newRow("TTest14 Никогда everywhere") << "TTest14" << QList<int>{4} << 15 << 1;
    QTest::newRow("TTest14 Часто everywhere") << "TTest14" << QList<int>{1} << 60 << 4;
    QTest::newRow("TTest14 Редко everywhere") << "TTest14" << QList<int>{3} << 30 << 3;
    QTest::newRow("TTest14 Иногда everywhere") << "TTest14" << QList<int>{2} << 45 << 4;
}

// These rows pair a total with its band, without answers, on both sides of each bound. Bands count
// from 1 and a bound belongs to the band above it: TTest8 gives band 1 for 1 and band 2 for 2.
// From the last bound on the band is 0, as for TTest8 at 10.
void boundaryRows()
{
    struct Boundary {
        const char *key;
        int total;
        int band;
    };
    static const Boundary boundaries[] = {
        {"TTest8", 1, 1},   {"TTest8", 2, 2},   {"TTest8", 3, 2},   {"TTest8", 4, 3},   {"TTest8", 5, 3},
        {"TTest8", 6, 4},   {"TTest8", 9, 4},   {"TTest8", 10, 0},  {"TTest10", 2, 1},  {"TTest10", 3, 2},
        {"TTest10", 8, 2},  {"TTest10", 9, 3},  {"TTest10", 11, 3}, {"TTest10", 12, 0}, {"TTest11", 3, 1},
        {"TTest11", 4, 2},  {"TTest11", 9, 2},  {"TTest11", 10, 3}, {"TTest11", 49, 3}, {"TTest11", 50, 0},
        {"TTest12", 0, 1},  {"TTest12", 1, 2},  {"TTest12", 18, 2}, {"TTest12", 19, 3}, {"TTest12", 43, 3},
        {"TTest12", 44, 4}, {"TTest12", 69, 4}, {"TTest12", 70, 0}, {"TTest14", 19, 1}, {"TTest14", 20, 2},
        {"TTest14", 29, 2}, {"TTest14", 30, 3}, {"TTest14", 44, 3}, {"TTest14", 45, 4}, {"TTest14", 69, 4},
        {"TTest14", 70, 0},
    };
    for (const Boundary &row : boundaries)
        QTest::addRow("%s %d", row.key, row.total) << row.key << row.total << row.band;

    // Every total TTest13 can reach: the reckless verdict below 8, the prudent one from 8 on;
    // the middle verdict (band 2) never shows.
    for (int total = 0; total <= 11; ++total)
        QTest::addRow("TTest13 %d", total) << "TTest13" << total << (total < 8 ? 1 : 3);
    // No answers reach 29 or 30, since 11 is the highest total. These two rows pin the upper end
    // of the last band, where 30 already falls outside.
    QTest::newRow("TTest13 29") << "TTest13" << 29 << 3;
    QTest::newRow("TTest13 30") << "TTest13" << 30 << 0;
}

}  // namespace quizora::checks
