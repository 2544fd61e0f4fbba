// The check: the totals a test can reach as the player adds them up, the report, and each
// warning on a small fixture that shows it and nothing else.
#include "ToolFixtures.h"

#include "authoring/Check.h"
#include "authoring/Image.h"
#include "authoring/Totals.h"

#include <QTest>

#include <cstring>

using namespace tsttool;
using fixtures::encode;
using fixtures::record;
using fixtures::result;
using Records = std::vector<mentrix::TstRecord>;
using Questions = std::vector<AskedQuestion>;

// Lets a list of questions be a cell in a Qt Test data table, which stores cells by meta type. The
// macro specializes a Qt template, so it stands outside the unnamed namespace and ahead of the
// first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(Questions)

namespace {

// Walks the slots in order and turns the marked ones into totals through totalAt. QCOMPARE on
// lists is sensitive to order, so a table row must give its expected totals from the lowest up and
// without repeats.
QList<int> totals(const TotalSet &set)
{
    QList<int> totals;
    for (std::size_t slot = 0; slot < kTotals; ++slot) {
        if (set[slot])
            totals << totalAt(slot);
    }
    return totals;
}

// The length of the list becomes the number of visible answers: asked({1, 3}) is a question with
// two buttons worth 1 and 3 points. The loop below does not check the index, so a row must not
// give more scores than the array holds; the rows here stop at four.
AskedQuestion asked(std::initializer_list<int> scores)
{
    AskedQuestion q;
    q.visible = int(scores.size());
    std::size_t i = 0;
    for (int s : scores)
        q.scores[i++] = std::int16_t(s);
    return q;
}

// The clean test with its results replaced.
Records cleanWith(const Records &results)
{
    Records records = fixtures::cleanTest();
    // Keeps the header and the two questions, records 1 to 3. The header still promises two
    // questions, so the first result passed in becomes record 4, the number that the expected
    // messages use.
    records.resize(3);
    records.insert(records.end(), results.begin(), results.end());
    return records;
}

// The clean test with record index changed.
Records cleanChanged(std::size_t index, const mentrix::TstRecord &record)
{
    Records records = fixtures::cleanTest();
    // The index counts from zero while messages count records from one: cleanChanged(1, …) alters
    // what a warning calls «запись 2».
    records[index] = record;
    return records;
}

// Encodes the records and wraps them as a QByteArray, the type of the file column in the tables
// below.
QByteArray file(const Records &records) { return fixtures::toBytes(encode(records)); }

// The letter is Cyrillic and takes two bytes in UTF-8, so the rows about length tell characters
// from bytes: 50 of them make 100 bytes and must still pass a limit of 50.
QString letters(int n) { return QString(n, QChar(0x44F)); }
std::string stdString(const QString &text) { return text.toStdString(); }

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the latter fills a table,
// and the test runs once for each row. A test without such a partner runs once. The Q_OBJECT class
// lives in a .cpp file, which is why the .moc is included at the end.
class CheckTest_ : public QObject {
    Q_OBJECT
private slots:
    void reachableTotals_data();
    void reachableTotals();
    void cleanReport();
    void reportOfOddContent();
    void reportedTotals_data();
    void reportedTotals();
    void warnings_data();
    void warnings();
    void overlapsAreCapped();
    void sourcePlaces();
};

// Two sets are expected for each list of questions: the totals when every question is answered,
// and those possible when «Далее» may also be pressed without a choice. In the second case a
// choice made earlier counts again in the next question at the same position, unless that question
// does not show it.
void CheckTest_::reachableTotals_data()
{
    QTest::addColumn<Questions>("questions");
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<QList<int>>("possible");
    QTest::addColumn<bool>("saturates");
    QTest::newRow("no question") << Questions{} << QList<int>{0} << QList<int>{0} << false;
    // Before the first choice there is nothing to carry over, so skipping the only question gives
    // 0, which joins the possible totals but not the answered ones.
    QTest::newRow("one question; «Далее» without a choice adds nothing")
        << Questions{asked({1, 3})} << QList<int>{1, 3} << QList<int>{0, 1, 3} << false;
    // Choosing the first answer (1) and then skipping adds the first score of the next question: 1
    // + 10 = 11. So 1 and 2 alone are not possible totals, while 10 and 20 are, by skipping the
    // first question and answering the second.
    QTest::newRow("a choice carries over, the first question can be skipped")
        << Questions{asked({1, 2}), asked({10, 20})} << QList<int>{11, 12, 21, 22}
        << QList<int>{0, 10, 11, 12, 20, 21, 22} << false;
    // The fourth answer (10) has no counterpart among two buttons, so skipping the second question
    // adds nothing and 10 itself becomes possible. Any of the first three answers would carry over
    // or be cleared at 0 points, which gives 0, 1 or 2.
    QTest::newRow("a choice the next question hides is cleared")
        << Questions{asked({0, 0, 0, 10}), asked({1, 2})} << QList<int>{1, 2, 11, 12} << QList<int>{0, 1, 2, 10, 11, 12}
        << false;
    // After the fourth answer is cleared in the second question, no choice is left to carry into
    // the third: 10 stays 10 when both are skipped and becomes 110 to 410 when the third is
    // answered.
    QTest::newRow("a cleared choice lets the next questions go unanswered too")
        << Questions{asked({0, 0, 0, 10}), asked({1, 2}), asked({100, 200, 300, 400})}
        << QList<int>{101, 102, 111, 112, 201, 202, 211, 212, 301, 302, 311, 312, 401, 402, 411, 412}
        << QList<int>{0,   10,  100, 101, 102, 110, 111, 112, 200, 201, 202, 210, 211, 212,
                      300, 301, 302, 310, 311, 312, 400, 401, 402, 410, 411, 412}
        << false;
    // Only the fourth answer is hidden by the next question, so 4 is possible alone, but 1, 2 and
    // 3 are not: skipping after them adds 10, 20 or 30.
    QTest::newRow("four answers, then three")
        << Questions{asked({1, 2, 3, 4}), asked({10, 20, 30})}
        << QList<int>{11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}
        << QList<int>{0, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30, 31, 32, 33, 34} << false;
    // Skipping the first question leaves the scores of the second by themselves, which is how -1
    // and 0 join the possible totals. They lie between totals that the answers do reach.
    QTest::newRow("negative scores") << Questions{asked({-3, 2}), asked({-1, 0, 1})} << QList<int>{-4, -3, -2, 1, 2, 3}
                                     << QList<int>{-4, -3, -2, -1, 0, 1, 2, 3} << false;
    // 30000 + 30000 would be 60000 and is held at 32767, which also sets the flag. The sum is
    // clamped, not wrapped round to a negative number.
    QTest::newRow("sums held at 32767") << Questions{asked({30000, 0}), asked({30000, 0})} << QList<int>{0, 30000, 32767}
                                        << QList<int>{0, 30000, 32767} << true;
    // Two different sums, -60000 and -62768, fall on the same bound, while 0 - 32768 reaches it
    // exactly. The total 0 is possible only with both questions skipped.
    QTest::newRow("sums held at -32768") << Questions{asked({-30000, 0}), asked({-30000, -32768})}
                                         << QList<int>{-32768, -30000} << QList<int>{-32768, -30000, 0} << true;
    // Reaching a bound is not passing it: the flag stays false when a total equals 32767 or -32768
    // without being cut.
    QTest::newRow("the extremes without passing them") << Questions{asked({32767, -32768})} << QList<int>{-32768, 32767}
                                                       << QList<int>{-32768, 0, 32767} << false;
}

void CheckTest_::reachableTotals()
{
    QFETCH(Questions, questions);
    QFETCH(QList<int>, answered);
    QFETCH(QList<int>, possible);
    QFETCH(bool, saturates);
    // The namespace has to be spelled out: inside this member function the bare name finds the
    // test slot, which takes no arguments, and the call would not compile.
    const auto reach = std::make_unique<Reach>(tsttool::reachableTotals(questions));
    QCOMPARE(totals(reach->answered), answered);
    QCOMPARE(totals(reach->possible), possible);
    QCOMPARE(reach->saturates, saturates);
}

void CheckTest_::cleanReport()
{
    // The records go through encode and decodeImage, so the check sees what it would see in a file
    // and not the fixture's own structures.
    const CheckOutcome outcome = checkTest(decodeImage(encode(fixtures::cleanTest())));
    // Compared ahead of the report, so that an unexpected warning is shown as its own text and not
    // as a difference somewhere in a long report.
    QCOMPARE(fixtures::lines(outcome.diagnostics), QStringList());
    // The whole report is fixed here, blank lines and column widths included; a change of its
    // wording has to be made here too. Each range ends one below the stored Score2, as in the
    // other tests, where result(2, 4, …) is told as «от 2 до 3».
    QCOMPARE(QString::fromStdString(outcome.report), QStringLiteral("Заголовок: «Проверка»\n"
                                               "Вопросов: 2 (записи 2–3)\n"
                                               "Результатов: 2 (записи 4–5)\n"
                                               "\n"
                                               "Вопрос 1 (запись 2): «Первый вопрос?»\n"
                                               "     1  «Да»\n"
                                               "     0  «Нет»\n"
                                               "\n"
                                               "Вопрос 2 (запись 3): «Второй вопрос?»\n"
                                               "     2  «Часто»\n"
                                               "     1  «Иногда»\n"
                                               "     0  «Никогда»\n"
                                               "\n"
                                               "Результаты:\n"
                                               "  1 (запись 4): от 0 до 1: «Мало баллов.  »\n"
                                               "  2 (запись 5): от 2 до 3: «Много баллов.  »\n"
                                               "\n"
                                               "Суммы, которые можно набрать ответами: от 0 до 3\n"
                                               "\n"
                                               "Замечаний нет.\n"));
}

// One file holds several oddities at once: an escape sequence in the heading, an answer set beyond
// Count, the lowest score, an empty range and a damaged record. The report must name them all and
// still come to its end.
void CheckTest_::reportOfOddContent()
{
    std::string file = encode({record("т\x1b[2J", 1), record("в", 2, {"а", "б", "скрыт"}, {1, -32768, 5}),
                               result(1, 1, {}), result(0, 1, {"р"})});
    // Overwrites the fourth record, the second result. A record takes 800 bytes, so it begins at 3
    // * 800 = 2400; the replacement must be 800 bytes long too or the file would change its size.
    file.replace(3 * 800, 800, fixtures::damagedRecord());
    const CheckOutcome outcome = checkTest(decodeImage(file));
    const QString report = QString::fromStdString(outcome.report);
    QVERIFY2(report.contains(QStringLiteral("Заголовок: «т\\x1B[2J»\n")), qPrintable(report));  // no escape reaches the terminal
    // Count is 2, so the third answer with its 5 points is in the file but not on the screen; the
    // report lists it with a remark and does not drop it.
    QVERIFY2(report.contains(QStringLiteral("     5  «скрыт»  (не показывается)\n")), qPrintable(report));
    // Scores are set to the right in six columns, the width of -32768, so the longest number has
    // no space before it while 5 above has five.
    QVERIFY2(report.contains(QStringLiteral("-32768  «б»\n")), qPrintable(report));
    // Score1 = Score2 = 1 leaves no total in the range, as Score2 itself is not part of it. The
    // three spaces are what four empty answer fields leave when joined by a space.
    QVERIFY2(report.contains(QStringLiteral("  1 (запись 3): пустой диапазон: «   »\n")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("  2 (запись 4): запись повреждена\n")), qPrintable(report));
    // The range of a damaged result is not known, so nothing can be said about which totals are
    // covered, and this line takes the place of the totals.
    QVERIFY2(report.contains(QStringLiteral("Суммы не проверены: файл повреждён.\n")), qPrintable(report));
    // The error is the damaged record; the three warnings are the hidden answer, the empty range
    // and the result without text.
    QVERIFY2(report.endsWith(QStringLiteral("Ошибок: 1, предупреждений: 3.\n")), qPrintable(report));
}

void CheckTest_::reportedTotals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");  // the report's lines about totals
    // The clean test has an answer worth 0 in both questions, so leaving questions out gives no
    // new total, and the second line must be absent: one line is expected, not two.
    QTest::newRow("every question answered") << file(fixtures::cleanTest())
                                             << QStringList{QStringLiteral("Суммы, которые можно набрать ответами: от 0 до 3")};
    // Answers give 5 + 1 = 6 to 6 + 2 = 8, and skipping adds 0, 1 and 2. The report tells only the
    // lowest and the highest total: 3, 4 and 5 lie between 0 and 8 but cannot be reached.
    QTest::newRow("questions left unanswered give other totals")
        << file({record("т", 2), record("в", 2, {"а", "б"}, {5, 6}), record("в", 2, {"а", "б"}, {1, 2}), result(0, 9, {"р"})})
        << QStringList{QStringLiteral("Суммы, которые можно набрать ответами: от 6 до 8"),
                       QStringLiteral("С вопросами, оставленными без ответа: от 0 до 8")};
}

void CheckTest_::reportedTotals()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    const CheckOutcome outcome = checkTest(decodeImage(file.toStdString()));
    QStringList found;
    // Picks the lines by how they begin and compares the list as a whole, so a line too many fails
    // the test as surely as a missing one.
    for (const QString &line : QString::fromStdString(outcome.report).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Суммы")) || line.startsWith(QStringLiteral("С вопросами")))
            found << line;
    }
    QCOMPARE(found, lines);
}

// Each row lists all the diagnostics of its file, in their order, so a fixture must not set off a
// second warning by accident; results here are usually chosen to cover every reachable total. The
// order is not simply that of the records: an overlap told at record 6 comes before a gap told at
// record 5.
void CheckTest_::warnings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("diagnostics");
    const Records clean = fixtures::cleanTest();
    // The first question, with 1 and 0 points. Used alone it gives the totals 0 and 1, which
    // result(0, 2, …) covers completely.
    const mentrix::TstRecord q1 = clean[1];

    QTest::newRow("empty heading") << file(cleanChanged(0, record("", 2)))
                                   << QStringList{QStringLiteral("запись 1: у теста пустой заголовок: ни в окне выбора, ни в "
                                                                 "заголовке окна вопросов его не будет")};
    {
        // A NUL byte in any text: the file holds it, the player's labels do not show it.
        const std::string withNul("до\0после", std::strlen("до") + 1 + std::strlen("после"));
        const QString said = QStringLiteral(": в тексте нулевой байт (NUL), которого плеер не покажет; уберите его");
        mentrix::TstRecord question = q1;
        question.text = withNul;
        mentrix::TstRecord answer = q1;
        // setAnswer counts answers from one, as the messages do («ответ 2»), unlike the answers
        // array, whose second element is answers[1].
        answer.setAnswer(2, withNul);
        QTest::newRow("NUL in the heading") << file(cleanChanged(0, record(withNul, 2)))
                                            << QStringList{QStringLiteral("запись 1: заголовок") + said};
        QTest::newRow("NUL in a question") << file(cleanChanged(1, question)) << QStringList{QStringLiteral("запись 2: вопрос 1") + said};
        QTest::newRow("NUL in an answer") << file(cleanChanged(1, answer))
                                          << QStringList{QStringLiteral("запись 2: вопрос 1, ответ 2") + said};
        // The range 0 to 3 takes in every total of the clean test, so replacing two results by one
        // brings no warning about totals left without a result.
        QTest::newRow("NUL in a result") << file(cleanWith({result(0, 4, {withNul})}))
                                         << QStringList{QStringLiteral("запись 4: результат 1") + said};
    }
    // The limit itself passes and one character more does not. The pairs of rows for questions
    // (120 and 121) and answers (55 and 56) hold the same border.
    QTest::newRow("heading of 50 characters") << file(cleanChanged(0, record(stdString(letters(50)), 2))) << QStringList();
    QTest::newRow("heading of 51 characters")
        << file(cleanChanged(0, record(stdString(letters(51)), 2)))
        << QStringList{QStringLiteral("запись 1: заголовок длиннее 50 знаков (51): в заголовке окна вопросов он, скорее всего, не уместится")};
    // With 0 in the header the player still asks one question, so records are divided as if the
    // header said 1: record 2 is the question and record 3 the result, which covers its totals 0
    // and 1.
    QTest::newRow("no questions in the header")
        << file({record("т", 0), q1, result(0, 2, {"р"})})
        << QStringList{QStringLiteral("запись 1: в заголовке число вопросов 0: плеер всё равно задаст один вопрос, из записи 2, а "
                                      "результаты будет искать с записи 3")};
    // Both records after the header are taken as questions, which leaves no result, hence the
    // second message. In such a file the totals that no result takes are not told separately; the
    // same holds for the next row.
    QTest::newRow("header promising more questions")
        << file({record("т", 3), q1, q1})
        << QStringList{QStringLiteral("запись 1: заголовок обещает 3 вопроса, а в файле их 2: недостающие плеер покажет пустыми, с "
                                      "двумя пустыми ответами по 0 баллов"),
                       QStringLiteral("запись 1: в файле нет ни одной записи результата: в конце теста плееру нечего показать")};
    QTest::newRow("no results") << file(cleanWith({}))
                                << QStringList{QStringLiteral("запись 1: в файле нет ни одной записи результата: в конце теста "
                                                              "плееру нечего показать")};
    // A Count below 2 is shown as 2 and one above 4 as 4, while the message quotes the stored
    // number. The scores 1, 0, 0, 1 keep the totals within 0 to 3 either way, so no warning about
    // totals joins in.
    for (int count : {-1, 0, 1, 5}) {
        QStringList expected{QStringLiteral("запись 2: вопрос 1: число ответов Count = %1 вне пределов 2–4, плеер покажет %2")
                                 .arg(count)
                                 .arg(count > 4 ? 4 : 2)};
        // Below 2, the third and fourth answers are filled but hidden and get a warning each; with
        // Count = 5 all four are shown and the loop adds nothing.
        for (int hidden = 3; count < 2 && hidden <= 4; ++hidden)
            expected << QStringLiteral("запись 2: вопрос 1, ответ %1: задан, но плеер его не покажет, потому что Count = %2")
                            .arg(hidden)
                            .arg(count);
        QTest::newRow(qPrintable(QStringLiteral("question count %1").arg(count)))
            << file(cleanChanged(1, record("Первый вопрос?", count, {"Да", "Нет", "Может быть", "Не знаю"}, {1, 0, 0, 1})))
            << expected;
    }
    QTest::newRow("empty question") << file(cleanChanged(1, record("", 2, {"Да", "Нет"}, {1, 0})))
                                    << QStringList{QStringLiteral("запись 2: вопрос 1: нет текста вопроса")};
    QTest::newRow("question of 120 characters") << file(cleanChanged(1, record(stdString(letters(120)), 2, {"Да", "Нет"}, {1, 0})))
                                                << QStringList();
    QTest::newRow("question of 121 characters")
        << file(cleanChanged(1, record(stdString(letters(121)), 2, {"Да", "Нет"}, {1, 0})))
        << QStringList{QStringLiteral("запись 2: вопрос 1: текст длиннее 120 знаков (121) и в окне вопроса, скорее всего, не уместится")};
    // 59 letters, the line break and 60 letters make 120 characters in two lines, right at both
    // limits.
    QTest::newRow("question of two short lines")
        << file(cleanChanged(1, record(stdString(letters(59) + QStringLiteral("\n") + letters(60)), 2, {"Да", "Нет"}, {1, 0})))
        << QStringList();
    // Only five characters, but three lines: the number of lines is judged apart from the length.
    QTest::newRow("question of three short lines")
        << file(cleanChanged(1, record("а\nб\nв", 2, {"Да", "Нет"}, {1, 0})))
        << QStringList{QStringLiteral("запись 2: вопрос 1: с переводами строк текст займёт около 3 строк, а в окне вопроса помещаются две")};
    // A line is reckoned at 60 characters, so 61 letters take two lines and the last letter a
    // third. With 63 characters in all the limit of 120 is not what sets off the warning.
    QTest::newRow("question whose first line wraps")
        << file(cleanChanged(1, record(stdString(letters(61) + QStringLiteral("\n") + letters(1)), 2, {"Да", "Нет"}, {1, 0})))
        << QStringList{QStringLiteral("запись 2: вопрос 1: с переводами строк текст займёт около 3 строк, а в окне вопроса помещаются две")};
    QTest::newRow("empty answer") << file(cleanChanged(1, record("в", 2, {"Да", ""}, {1, 0})))
                                  << QStringList{QStringLiteral("запись 2: вопрос 1, ответ 2: пустой")};
    // The pair \r\n counts as one break and gives one warning.
    QTest::newRow("answer with a line break")
        << file(cleanChanged(1, record("в", 2, {"Да", "Нет,\r\nне знаю"}, {1, 0})))
        << QStringList{QStringLiteral("запись 2: вопрос 1, ответ 2: в тексте перевод строки, а кнопка ответа показывает одну строку")};
    QTest::newRow("answer of 55 characters") << file(cleanChanged(1, record("в", 2, {stdString(letters(55)), "Нет"}, {1, 0})))
                                             << QStringList();
    QTest::newRow("answer of 56 characters")
        << file(cleanChanged(1, record("в", 2, {stdString(letters(56)), "Нет"}, {1, 0})))
        << QStringList{QStringLiteral("запись 2: вопрос 1, ответ 1: текст длиннее 55 знаков (56) и на кнопке, скорее всего, не уместится")};
    // A score with no text is enough for an answer to count as set. Its 9 points do not enter the
    // totals, otherwise the sums from 9 up would be told as having no result.
    QTest::newRow("hidden answer that is only a score")
        << file(cleanChanged(2, record("Второй вопрос?", 3, {"Часто", "Иногда", "Никогда"}, {2, 1, 0, 9})))
        << QStringList{QStringLiteral("запись 3: вопрос 2, ответ 4: задан, но плеер его не покажет, потому что Count = 3")};
    QTest::newRow("empty range")
        << file(cleanWith({result(0, 2, {"а"}), result(2, 4, {"б"}), result(5, 5, {"в"})}))
        << QStringList{QStringLiteral("запись 6: результат 3: пустой диапазон (Score1 = 5, Score2 = 5), этот результат никогда не "
                                      "будет показан")};
    QTest::newRow("result without text") << file(cleanWith({result(0, 2, {"а"}), result(2, 4, {})}))
                                         << QStringList{QStringLiteral("запись 5: результат 2: нет текста")};
    // The answers reach 3 at most, so 4 to 9 is out of reach. The stored Score2 is 10; the message
    // gives the last total that belongs to the range.
    QTest::newRow("result that no total reaches")
        << file(cleanWith({result(0, 2, {"а"}), result(2, 4, {"б"}), result(4, 10, {"в"})}))
        << QStringList{QStringLiteral("запись 6: результат 3 (от 4 до 9) никогда не будет показан: ни одну из этих сумм набрать нельзя")};
    // Of the results that fit a total the player shows the last one, so the third, 0 to 3, takes
    // everything from the two before it. The overlaps are told as well, at the record of the later
    // result of each pair.
    QTest::newRow("results that later ones shadow")
        << file(cleanWith({result(0, 2, {"а"}), result(2, 4, {"б"}), result(0, 4, {"в"})}))
        << QStringList{QStringLiteral("запись 4: результат 1 (от 0 до 1) никогда не будет показан: все его суммы, которые можно "
                                      "набрать, достаются результатам, стоящим дальше"),
                       QStringLiteral("запись 5: результат 2 (от 2 до 3) никогда не будет показан: все его суммы, которые можно "
                                      "набрать, достаются результатам, стоящим дальше"),
                       QStringLiteral("запись 6: результаты 1 и 3 пересекаются: суммы от 0 до 1 подходят обоим, и плеер покажет "
                                      "результат 3, стоящий дальше"),
                       QStringLiteral("запись 6: результаты 2 и 3 пересекаются: суммы от 2 до 3 подходят обоим, и плеер покажет "
                                      "результат 3, стоящий дальше")};
    // 0 to 2 and 2 to 3 share the total 2 alone, which needs the singular wording. Result 1 keeps
    // 0 and 1, so it is not called never shown.
    QTest::newRow("overlap of one total")
        << file(cleanWith({result(0, 3, {"а"}), result(2, 4, {"б"})}))
        << QStringList{QStringLiteral("запись 5: результаты 1 и 2 пересекаются: сумма 2 подходит обоим, и плеер покажет результат 2, "
                                      "стоящий дальше")};
    // The scores are all even, so the totals are 0, 2, 4 and 6 and nothing reaches 3. Such a gap
    // is told at the result that begins after it.
    QTest::newRow("gap that no total reaches")
        << file({record("т", 2), record("в", 2, {"а", "б"}, {2, 0}), record("в", 3, {"а", "б", "в"}, {4, 2, 0}),
                 result(0, 3, {"а"}), result(4, 7, {"б"})})
        << QStringList{QStringLiteral("запись 5: между диапазонами результатов пропущена сумма 3; набрать её нельзя, но, может быть, "
                                      "границы заданы с ошибкой")};
    // Two results begin right after the gap: the warning names the first of them.
    QTest::newRow("gap before two results that begin at one total")
        << file({record("т", 2), record("в", 2, {"а", "б"}, {2, 0}), record("в", 3, {"а", "б", "в"}, {4, 2, 0}),
                 result(0, 3, {"а"}), result(4, 7, {"б"}), result(4, 6, {"в"})})
        << QStringList{QStringLiteral("запись 6: результаты 2 и 3 пересекаются: суммы от 4 до 5 подходят обоим, и плеер покажет "
                                      "результат 3, стоящий дальше"),
                       QStringLiteral("запись 5: между диапазонами результатов пропущена сумма 3; набрать её нельзя, но, может быть, "
                                      "границы заданы с ошибкой")};
    // One question worth 0 or 9 leaves 1 to 8 out of reach; they make one warning with the plural
    // wording, not eight.
    QTest::newRow("gap of several totals")
        << file({record("т", 1), record("в", 2, {"а", "б"}, {0, 9}), result(0, 1, {"а"}), result(9, 10, {"б"})})
        << QStringList{QStringLiteral("запись 4: между диапазонами результатов пропущены суммы от 1 до 8; набрать их нельзя, но, может "
                                      "быть, границы заданы с ошибкой")};
    // The clean test does reach 1, so this hole is not a doubtful border but a test that ends
    // without a result; it is told for the file and not for a record.
    QTest::newRow("gap with a total the answers reach")
        << file(cleanWith({result(0, 1, {"а"}), result(2, 4, {"б"})}))
        << QStringList{QStringLiteral("файл: сумму 1 можно набрать ответами, но ни один результат к ней не подходит, и плеер не покажет "
                                      "результата")};
    QTest::newRow("totals no result takes") << file(cleanWith({result(0, 2, {"а"})}))
                                            << QStringList{QStringLiteral("файл: суммы от 2 до 3 можно набрать ответами, но ни один "
                                                                          "результат к ним не подходит, и плеер не покажет результата")};
    QTest::newRow("one total no result takes")
        << file(cleanWith({result(0, 3, {"а"})}))
        << QStringList{QStringLiteral("файл: сумму 3 можно набрать ответами, но ни один результат к ней не подходит, и плеер не покажет "
                                      "результата")};
    // The answers give 6 to 8, all covered. Only skipping leads to 0, 1 and 2, so they get a
    // message of their own that says how a user would come to them.
    QTest::newRow("totals reached only by leaving questions unanswered")
        << file({record("т", 2), record("в", 2, {"а", "б"}, {5, 6}), record("в", 2, {"а", "б"}, {1, 2}), result(6, 9, {"р"})})
        << QStringList{QStringLiteral("файл: если оставить вопросы без ответа (нажать «Далее», ничего не выбрав), можно набрать суммы "
                                      "от 0 до 2, а к ним не подходит ни один результат")};
    // Two messages from one cause: 60000 is held at 32767, and that total has no result. Score2 is
    // not part of the range and is at most 32767, so even the widest range ends at 32766.
    QTest::newRow("sums past 32767")
        << file({record("т", 2), record("в", 2, {"а", "б"}, {30000, 0}), record("в", 2, {"а", "б"}, {30000, 0}),
                 result(-32768, 32767, {"р"})})
        << QStringList{QStringLiteral("файл: сумма баллов может выйти за пределы от -32768 до 32767; плеер остановит её на границе"),
                       QStringLiteral("файл: сумму 32767 можно набрать ответами, но ни один результат к ней не подходит, и плеер не "
                                      "покажет результата")};
    const std::string bytes = encode(clean);
    // Five records make 4000 bytes; without the last 100 the fifth has 700. This is a warning
    // only, as the missing bytes are read as zeros.
    QTest::newRow("last record cut short")
        << fixtures::toBytes(bytes.substr(0, bytes.size() - 100))
        << QStringList{QStringLiteral("запись 5: запись обрезана концом файла: в ней 700 байт из 800, недостающие плеер прочтёт как нули")};
    std::string damaged = bytes;
    // Overwrites record 3, the second question, which begins at 2 * 800. The totals are not
    // checked in a damaged file, so the error stands alone.
    damaged.replace(2 * 800, 800, fixtures::damagedRecord());
    QTest::newRow("damaged record")
        << fixtures::toBytes(damaged)
        << QStringList{QStringLiteral("запись 3: вопрос 2: запись повреждена — длина текста поля Answer2 выходит за пределы записи (800 "
                                      "байт); плеер сочтёт файл повреждённым")};
    // No bytes at all is a warning and not an error, and the usual messages about an empty heading
    // or question are not added to it.
    QTest::newRow("empty file") << QByteArray()
                                << QStringList{QStringLiteral("файл: файл пуст: плеер покажет тест без заголовка с одним пустым вопросом")};
}

void CheckTest_::warnings()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, diagnostics);
    const CheckOutcome outcome = checkTest(decodeImage(file.toStdString()));
    QCOMPARE(fixtures::lines(outcome.diagnostics), diagnostics);
    // The row about the damaged record is the only one with an error, and it is found by its name:
    // renaming that row without changing this line fails the test, and so would another row with
    // an error.
    QCOMPARE(hasErrors(outcome.diagnostics), QTest::currentDataTag() == QLatin1String("damaged record"));
}

void CheckTest_::overlapsAreCapped()
{
    Records results;
    // Thirty results over the same totals overlap in 30 * 29 / 2 = 435 pairs, far more than are
    // shown.
    for (int i = 0; i < 30; ++i)
        results.push_back(result(0, 4, {"р"}));
    const CheckOutcome outcome = checkTest(decodeImage(encode(cleanWith(results))));
    const QStringList lines = fixtures::lines(outcome.diagnostics);
    QCOMPARE(lines.filter(QStringLiteral(" пересекаются: ")).size(), qsizetype(kOverlapsShown));
    // The last result takes every total, so the 29 before it are never shown; these warnings are
    // not cut at the limit set for overlaps.
    QCOMPARE(lines.filter(QStringLiteral("никогда не будет показан")).size(), 29);
    QCOMPARE(lines.last(), QStringLiteral("файл: есть и другие пересечения результатов; показаны первые 20"));
}

// Checks a test parsed from source: with the places passed along, messages name a line and a
// column where they would otherwise name a record.
void CheckTest_::sourcePlaces()
{
    const ParsedSource parsed = fixtures::parse(QStringLiteral("Тест: т\n"
                                                               "\n"
                                                               "  Вопрос: в\n"
                                                               "    1: ") + letters(60) + QStringLiteral("\n"
                                                               "    0: \n"
                                                               "@Count: 7\n"
                                                               "Результат от 0 до 0: р\n"));
    // Comes first, since the records of a source with errors would say nothing about the check.
    QVERIFY(parsed.errors.empty());
    const CheckOutcome outcome = checkTest(decodeImage(encode(parsed.records)), &parsed.places);
    // Columns count from one: four spaces, «1:» and a space put the answer's text at column 8.
    // Answers 3 and 4 are shown because Count is 7 but have no line in the source, so they are
    // told at their question, 3:3. The source's range «от 0 до 0» includes its end, so 0 is
    // covered and only 1 is not.
    QCOMPARE(fixtures::lines(outcome.diagnostics),
             (QStringList{QStringLiteral("3:3: вопрос 1: число ответов Count = 7 вне пределов 2–4, плеер покажет 4"),
                          QStringLiteral("4:8: вопрос 1, ответ 1: текст длиннее 55 знаков (60) и на кнопке, скорее всего, не уместится"),
                          QStringLiteral("5:8: вопрос 1, ответ 2: пустой"),
                          QStringLiteral("3:3: вопрос 1, ответ 3: пустой"),
                          QStringLiteral("3:3: вопрос 1, ответ 4: пустой"),
                          QStringLiteral("файл: сумму 1 можно набрать ответами, но ни один результат к ней не подходит, и плеер не "
                                         "покажет результата")}));
}

// Runs the tests without creating an application object, which nothing in this suite asks for.
QTEST_APPLESS_MAIN(CheckTest_)
#include "tst_tsttool_check.moc"
