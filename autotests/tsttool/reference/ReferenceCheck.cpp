/*
 * Checks a test image and produces a Russian report on it, while errors and warnings go to a
 * DiagnosticLog. checkTest builds a Checker, whose run() looks at damaged records, the header, the
 * questions, the results and finally the totals; damage comes first because a damaged record
 * cancels the totals. For the totals, reachableTotals goes through the questions with bit sets
 * that hold one slot per possible total, and the ranges of the result records are then held
 * against those sets. The steps share the layout worked out from the image and the buffer out_,
 * which is flushed to the report stream as the records go by. freeBytesUsed stands apart and looks
 * at the bytes of a single record.
 */
#include "ReferenceCheck.h"

#include "authoring/Text.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <sstream>

namespace tsttool::reference {

namespace {

// Every total moved by the score; a total that would leave the range stops at its bound,
// as mentrix::addScore does for one total.
void addShifted(TotalSet &into, const TotalSet &from, int by, bool &saturates)
{
    if (by == 0) {
        into |= from;
        return;
    }
    if (by > 0) {
        // A higher slot is a higher total, so a left shift adds the score. The k topmost slots
        // would be shifted out and lost; if any of them is set, the top slot stands for them all.
        // With by = 5, the totals 32763 to 32767 all end at 32767.
        const auto k = static_cast<std::size_t>(by);
        into |= from << k;
        if ((from >> (kTotals - k)).any()) {
            into.set(kTotals - 1);
            saturates = true;
        }
        return;
    }
    // The mirror case: the right shift drops the k lowest slots, which gather in slot 0. Negating
    // is done in int, so a score of -32768 gives 32768 without overflow.
    const auto k = static_cast<std::size_t>(-by);
    into |= from >> k;
    if ((from << (kTotals - k)).any()) {
        into.set(0);
        saturates = true;
    }
}

}  // namespace

// Collects the visible count and scores of each question asked and hands them to reachableTotals.
// Records are taken as decoded, without a look at their damage; totals() calls this only when
// damage() found none.
std::unique_ptr<Reach> reachOfTest(const TestImage &image)
{
    const mentrix::TestLayout layout = layoutOf(image);
    std::vector<AskedQuestion> asked;
    for (int k = 1; k <= layout.askedQuestions; ++k) {
        const auto number = mentrix::TestLayout::questionRecord(k);
        // With a header that announces 10 questions and a file of 4 records, questions 1 to 3 come
        // from records 2 to 4, question 4 is the empty one and the loop ends there.
        const bool present = number <= image.count();
        asked.push_back(present ? askedFrom(image.at(number).record) : AskedQuestion{});
        if (!present)
            break;  // every missing question is the same empty one; after the first it changes nothing
    }
    return std::make_unique<Reach>(reference::reachableTotals(asked));
}

// Keeps two tallies side by side: "answered", where every question gets an answer, and byChoice,
// where a question may be passed over and an earlier choice may still stand. With scores {1, 5}
// and then {2, 0}, answered ends as {1, 3, 5, 7}, while possible is {0, 1, 2, 3, 5, 7}; 0 and 2
// need a question left without a choice.
Reach reachableTotals(const std::vector<AskedQuestion> &questions)
{
    Reach reach;
    TotalSet answered;
    answered.set(slot(0));
    // byChoice[p]: the totals with position p chosen (0: nothing chosen).
    std::array<TotalSet, 5> byChoice{};
    // Before the first question nothing is chosen and the total is 0, so this is the only set that
    // is not empty.
    byChoice[0].set(slot(0));
    for (const AskedQuestion &q : questions) {
        const int visible = q.visible < 2 ? 2 : q.visible > 4 ? 4 : q.visible;
        // Starts empty and not as a copy of answered: an old total survives only if some visible
        // answer scores 0.
        TotalSet next;
        for (int k = 0; k < visible; ++k)
            addShifted(next, answered, q.scores[static_cast<std::size_t>(k)], reach.saturates);
        answered = next;

        // The new question replaces the old one: a choice it hides goes over to "nothing".
        for (int p = 1; p <= 4; ++p) {
            // After a question with four answers comes one with two: the totals of position 4 join
            // those of "nothing", and this question adds no score to them unless something is
            // chosen anew.
            const int kept = mentrix::carriedChoice(p, visible);
            if (kept == p)
                continue;
            byChoice[static_cast<std::size_t>(kept)] |= byChoice[static_cast<std::size_t>(p)];
            byChoice[static_cast<std::size_t>(p)].reset();
        }
        // Gathered before the loop below rewrites byChoice. Without this copy, position 2 would
        // build on totals to which position 1 had just added its score for the same question.
        TotalSet any;
        for (const TotalSet &set : byChoice)
            any |= set;
        // A position that stays chosen and a new choice score alike; nothing chosen adds 0.
        for (int p = 1; p <= visible; ++p) {
            // Replaced, not added to: whoever has position p chosen at this question gets its
            // score, whatever was chosen before. byChoice[0] is left as it is, since its totals
            // gain nothing.
            TotalSet &set = byChoice[static_cast<std::size_t>(p)];
            set.reset();
            addShifted(set, any, q.scores[static_cast<std::size_t>(p - 1)], reach.saturates);
        }
    }
    // possible contains all of answered, because the byChoice sets also cover the case of a fresh
    // choice at every question. uncovered() relies on this when it subtracts one from the other.
    reach.answered = answered;
    for (const TotalSet &set : byChoice)
        reach.possible |= set;
    return reach;
}


namespace {

// Texts as the player shows them, but with control characters escaped.
std::string quoted(const std::string &utf8) { return "«" + escapeText(toCp1251(utf8), false) + "»"; }

// "5" or "от 5 до 9".
std::string between(int lowest, int highest)
{
    return lowest == highest ? std::to_string(lowest) : "от " + std::to_string(lowest) + " до " + std::to_string(highest);
}

// The words for one total or a stretch of them, in the grammatical number that agrees.
struct Sums {
    Sums(int lowest, int highest) : one(lowest == highest), span(between(lowest, highest)) {}
    std::string subject() const { return (one ? "сумма " : "суммы ") + span; }  // сумма 5 / суммы от 5 до 9
    std::string object() const { return (one ? "сумму " : "суммы ") + span; }   // набрать сумму 5
    // Picks between any two forms the caller passes, not just verbs: uncovered() also uses it for
    // "её" and "их".
    const char *verb(const char *singular, const char *plural) const { return one ? singular : plural; }
    const char *them() const { return one ? "ней" : "ним"; }
    bool one;
    std::string span;
};

// bound is the first total outside the range, as in Score2 of a result record: (5, 10) reads "от 5
// до 9", (5, 6) reads "сумма 5", and (5, 5) is an empty range.
std::string range(int lowest, int bound)
{
    if (bound <= lowest)
        return "пустой диапазон";
    return bound - 1 == lowest ? "сумма " + std::to_string(lowest)
                               : "от " + std::to_string(lowest) + " до " + std::to_string(bound - 1);
}

// The ends of a group of totals. While any is false, both ends are 0 and mean nothing, so callers
// that may get an empty set check any first.
struct Span {
    int lowest = 0;
    int highest = 0;
    bool any = false;
    // Totals have to come in ascending order: the first one fixes lowest and each later one simply
    // overwrites highest.
    void add(int total)
    {
        if (!any)
            lowest = total;
        highest = total;
        any = true;
    }
};

// The least and the greatest total of a set within slots first..last.
Span spanOf(const TotalSet &set, std::size_t first = 0, std::size_t last = kTotals - 1)
{
    Span span;
    for (std::size_t slot = first; slot <= last; ++slot) {
        if (set[slot])
            span.add(totalAt(slot));
    }
    // Only the ends are kept, so totals in between may be missing from the set: {1, 3, 7} gives 1
    // to 7.
    return span;
}

class Checker {
public:
    // The image, the places, the report and the log are held by reference or pointer and must
    // outlive the checker. places may be null; diagnostics then name records instead of lines.
    Checker(const TestImage &image, const std::vector<RecordPlaces> *places, std::ostream &report, DiagnosticLog &log)
        : image_(image), places_(places), layout_(layoutOf(image)), report_(report), log_(log)
    {
    }

    void run();

private:
    // The answers must stay last and in a row: say() tests for at >= Answer1 and turns the value
    // into an index, and callers compute it as Answer1 + a - 1.
    enum class At { Block, Text, Answer1, Answer2, Answer3, Answer4 };

    // Records count from 1. Record 0 is used for remarks on the file as a whole; it has no place
    // and falls into the branch that stores the record number.
    void say(Severity severity, std::int64_t record, At at, std::string message)
    {
        Diagnostic d;
        d.severity = severity;
        const auto index = static_cast<std::size_t>(record - 1);
        if (places_ && record >= 1 && index < places_->size()) {
            const RecordPlaces &p = (*places_)[index];
            // The record's block is the fallback: a text or an answer whose line is 0 has no place
            // of its own, and the remark then points to the block.
            const Place *place = &p.block;
            if (at == At::Text && p.text.line)
                place = &p.text;
            if (at >= At::Answer1) {
                const Place &answer = p.answers[static_cast<std::size_t>(at) - static_cast<std::size_t>(At::Answer1)];
                if (answer.line)
                    place = &answer;
            }
            d.place = {place->line, place->column, 0};
        } else {
            d.place.record = record;
        }
        d.message = std::move(message);
        log_.add(std::move(d));
    }
    void warn(std::int64_t record, At at, std::string message) { say(Severity::Warning, record, at, std::move(message)); }
    // A NUL byte in a text: the player's labels end the text there, or leave it out.
    void nulBytes(std::int64_t record, const mentrix::TstRecord &r, const std::string &name, bool answers)
    {
        const char *what = ": в тексте нулевой байт (NUL), которого плеер не покажет; уберите его";
        if (r.text.find('\0') != std::string::npos)
            warn(record, At::Text, name + what);
        for (int a = 1; a <= 4; ++a) {
            if (r.answer(a).find('\0') == std::string::npos)
                continue;
            // For a result the answer fields are not answers to choose from, so one warning
            // without an answer number covers all four.
            if (!answers) {
                warn(record, At::Text, name + what);
                break;
            }
            warn(record, static_cast<At>(static_cast<int>(At::Answer1) + a - 1), name + ", ответ " + std::to_string(a) + what);
        }
    }

    // Gives nothing for a number outside the file, which is how heading() notices an empty file.
    // The loops in questions() and results() stay within the file and dereference the value
    // directly.
    std::optional<ImageRecord> record(std::int64_t number) const
    {
        if (number < 1 || number > image_.count())
            return std::nullopt;
        return image_.at(number);
    }
    // What is written of the report so far goes out, so that the report of a long file is
    // never held whole.
    void flush()
    {
        report_ << out_;
        out_.clear();
    }
    // Results are numbered from 1 in the messages: if the first result is record 12, record 14 is
    // result 3.
    int resultNumber(std::int64_t record) const { return static_cast<int>(record - layout_.firstResult + 1); }

    void damage();
    void heading();
    void questions();
    void results();
    // The totals: which the questions reach, which results they show, where results overlap
    // and which totals no result takes.
    struct ResultRange : mentrix::RecordRange {
        // The record number breaks ties between ranges with the same lowest total and tells which
        // of two overlapping results stands later in the file.
        std::int64_t record;
    };
    void totals();
    void reportReach(const Reach &reach);
    // The range of a result record, when it is not empty.
    std::optional<ResultRange> rangeOf(std::int64_t number) const;
    // Warns of the results that are never shown; returns the totals some result takes.
    // firstFrom gets, for each lowest total, the first result whose range begins there.
    std::unique_ptr<TotalSet> neverShown(const TotalSet &possible, std::vector<std::int64_t> &firstFrom);
    void overlaps();
    void uncovered(const TotalSet &covered, const Reach &reach, const std::vector<std::int64_t> &firstFrom);

    const TestImage &image_;
    const std::vector<RecordPlaces> *places_;
    mentrix::TestLayout layout_;
    std::ostream &report_;
    DiagnosticLog &log_;
    std::string out_;  // the report not yet written
    // Set by damage() and read by totals(), so damage() has to run first.
    bool damaged_ = false;
};

void Checker::damage()
{
    for (std::int64_t number = 1; number <= image_.count(); ++number) {
        const ImageRecord entry = image_.at(number);
        // A cut record is only a warning and does not set damaged_, since its missing bytes count
        // as zeros. The same record can still be damaged as well, so the check below follows in
        // any case.
        if (entry.partial())
            warn(entry.number, At::Block,
                 "запись обрезана концом файла: в ней " + counted(static_cast<long long>(entry.bytesPresent), "байт", "байта", "байт")
                     + " из 800, недостающие плеер прочтёт как нули");
        if (!entry.damaged())
            continue;
        damaged_ = true;
        say(Severity::Error, entry.number, At::Block,
            describeRecord(layout_, entry.number) + ": запись повреждена — " + mentrix::describeDamage(*entry.damage)
                + "; плеер сочтёт файл повреждённым");
    }
}

void Checker::heading()
{
    const std::optional<ImageRecord> header = record(1);
    const mentrix::TstRecord empty;
    // An empty file is reported through an empty record, so that the heading and the counts are
    // still written.
    const mentrix::TstRecord &r = header ? header->record : empty;
    out_ += "Заголовок: " + quoted(r.text) + "\n";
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
    const int n = layout_.declaredQuestions;
    out_ += "Вопросов: " + std::to_string(n);
    if (layout_.questionRecords > 0)
        out_ += " (записи 2–" + std::to_string(layout_.questionRecords + 1) + ")";
    out_ += "\n";
    const std::int64_t results = layout_.resultRecords;
    out_ += "Результатов: " + std::to_string(results);
    if (results > 0)
        out_ += " (записи " + std::to_string(layout_.firstResult) + "–"
                + std::to_string(layout_.firstResult + results - 1) + ")";
    out_ += "\n";
    // The count in a damaged header cannot be relied on, so nothing is concluded from it. An empty
    // file already has its own warning above.
    if (!header || header->damaged())
        return;
    // The bound matters for the results too: with a count of 0 or less one question is still
    // asked, so record 2 is never taken for a result.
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

void Checker::questions()
{
    for (std::int64_t k = 1; k <= layout_.questionRecords; ++k) {
        const std::int64_t number = mentrix::TestLayout::questionRecord(static_cast<int>(k));
        // Sends out the previous question's part, so the buffer holds about one question at a
        // time, however many there are.
        flush();
        const ImageRecord entry = *record(number);
        const mentrix::TstRecord &r = entry.record;
        const std::string name = "вопрос " + std::to_string(k);
        out_ += "\nВопрос " + std::to_string(k) + " (запись " + std::to_string(number) + "): ";
        // The error itself was logged by damage(); the fields are not examined, as remarks on them
        // would be about unreliable data.
        if (entry.damaged()) {
            out_ += "запись повреждена\n";
            continue;
        }
        out_ += quoted(r.text) + "\n";
        const int visible = mentrix::visibleAnswers(r.count);
        // The list goes on to the last hidden answer that holds a text or a score. With Count = 2
        // and only answer 4 filled in, answers 3 and 4 are both listed and marked as not shown.
        int shown = visible;
        for (int a = visible + 1; a <= 4; ++a) {
            if (!r.answer(a).empty() || r.score(a) != 0)
                shown = a;
        }
        for (int a = 1; a <= shown; ++a) {
            std::string score = std::to_string(r.score(a));
            // Scores are right-aligned to six characters, the width of "-32768"; 5 gets five
            // spaces in front.
            out_ += std::string(score.size() < 6 ? 6 - score.size() : 0, ' ') + score + "  " + quoted(r.answer(a))
                    + (a > visible ? "  (не показывается)" : "") + "\n";
        }
        nulBytes(number, r, name, true);

        if (r.count < 2 || r.count > 4)
            warn(number, At::Block,
                 name + ": число ответов Count = " + std::to_string(r.count) + " вне пределов 2–4, плеер покажет "
                     + std::to_string(visible));
        if (r.text.empty()) {
            warn(number, At::Text, name + ": нет текста вопроса");
        } else {
            const std::size_t size = characterCount(r.text);
            // Each line the text breaks itself takes at least one line of the label.
            std::size_t lines = 0;
            std::size_t begin = 0;
            for (;;) {
                // When no line break is left, find returns npos and min turns it into the end of
                // the text, which ends the loop below.
                const std::size_t end = std::min(r.text.find('\n', begin), r.text.size());
                const std::size_t length = characterCount(std::string_view(r.text).substr(begin, end - begin));
                // Rounded up: one character more than kQuestionLineFits takes a second line. An
                // empty line gives 0 by the division but still counts as one.
                lines += std::max<std::size_t>(1, (length + kQuestionLineFits - 1) / kQuestionLineFits);
                if (end == r.text.size())
                    break;
                // A line break at the very end leaves an empty last line that is counted too, so
                // "а\n" makes two lines.
                begin = end + 1;
            }
            if (size > kQuestionFits)
                warn(number, At::Text,
                     name + ": текст длиннее " + std::to_string(kQuestionFits) + " знаков (" + std::to_string(size)
                         + ") и в окне вопроса, скорее всего, не уместится");
            else if (lines > kQuestionLinesFit)
                warn(number, At::Text,
                     name + ": с переводами строк текст займёт около "
                         + counted(static_cast<long long>(lines), "строки", "строк", "строк")
                         + ", а в окне вопроса помещаются две");
        }
        for (int a = 1; a <= 4; ++a) {
            const At at = static_cast<At>(static_cast<int>(At::Answer1) + a - 1);
            const std::string answer = name + ", ответ " + std::to_string(a);
            const std::string &text = r.answer(a);
            if (a > visible) {
                // The same condition as for "shown" above, so each hidden answer that is warned
                // about also appears in the list. Hidden answers that are empty and score 0 pass
                // silently.
                if (!text.empty() || r.score(a) != 0)
                    warn(number, at,
                         answer + ": задан, но плеер его не покажет, потому что Count = " + std::to_string(r.count));
                continue;
            }
            // At most one of these three remarks is made per answer; the length is measured only
            // for a text without line breaks.
            if (text.empty())
                warn(number, at, answer + ": пустой");
            else if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos)
                warn(number, at, answer + ": в тексте перевод строки, а кнопка ответа показывает одну строку");
            else if (characterCount(text) > kAnswerFits)
                warn(number, at,
                     answer + ": текст длиннее " + std::to_string(kAnswerFits) + " знаков ("
                         + std::to_string(characterCount(text)) + ") и на кнопке, скорее всего, не уместится");
        }
    }
}

void Checker::results()
{
    if (layout_.resultRecords == 0)
        return;
    out_ += "\nРезультаты:\n";
    // Everything from the first result record to the end of the file counts as a result.
    for (std::int64_t number = layout_.firstResult; number <= image_.count(); ++number) {
        flush();
        const ImageRecord entry = *record(number);
        const mentrix::TstRecord &r = entry.record;
        const std::string name = "результат " + std::to_string(resultNumber(number));
        out_ += "  " + std::to_string(resultNumber(number)) + " (запись " + std::to_string(number) + "): ";
        if (entry.damaged()) {
            out_ += "запись повреждена\n";
            continue;
        }
        out_ += range(r.scores[0], r.scores[1]) + ": " + quoted(mentrix::resultText(r)) + "\n";
        // Score1 belongs to the range and Score2 does not, so equal scores already make it empty:
        // 5 and 6 take just the total 5, 5 and 5 take none.
        if (r.scores[1] <= r.scores[0])
            warn(number, At::Block,
                 name + ": пустой диапазон (Score1 = " + std::to_string(r.scores[0]) + ", Score2 = " + std::to_string(r.scores[1])
                     + "), этот результат никогда не будет показан");
        // Only the four answer fields are looked at here; r.text alone does not count as the text
        // of a result.
        if (r.answers[0].empty() && r.answers[1].empty() && r.answers[2].empty() && r.answers[3].empty())
            warn(number, At::Text, name + ": нет текста");
        nulBytes(number, r, name, false);
    }
}

void Checker::totals()
{
    // The scores and ranges of a damaged record are unreliable, and one wrong score would shift
    // every total after it.
    if (damaged_) {
        out_ += "\nСуммы не проверены: файл повреждён.\n";
        return;
    }
    const std::unique_ptr<Reach> reach = reference::reachOfTest(image_);
    reportReach(*reach);
    if (layout_.resultRecords == 0)
        return;
    std::vector<std::int64_t> firstFrom;
    // Has to come before uncovered(), which needs both the returned set and firstFrom. The place
    // of overlaps() between them only decides the order of the messages.
    const std::unique_ptr<TotalSet> covered = neverShown(reach->possible, firstFrom);
    overlaps();
    uncovered(*covered, *reach, firstFrom);
}

void Checker::reportReach(const Reach &reach)
{
    const Span answeredSpan = spanOf(reach.answered);
    const Span possibleSpan = spanOf(reach.possible);
    out_ += "\nСуммы, которые можно набрать ответами: " + between(answeredSpan.lowest, answeredSpan.highest) + "\n";
    // The second line appears only if skipping questions adds totals. The sets are compared, not
    // their ends, so both lines can show the same span.
    if (reach.possible != reach.answered)
        out_ += "С вопросами, оставленными без ответа: " + between(possibleSpan.lowest, possibleSpan.highest) + "\n";
    if (reach.saturates)
        say(Severity::Warning, 0, At::Block,
            "сумма баллов может выйти за пределы от -32768 до 32767; плеер остановит её на границе");
}

// Does not check the number, unlike record(); callers go from the first result to the last record
// of the image.
std::optional<Checker::ResultRange> Checker::rangeOf(std::int64_t number) const
{
    const mentrix::RecordRange range = mentrix::RecordRange::of(image_.at(number).record);
    if (range.empty())
        return std::nullopt;
    return ResultRange{range, number};
}

std::unique_ptr<TotalSet> Checker::neverShown(const TotalSet &possible, std::vector<std::int64_t> &firstFrom)
{
    // A result is shown for the totals in its range that no result after it in the file
    // takes: the last one that applies wins. The file is gone through from its end; the
    // warnings found last are the first in the file, and only as many as will be shown are
    // kept, the rest counted.
    auto later = std::make_unique<TotalSet>();
    // 0 means that no range begins at that total; record numbers start at 1, so the two cannot be
    // mixed up.
    firstFrom.assign(kTotals, 0);
    const std::size_t room = log_.room();
    std::deque<std::pair<std::int64_t, std::string>> neverShown;
    std::int64_t notKept = 0;
    for (std::int64_t number = image_.count(); number >= layout_.firstResult; --number) {
        const std::optional<ResultRange> result = rangeOf(number);
        if (!result)
            continue;
        // Going backwards, the one written last is the first in the file.
        firstFrom[slot(result->lowest)] = number;
        const TotalSet covered = rangeSet(result->lowest, result->bound);
        const bool none = (covered & possible).none();
        // With possible totals {0, 2, 4} and results taking 0–4, 0–2 and 3–5 in file order, the
        // last takes 4 and the middle one 0 and 2, so nothing is left for the first. A result's
        // own range joins "later" only after this test; otherwise every result would seem hidden
        // by itself.
        if (none || (covered & possible & ~*later).none()) {
            const std::string name = "результат " + std::to_string(resultNumber(number)) + " ("
                                     + range(result->lowest, result->bound) + ")";
            neverShown.emplace_front(number, none ? name + " никогда не будет показан: ни одну из этих сумм набрать нельзя"
                                                  : name + " никогда не будет показан: все его суммы, которые можно набрать, "
                                                           "достаются результатам, стоящим дальше");
            // The back of the queue is the one furthest down the file, so the first ones in the
            // file stay. With no room at all, each message is dropped at once and just counted.
            if (neverShown.size() > room) {
                neverShown.pop_back();
                ++notKept;
            }
        }
        *later |= covered;
    }
    for (auto &[number, message] : neverShown)
        warn(number, At::Block, std::move(message));
    // The dropped warnings still go into the log's count, though their texts are gone.
    log_.count(Severity::Warning, notKept);
    // By now every result has been added, so the set covers all totals that some result takes.
    return later;
}

void Checker::overlaps()
{
    // Overlapping ranges, found in one sweep over the ranges ordered by their lowest total
    // (of equal ones, the first in the file first), until kOverlapsShown are found. The
    // ranges come in batches of the first ones in that order, each batch from one pass over
    // the file, so that a file of any size needs the memory of one batch.
    //
    // Of the ranges with one lowest total only the first kSameLowest can take part: they
    // all hold that total, so that many make more pairs than are shown.
    constexpr std::size_t kSameLowest = [] {
        // Finds the smallest k whose pairs outnumber those shown. If kOverlapsShown were 10, five
        // ranges would give exactly 10 pairs, so k would be 6 with 15.
        std::size_t k = 2;
        while (k * (k - 1) / 2 <= kOverlapsShown)
            ++k;
        return k;
    }();
    // Must be larger than kSameLowest. A full batch then spans at least two lowest totals, so
    // something remains after its last group is dropped and "from" moves on; otherwise the loop
    // could repeat the same batch forever.
    constexpr std::size_t kBatch = 4096;
    const auto bySweep = [](const ResultRange &a, const ResultRange &b) {
        return std::make_pair(a.lowest, a.record) < std::make_pair(b.lowest, b.record);
    };
    // Ranges that have begun and may still reach the next one. Kept outside the loop, so that a
    // range from one batch is also compared with those of later batches.
    std::vector<ResultRange> open;
    std::vector<std::pair<ResultRange, ResultRange>> overlaps;
    bool more = false;
    bool swept = false;
    int from = kLowestTotal;  // the least lowest total not yet swept
    // One counter per lowest total. Each stops at kSameLowest, which therefore has to fit in a
    // byte.
    std::vector<std::uint8_t> sameLowest(kTotals);
    while (!more && !swept) {
        // A heap of the first kBatch ranges in sweep order from lowest total "from" on.
        std::vector<ResultRange> batch;
        // Every pass reads the file from its first result again and must count anew, or the group
        // put off from the last batch would be skipped.
        std::fill(sameLowest.begin(), sameLowest.end(), std::uint8_t{0});
        for (std::int64_t number = layout_.firstResult; number <= image_.count(); ++number) {
            const std::optional<ResultRange> result = rangeOf(number);
            if (!result || result->lowest < from || sameLowest[slot(result->lowest)] == kSameLowest)
                continue;
            ++sameLowest[slot(result->lowest)];
            batch.push_back(*result);
            std::push_heap(batch.begin(), batch.end(), bySweep);
            // The top of the heap is the range that comes last in sweep order, so popping it keeps
            // the first kBatch of those seen so far.
            if (batch.size() > kBatch) {
                std::pop_heap(batch.begin(), batch.end(), bySweep);
                batch.pop_back();
            }
        }
        std::sort_heap(batch.begin(), batch.end(), bySweep);
        // A full batch may hold only some of the ranges with its greatest lowest total; they
        // are swept with the next batch.
        swept = batch.size() < kBatch;
        if (!swept) {
            from = batch.back().lowest;
            while (!batch.empty() && batch.back().lowest == from)
                batch.pop_back();
        }
        const std::vector<ResultRange> sorted = std::move(batch);
        for (const ResultRange &e : sorted) {
            // The bound is outside the range, so 0–4 with bound 5 does not meet a range that
            // starts at 5. Every range that stays open begins no later than e and ends after e
            // begins, so each of them overlaps e and no further test is needed.
            open.erase(std::remove_if(open.begin(), open.end(), [&](const ResultRange &o) { return o.bound <= e.lowest; }), open.end());
            for (const ResultRange &o : open) {
                // Set only when one more pair turns up than may be shown, so exactly
                // kOverlapsShown pairs bring no remark about others.
                if (overlaps.size() == kOverlapsShown) {
                    more = true;
                    break;
                }
                // The range later in the file goes second, because that is the result the player
                // shows and the one the warning is attached to.
                overlaps.push_back(o.record < e.record ? std::make_pair(o, e) : std::make_pair(e, o));
            }
            if (more)
                break;
            open.push_back(e);
        }
    }
    // The sweep finds pairs by total; the messages are to follow the file, ordered by the later
    // result and then by the earlier one.
    std::sort(overlaps.begin(), overlaps.end(), [](const auto &a, const auto &b) {
        return std::make_pair(a.second.record, a.first.record) < std::make_pair(b.second.record, b.first.record);
    });
    for (const auto &[first, second] : overlaps) {
        // For 0–9 and 5–14 (bounds 10 and 15) the shared part runs from 5 to min(10, 15) - 1 = 9.
        const Sums shared(std::max(first.lowest, second.lowest), std::min(first.bound, second.bound) - 1);
        warn(second.record, At::Block,
             "результаты " + std::to_string(resultNumber(first.record)) + " и " + std::to_string(resultNumber(second.record))
                 + " пересекаются: " + shared.subject() + " " + shared.verb("подходит", "подходят")
                 + " обоим, и плеер покажет результат " + std::to_string(resultNumber(second.record))
                 + ", стоящий дальше");
    }
    if (more)
        warn(0, At::Block, "есть и другие пересечения результатов; показаны первые " + std::to_string(kOverlapsShown));
}

void Checker::uncovered(const TotalSet &covered, const Reach &reach, const std::vector<std::int64_t> &firstFrom)
{
    // firstFrom names the result whose range begins right after a gap.
    const TotalSet &answered = reach.answered;
    const TotalSet &possible = reach.possible;
    // The totals no result takes, stretch by stretch.
    const Span coveredSpan = spanOf(covered);
    std::size_t slot = 0;
    while (slot < kTotals) {
        if (covered[slot]) {
            ++slot;
            continue;
        }
        // first and last enclose the whole stretch without a result, both included; the loop then
        // goes on at a covered slot or at the end.
        const std::size_t first = slot;
        while (slot < kTotals && !covered[slot])
            ++slot;
        const std::size_t last = slot - 1;
        const Span byAnswers = spanOf(answered, first, last);
        // Totals reachable by answering everything are taken out, as the first warning has them.
        // In a gap with answered {3} and possible {0, 3}, the first names 3 and the second 0.
        const Span byAll = spanOf(possible & ~answered, first, last);
        if (byAnswers.any) {
            const Sums sums(byAnswers.lowest, byAnswers.highest);
            warn(0, At::Block,
                 sums.object() + " можно набрать ответами, но ни один результат к " + sums.them()
                     + " не подходит, и плеер не покажет результата");
        }
        if (byAll.any) {
            const Sums sums(byAll.lowest, byAll.highest);
            warn(0, At::Block,
                 "если оставить вопросы без ответа (нажать «Далее», ничего не выбрав), можно набрать " + sums.object()
                     + ", а к " + sums.them() + " не подходит ни один результат");
        }
        // Only a gap with covered totals on both sides qualifies; the stretches below the first
        // range and above the last are ordinary. If every result is empty, nothing is covered and
        // no gap is inside.
        const bool inside = coveredSpan.any && totalAt(first) > coveredSpan.lowest && totalAt(last) < coveredSpan.highest;
        if (inside && !spanOf(possible, first, last).any) {
            // Name the result whose range begins right after the gap.
            const std::int64_t next = last + 1 < kTotals ? firstFrom[last + 1] : 0;
            const Sums gap(totalAt(first), totalAt(last));
            warn(next, At::Block,
                 std::string("между диапазонами результатов ") + gap.verb("пропущена ", "пропущены ") + gap.subject()
                     + "; набрать " + gap.verb("её", "их") + " нельзя, но, может быть, границы заданы с ошибкой");
        }
    }
}

void Checker::run()
{
    damage();
    heading();
    questions();
    results();
    totals();
    out_ += "\n";
    if (log_.empty())
        out_ += "Замечаний нет.\n";
    else
        out_ += "Ошибок: " + std::to_string(log_.errors()) + ", предупреждений: " + std::to_string(log_.warnings()) + ".\n";
    // The closing line was added after the last flush in the loops and would be lost without this
    // one.
    flush();
}

}  // namespace

void checkTest(const TestImage &image, const std::vector<RecordPlaces> *places, std::ostream &report, DiagnosticLog &log)
{
    Checker(image, places, report, log).run();
}

// Runs the same check with the report gathered in a string and the diagnostics copied out of the
// log, kept in the order they were found.
CheckOutcome checkTest(const TestImage &image, const std::vector<RecordPlaces> *places)
{
    CheckOutcome outcome;
    std::ostringstream report;
    DiagnosticLog log(DiagnosticLog::Order::Found, kEveryDiagnostic);
    reference::checkTest(image, places, report, log);
    outcome.report = report.str();
    outcome.diagnostics = log.kept();
    return outcome;
}


// Decodes the record and encodes it again: if the bytes differ, the original holds something that
// the decoded fields do not carry. A damaged record gives false, as there is no reliable record to
// encode.
bool freeBytesUsed(std::string_view bytes)
{
    // Zeroed first, so a record cut short is compared as if its missing bytes were zeros; bytes
    // beyond kRecordSize are ignored.
    mentrix::RecordBytes raw{};
    std::memcpy(raw.data(), bytes.data(), std::min(bytes.size(), mentrix::kRecordSize));
    const mentrix::DecodedRecord decoded = mentrix::decodeRecord(raw);
    if (decoded.damage)
        return false;
    const mentrix::EncodedRecord again = mentrix::encodeRecord(decoded.record);
    // A decoded record that cannot be encoded again also counts as true, and its bytes are then
    // not compared.
    return again.problem != mentrix::EncodeProblem::None || again.bytes != raw;
}

}  // namespace tsttool::reference
