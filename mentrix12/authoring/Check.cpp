/*
 * Goes through a test's records in file order and produces two things side by side: a readable
 * report, gathered in out_, and a list of findings in log_. run() fixes the order of the passes:
 * damage, heading, questions, results, totals, then a closing line. layout_ tells them which
 * records are questions and which are results. Two of the passes leave something for totals():
 * damage() sets damaged_, which makes it stop early, and results() gathers the ranges that its
 * search for overlaps needs. The two checkTest functions run the same Checker, one on the caller's
 * stream and log, the other collecting both into a CheckOutcome.
 */
#include "authoring/Check.h"
#include "authoring/Checker.h"

#include "authoring/Text.h"
#include "authoring/Totals.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace tsttool {

namespace checking {

// Has to run before totals(), which relies on damaged_. A short record and a damaged one are
// separate findings, so one record can get both; being cut off alone is a warning and does not set
// damaged_.
void Checker::damage()
{
    // Only the fields' lengths are read here; each record's texts are decoded once, later.
    for (std::int64_t number = 1; number <= image_.count(); ++number) {
        const std::size_t present = image_.bytesPresentAt(number);
        if (present < mentrix::kRecordSize)
            warn(number, At::Block,
                 "запись обрезана концом файла: в ней " + counted(static_cast<long long>(present), "байт", "байта", "байт")
                     + " из 800, недостающие плеер прочтёт как нули");
        const std::optional<mentrix::RecordDamage> damage = image_.damageAt(number);
        if (!damage)
            continue;
        damaged_ = true;
        say(Severity::Error, number, At::Block,
            describeRecord(layout_, number) + ": запись повреждена — " + mentrix::describeDamage(*damage)
                + "; плеер сочтёт файл повреждённым");
    }
}

// Writes the summary lines even for an empty file or a damaged header, with an empty record
// standing in when there is no record 1.
void Checker::heading()
{
    const std::optional<ImageRecord> header = record(1);
    const mentrix::TstRecord empty;
    const mentrix::TstRecord &r = header ? header->record : empty;
    out_ += "Заголовок: " + quoted(r.text) + "\n";
    // At most one of these three warnings is given. A damaged header with no text falls through to
    // the length test, which an empty text passes without a word.
    if (!header) {
        say(Severity::Warning, 0, At::Block, "файл пуст: плеер покажет тест без заголовка с одним пустым вопросом");
    } else if (r.text.empty() && !header->damaged()) {
        warn(1, At::Text, "у теста пустой заголовок: ни в окне выбора, ни в заголовке окна вопросов его не будет");
    } else if (characterCount(r.text) > kHeadingFits) {
        warn(1, At::Text,
             "заголовок длиннее " + std::to_string(kHeadingFits) + " знаков (" + std::to_string(characterCount(r.text))
                 + "): в заголовке окна вопросов он, скорее всего, не уместится");
    }
    if (header && !header->damaged() && r.text.find('\0') != std::string::npos)
        warn(1, At::Text, "заголовок: в тексте нулевой байт (NUL), которого плеер не покажет; уберите его");
    // The declared count comes from the header and may be below 1 or above what the file holds;
    // questionRecords counts the question records really there. Question k is record k + 1, so
    // three of them print as records 2–4.
    const int n = layout_.declaredQuestions;
    out_ += "Вопросов: " + std::to_string(n);
    if (layout_.questionRecords > 0)
        out_ += " (записи 2–" + std::to_string(layout_.questionRecords + 1) + ")";
    out_ += "\n";
    const std::int64_t results = layout_.resultRecords;
    out_ += "Результатов: " + std::to_string(results);
    // The last number is inclusive, hence the - 1: two results starting at record 5 print as 5–6.
    // With no results the range is left out, as it would end before it starts.
    if (results > 0)
        out_ += " (записи " + std::to_string(layout_.firstResult) + "–"
                + std::to_string(layout_.firstResult + results - 1) + ")";
    out_ += "\n";
    // The warnings below judge the header's own count, so they are given only when the header
    // could be read.
    if (!header || header->damaged())
        return;
    // A count below 1 is tested first because the player then still asks one question; comparing
    // it with the records present would miss that. A header that declares 5 with 3 question
    // records in the file takes the second branch.
    if (n < 1)
        warn(1, At::Block,
             "в заголовке число вопросов " + std::to_string(n)
                 + ": плеер всё равно задаст один вопрос, из записи 2, а результаты будет искать с записи 3");
    else if (layout_.questionRecords < n)
        warn(1, At::Block,
             "заголовок обещает " + counted(n, "вопрос", "вопроса", "вопросов") + ", а в файле их "
                 + std::to_string(layout_.questionRecords) + ": недостающие плеер покажет пустыми, с двумя пустыми ответами по 0 баллов");
    if (results == 0)
        warn(1, At::Block, "в файле нет ни одной записи результата: в конце теста плееру нечего показать");
}

void Checker::reportQuestion(std::int64_t k, std::int64_t number, const ImageRecord &entry)
{
    const mentrix::TstRecord &r = entry.record;
    out_ += "\nВопрос " + std::to_string(k) + " (запись " + std::to_string(number) + "): ";
    if (entry.damaged()) {
        out_ += "запись повреждена\n";
        return;
    }
    out_ += quoted(r.text) + "\n";
    const int visible = mentrix::visibleAnswers(r.count);
    // Hidden answers are listed as far as the last one that has a text or a score. With two
    // visible answers and only answer 4 filled in, shown becomes 4, so the empty answer 3 is
    // listed too and both are marked as not shown.
    int shown = visible;
    for (int a = visible + 1; a <= 4; ++a) {
        if (!r.answer(a).empty() || r.score(a) != 0)
            shown = a;
    }
    for (int a = 1; a <= shown; ++a) {
        std::string score = std::to_string(r.score(a));
        // Scores are right-aligned in six columns, the width of -32768, the longest a 16-bit score
        // can be. The size test keeps the unsigned subtraction from wrapping.
        out_ += std::string(score.size() < 6 ? 6 - score.size() : 0, ' ') + score + "  " + quoted(r.answer(a))
                + (a > visible ? "  (не показывается)" : "") + "\n";
    }
}

void Checker::questions()
{
    for (std::int64_t k = 1; k <= layout_.questionRecords; ++k) {
        const std::int64_t number = mentrix::TestLayout::questionRecord(static_cast<int>(k));
        if (!looked(number))
            continue;
        flush();
        // The loop stops at questionRecords, the questions the file really holds, so the record
        // exists and the optional can be dereferenced.
        const ImageRecord entry = *record(number);
        const mentrix::TstRecord &r = entry.record;
        const std::string name = "вопрос " + std::to_string(k);
        if (writing_)
            reportQuestion(k, number, entry);
        // damage() has already reported this record, and its fields are not worth judging.
        if (entry.damaged())
            continue;
        nulBytes(number, r, name, true);
        if (r.count < 2 || r.count > 4)
            warn(number, At::Block,
                 name + ": число ответов Count = " + std::to_string(r.count) + " вне пределов 2–4, плеер покажет "
                     + std::to_string(mentrix::visibleAnswers(r.count)));
        questionText(number, name, r.text);
        answers(number, name, r);
    }
}


// Gives at most one warning about size: the total length is tested first, and the estimate of
// lines only for a text within that limit.
void Checker::questionText(std::int64_t number, const std::string &name, const std::string &text)
{
    if (text.empty()) {
        warn(number, At::Text, name + ": нет текста вопроса");
        return;
    }
    const std::size_t size = characterCount(text);
    // Each line the text breaks itself takes at least one line of the label.
    std::size_t lines = 0;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::size_t length = characterCount(std::string_view(text).substr(begin, end - begin));
        // The division rounds up, and an empty line still takes one. A line of 61 characters, a
        // line break and 10 more make 72 characters, well under 120, but 2 + 1 = 3 lines, which is
        // over the limit of two.
        lines += std::max<std::size_t>(1, (length + kQuestionLineFits - 1) / kQuestionLineFits);
        if (end == text.size())
            break;
        // After a line break at the very end, begin equals the text's size; the next round then
        // counts one more, empty line and stops.
        begin = end + 1;
    }
    if (size > kQuestionFits)
        warn(number, At::Text,
             name + ": текст длиннее " + std::to_string(kQuestionFits) + " знаков (" + std::to_string(size)
                 + ") и в окне вопроса, скорее всего, не уместится");
    else if (lines > kQuestionLinesFit)
        warn(number, At::Text,
             name + ": с переводами строк текст займёт около " + counted(static_cast<long long>(lines), "строки", "строк", "строк")
                 + ", а в окне вопроса помещаются две");
}

void Checker::answers(std::int64_t number, const std::string &name, const mentrix::TstRecord &r)
{
    const int visible = mentrix::visibleAnswers(r.count);
    for (int a = 1; a <= 4; ++a) {
        // Relies on the four answer places standing in a row in At, starting with Answer1: answer
        // 3 becomes Answer1 + 2. Reordering them would put findings on the wrong answer.
        const At at = static_cast<At>(static_cast<int>(At::Answer1) + a - 1);
        const std::string answer = name + ", ответ " + std::to_string(a);
        const std::string &text = r.answer(a);
        // A hidden answer is worth a warning only if something was put in it, a score alone being
        // enough. The checks of visible texts are skipped for it.
        if (a > visible) {
            if (!text.empty() || r.score(a) != 0)
                warn(number, at, answer + ": задан, но плеер его не покажет, потому что Count = " + std::to_string(r.count));
            continue;
        }
        // One warning per answer, the first that fits: a text with a line break is not measured
        // for length as well.
        if (text.empty())
            warn(number, at, answer + ": пустой");
        else if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos)
            warn(number, at, answer + ": в тексте перевод строки, а кнопка ответа показывает одну строку");
        else if (characterCount(text) > kAnswerFits)
            warn(number, at,
                 answer + ": текст длиннее " + std::to_string(kAnswerFits) + " знаков (" + std::to_string(characterCount(text))
                     + ") и на кнопке, скорее всего, не уместится");
    }
}

void Checker::reportResult(std::int64_t number, const ImageRecord &entry)
{
    const mentrix::TstRecord &r = entry.record;
    out_ += "  ";
    out_ += std::to_string(resultNumber(number));
    out_ += " (запись ";
    out_ += std::to_string(number);
    out_ += "): ";
    if (entry.damaged()) {
        out_ += "запись повреждена\n";
        return;
    }
    out_ += range(r.scores[0], r.scores[1]);
    // The result text as the player joins it, its pieces escaped where they stand.
    out_ += ": «";
    for (std::size_t k = 0; k < r.answers.size(); ++k) {
        // The space goes in before every piece but the first, even an empty one, so empty pieces
        // show up as extra spaces.
        if (k > 0)
            out_ += ' ';
        appendEscapedText(out_, r.answers[k], false);
    }
    out_ += "»\n";
}

void Checker::results()
{
    if (layout_.resultRecords == 0)
        return;
    out_ += "\nРезультаты:\n";
    // Everything from firstResult to the end of the file counts as a result; the header declares
    // no number of them.
    for (std::int64_t number = layout_.firstResult; number <= image_.count(); ++number) {
        if (!looked(number))
            continue;
        flush();
        // Only its range and its text in the report's form are wanted: the text is escaped
        // straight from the file's bytes.
        const ImageRecord entry = image_.cp1251At(number);
        const mentrix::TstRecord &r = entry.record;
        const auto name = [&] { return "результат " + std::to_string(resultNumber(number)); };
        if (writing_)
            reportResult(number, entry);
        if (entry.damaged())
            continue;
        // Feeds the search for overlaps in totals(), so this pass has to come first. Records
        // skipped above, as damaged or not looked at, take no part in that search.
        takeForSweep(r, number);
        // A range includes Score1 but not Score2: 0 and 5 take the totals 0 to 4, while 5 and 5
        // take none. So equal scores count as empty too.
        if (r.scores[1] <= r.scores[0])
            warn(number, At::Block,
                 name() + ": пустой диапазон (Score1 = " + std::to_string(r.scores[0]) + ", Score2 = " + std::to_string(r.scores[1])
                     + "), этот результат никогда не будет показан");
        if (r.answers[0].empty() && r.answers[1].empty() && r.answers[2].empty() && r.answers[3].empty())
            warn(number, At::Text, name() + ": нет текста");
        nulBytes(number, r, name(), false);
    }
}

void Checker::totals()
{
    // Reachable sums are worked out from the questions' scores, which mean little once a record is
    // damaged, so the report says the check was left out.
    if (damaged_) {
        out_ += "\nСуммы не проверены: файл повреждён.\n";
        return;
    }
    // Holds the reach only when it is worked out here; it must outlive the raw pointer below,
    // which otherwise points to the caller's object.
    std::unique_ptr<Reach> own;
    if (!givenReach_)
        own = reachOfTest(image_);
    const Reach *reach = givenReach_ ? givenReach_ : own.get();
    reportReach(*reach);
    if (layout_.resultRecords == 0)
        return;
    std::vector<std::int64_t> firstFrom;
    // neverShown() also fills firstFrom, the first result in the file to start at each total.
    // uncovered() needs both that and the covered set, so it comes after.
    const std::unique_ptr<TotalSet> covered = neverShown(reach->possible, firstFrom);
    overlaps();
    uncovered(*covered, *reach, firstFrom);
}

void Checker::reportReach(const Reach &reach)
{
    const Span answeredSpan = spanOf(reach.answered);
    const Span possibleSpan = spanOf(reach.possible);
    out_ += "\nСуммы, которые можно набрать ответами: " + between(answeredSpan.lowest, answeredSpan.highest) + "\n";
    // The second line appears only when leaving questions unanswered makes a difference to the set
    // of sums, even if the lowest and highest stay the same.
    if (reach.possible != reach.answered)
        out_ += "С вопросами, оставленными без ответа: " + between(possibleSpan.lowest, possibleSpan.highest) + "\n";
    // Record number 0 places the warning on the test as a whole, since no single record causes it.
    if (reach.saturates)
        say(Severity::Warning, 0, At::Block,
            "сумма баллов может выйти за пределы от -32768 до 32767; плеер остановит её на границе");
}

void Checker::run()
{
    damage();
    heading();
    questions();
    results();
    totals();
    out_ += "\n";
    // Comes after all the passes so that the counts are complete. It has to stay the last line of
    // the report, since the source fuzzer compares that ending with the list of findings.
    if (log_.empty())
        out_ += "Замечаний нет.\n";
    else
        out_ += "Ошибок: " + std::to_string(log_.errors()) + ", предупреждений: " + std::to_string(log_.warnings()) + ".\n";
    flush(true);
}

}  // namespace checking

using checking::Checker;

void checkTest(const TestImage &image, const std::vector<RecordPlaces> *places, std::ostream &report, DiagnosticLog &log,
               const CheckOptions &options)
{
    Checker(image, places, report, log, options).run();
}

CheckOutcome checkTest(const TestImage &image, const std::vector<RecordPlaces> *places, const CheckOptions &options)
{
    CheckOutcome outcome;
    std::ostringstream report;
    // Keeps the findings in the order they were made and without a limit, so the outcome holds all
    // of them.
    DiagnosticLog log(DiagnosticLog::Order::Found, kEveryDiagnostic);
    checkTest(image, places, report, log, options);
    outcome.report = report.str();
    outcome.diagnostics = log.kept();
    return outcome;
}

}  // namespace tsttool
