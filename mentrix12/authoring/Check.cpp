#include "authoring/Check.h"

#include "authoring/Text.h"
#include "authoring/Totals.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <sstream>

namespace tsttool {

namespace {

// Texts as the player shows them, but with control characters escaped.
std::string quoted(const std::string &utf8) { return "«" + escapeUtf8(utf8, false) + "»"; }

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
    const char *verb(const char *singular, const char *plural) const { return one ? singular : plural; }
    const char *them() const { return one ? "ней" : "ним"; }
    bool one;
    std::string span;
};

std::string range(int lowest, int bound)
{
    if (bound <= lowest)
        return "пустой диапазон";
    return bound - 1 == lowest ? "сумма " + std::to_string(lowest)
                               : "от " + std::to_string(lowest) + " до " + std::to_string(bound - 1);
}

struct Span {
    int lowest = 0;
    int highest = 0;
    bool any = false;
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
    return span;
}

class Checker {
public:
    Checker(const TestImage &image, const std::vector<RecordPlaces> *places, std::ostream &report, DiagnosticLog &log,
            const CheckOptions &options)
        : image_(image), places_(places), layout_(layoutOf(image)), report_(report), log_(log), givenReach_(options.reach),
          looked_(options.looked), writing_(options.report)
    {
    }

    void run();

private:
    enum class At { Block, Text, Answer1, Answer2, Answer3, Answer4 };

    void say(Severity severity, std::int64_t record, At at, std::string message)
    {
        Diagnostic d;
        d.severity = severity;
        const auto index = static_cast<std::size_t>(record - 1);
        if (places_ && record >= 1 && index < places_->size()) {
            const RecordPlaces &p = (*places_)[index];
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
            if (answers)
                warn(record, static_cast<At>(static_cast<int>(At::Answer1) + a - 1), name + ", ответ " + std::to_string(a) + what);
            else
                warn(record, At::Text, name + what);
            if (!answers)
                break;
        }
    }

    std::optional<ImageRecord> record(std::int64_t number) const
    {
        if (number < 1 || number > image_.count())
            return std::nullopt;
        return image_.at(number);
    }
    // What is written of the report so far goes out once there is a block of it (always, at
    // the end), so that the report of a long file is never held whole.
    void flush(bool always = false)
    {
        constexpr std::size_t kBlock = 64 * 1024;
        if (!always && out_.size() < kBlock)
            return;
        report_ << out_;
        out_.clear();
    }
    int resultNumber(std::int64_t record) const { return static_cast<int>(record - layout_.firstResult + 1); }

    void damage();
    void heading();
    void questions();
    // One question: what the report lists of it, and the checks of its text and answers.
    void questionText(std::int64_t number, const std::string &name, const std::string &text);
    void answers(std::int64_t number, const std::string &name, const mentrix::TstRecord &r);
    void results();
    // Their lines of the report (with its text in the file's bytes, for a result).
    void reportQuestion(std::int64_t k, std::int64_t number, const ImageRecord &entry);
    void reportResult(std::int64_t number, const ImageRecord &entry);
    // The totals: which the questions reach, which results they show, where results overlap
    // and which totals no result takes.
    struct ResultRange : mentrix::RecordRange {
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
    // Keeps a result's range for the sweep of overlaps() when it can take part.
    void takeForSweep(const mentrix::TstRecord &result, std::int64_t number);
    void reportOverlaps(std::vector<std::pair<ResultRange, ResultRange>> &overlaps, bool more);
    void uncovered(const TotalSet &covered, const Reach &reach, const std::vector<std::int64_t> &firstFrom);

    const TestImage &image_;
    const std::vector<RecordPlaces> *places_;
    mentrix::TestLayout layout_;
    std::ostream &report_;
    DiagnosticLog &log_;
    const Reach *givenReach_;
    const std::vector<bool> *looked_;
    bool writing_;  // the records' lines of the report are written
    bool looked(std::int64_t number) const
    {
        const auto index = static_cast<std::size_t>(number - 1);
        return !looked_ || (index < looked_->size() && (*looked_)[index]);
    }
    std::string out_;  // the report not yet written
    bool damaged_ = false;
    std::vector<ResultRange> sweepRanges_;  // for overlaps(), gathered by results()
    std::vector<std::uint8_t> sameLowest_;  // of those, how many begin at each total
};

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

void Checker::heading()
{
    const std::optional<ImageRecord> header = record(1);
    const mentrix::TstRecord empty;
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
    if (!header || header->damaged())
        return;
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
    int shown = visible;
    for (int a = visible + 1; a <= 4; ++a) {
        if (!r.answer(a).empty() || r.score(a) != 0)
            shown = a;
    }
    for (int a = 1; a <= shown; ++a) {
        std::string score = std::to_string(r.score(a));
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
        const ImageRecord entry = *record(number);
        const mentrix::TstRecord &r = entry.record;
        const std::string name = "вопрос " + std::to_string(k);
        if (writing_)
            reportQuestion(k, number, entry);
        if (entry.damaged())
            continue;
        nulBytes(number, r, name, true);
        const int visible = mentrix::visibleAnswers(r.count);

        if (r.count < 2 || r.count > 4)
            warn(number, At::Block,
                 name + ": число ответов Count = " + std::to_string(r.count) + " вне пределов 2–4, плеер покажет "
                     + std::to_string(mentrix::visibleAnswers(r.count)));
        questionText(number, name, r.text);
        answers(number, name, r);
    }
}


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
        lines += std::max<std::size_t>(1, (length + kQuestionLineFits - 1) / kQuestionLineFits);
        if (end == text.size())
            break;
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
        const At at = static_cast<At>(static_cast<int>(At::Answer1) + a - 1);
        const std::string answer = name + ", ответ " + std::to_string(a);
        const std::string &text = r.answer(a);
        if (a > visible) {
            if (!text.empty() || r.score(a) != 0)
                warn(number, at, answer + ": задан, но плеер его не покажет, потому что Count = " + std::to_string(r.count));
            continue;
        }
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

void Checker::takeForSweep(const mentrix::TstRecord &result, std::int64_t number)
{
    // Of the ranges with one lowest total only the first kSameLowest can take part in the
    // sweep for overlaps: they all hold that total, so that many make more pairs than are
    // shown. So the sweep needs at most kSameLowest ranges for each total, whatever the size
    // of the file.
    constexpr std::size_t kSameLowest = [] {
        std::size_t k = 2;
        while (k * (k - 1) / 2 <= kOverlapsShown)
            ++k;
        return k;
    }();
    const mentrix::RecordRange range = mentrix::RecordRange::of(result);
    if (range.empty())
        return;
    if (sameLowest_.empty())
        sameLowest_.assign(kTotals, 0);
    std::uint8_t &same = sameLowest_[slot(range.lowest)];
    if (same == kSameLowest)
        return;
    ++same;
    sweepRanges_.push_back({range, number});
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
        takeForSweep(r, number);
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
    if (damaged_) {
        out_ += "\nСуммы не проверены: файл повреждён.\n";
        return;
    }
    std::unique_ptr<Reach> own;
    if (!givenReach_)
        own = reachOfTest(image_);
    const Reach *reach = givenReach_ ? givenReach_ : own.get();
    reportReach(*reach);
    if (layout_.resultRecords == 0)
        return;
    std::vector<std::int64_t> firstFrom;
    const std::unique_ptr<TotalSet> covered = neverShown(reach->possible, firstFrom);
    overlaps();
    uncovered(*covered, *reach, firstFrom);
}

void Checker::reportReach(const Reach &reach)
{
    const Span answeredSpan = spanOf(reach.answered);
    const Span possibleSpan = spanOf(reach.possible);
    out_ += "\nСуммы, которые можно набрать ответами: " + between(answeredSpan.lowest, answeredSpan.highest) + "\n";
    if (reach.possible != reach.answered)
        out_ += "С вопросами, оставленными без ответа: " + between(possibleSpan.lowest, possibleSpan.highest) + "\n";
    if (reach.saturates)
        say(Severity::Warning, 0, At::Block,
            "сумма баллов может выйти за пределы от -32768 до 32767; плеер остановит её на границе");
}

std::optional<Checker::ResultRange> Checker::rangeOf(std::int64_t number) const
{
    const std::optional<mentrix::RecordRange> range = image_.rangeAt(number);
    if (!range || range->empty())
        return std::nullopt;
    return ResultRange{*range, number};
}

// The totals the results after the one at hand take, as disjoint stretches, each from its
// lowest total up to, not including, its bound; and the totals of a set in order, so that
// whether a stretch holds one of them is a binary search.
class Coverage {
public:
    explicit Coverage(const TotalSet &possible)
    {
        for (std::size_t s = possible._Find_first(); s < kTotals; s = possible._Find_next(s))
            possible_.push_back(static_cast<std::int32_t>(s));
    }
    bool anyPossible(int lowest, int bound) const
    {
        if (lowest >= bound)
            return false;
        const auto first = std::lower_bound(possible_.begin(), possible_.end(), static_cast<std::int32_t>(slot(lowest)));
        return first != possible_.end() && *first < static_cast<std::int32_t>(slot(bound));
    }
    // Whether some total of the set in lowest..bound - 1 is not yet taken; then takes them all.
    bool takeFresh(int lowest, int bound);
    TotalSet taken() const;

private:
    std::vector<std::int32_t> possible_;  // slots, ascending
    std::map<int, int> stretches_;        // lowest -> bound
};

bool Coverage::takeFresh(int lowest, int bound)
{
    auto it = stretches_.upper_bound(lowest);
    if (it != stretches_.begin() && std::prev(it)->second >= lowest)
        --it;
    bool fresh = false;
    int from = lowest;  // the totals below it are looked at
    int newLowest = lowest;
    int newBound = bound;
    while (it != stretches_.end() && it->first <= bound) {
        fresh = fresh || anyPossible(from, std::min(it->first, bound));
        from = std::max(from, it->second);
        newLowest = std::min(newLowest, it->first);
        newBound = std::max(newBound, it->second);
        it = stretches_.erase(it);
    }
    fresh = fresh || anyPossible(from, bound);
    stretches_.emplace(newLowest, newBound);
    return fresh;
}

TotalSet Coverage::taken() const
{
    TotalSet set;
    for (const auto &[lowest, bound] : stretches_) {
        if (bound - lowest >= 64) {
            set |= rangeSet(lowest, bound);
            continue;
        }
        for (int total = lowest; total < bound; ++total)
            set.set(slot(total));
    }
    return set;
}

std::unique_ptr<TotalSet> Checker::neverShown(const TotalSet &possible, std::vector<std::int64_t> &firstFrom)
{
    // A result is shown for the totals in its range that no result after it in the file
    // takes: the last one that applies wins. The file is gone through from its end; the
    // warnings found last are the first in the file, and only as many as will be shown are
    // kept, the rest counted.
    Coverage later(possible);
    firstFrom.assign(kTotals, 0);
    const std::size_t room = log_.room();
    struct Hidden {
        ResultRange result;
        bool none;  // no total of its range can be reached at all
    };
    std::deque<Hidden> neverShown;
    std::int64_t notKept = 0;
    for (std::int64_t number = image_.count(); number >= layout_.firstResult; --number) {
        const std::optional<ResultRange> result = rangeOf(number);
        if (!result)
            continue;
        // Going backwards, the one written last is the first in the file.
        firstFrom[slot(result->lowest)] = number;
        const bool none = !later.anyPossible(result->lowest, result->bound);
        if (!later.takeFresh(result->lowest, result->bound)) {
            neverShown.push_front({*result, none});
            if (neverShown.size() > room) {
                neverShown.pop_back();
                ++notKept;
            }
        }
    }
    for (const Hidden &hidden : neverShown) {
        const ResultRange &r = hidden.result;
        const std::string name = "результат " + std::to_string(resultNumber(r.record)) + " (" + range(r.lowest, r.bound) + ")";
        warn(r.record, At::Block,
             hidden.none ? name + " никогда не будет показан: ни одну из этих сумм набрать нельзя"
                         : name + " никогда не будет показан: все его суммы, которые можно набрать, "
                                  "достаются результатам, стоящим дальше");
    }
    log_.count(Severity::Warning, notKept);
    return std::make_unique<TotalSet>(later.taken());
}

namespace {

// Of the ranges with one lowest total only the first kSameLowest can take part in the sweep
// for overlaps: they all hold that total, so that many make more pairs than are shown.
constexpr std::size_t kSameLowest = [] {
    std::size_t k = 2;
    while (k * (k - 1) / 2 <= kOverlapsShown)
        ++k;
    return k;
}();

}  // namespace


void Checker::overlaps()
{
    // Overlapping ranges, found in one sweep over the ranges ordered by their lowest total
    // (of equal ones, the first in the file first), until kOverlapsShown are found.
    //
    // The ranges were gathered with the results (takeForSweep).
    std::vector<ResultRange> &sorted = sweepRanges_;
    std::sort(sorted.begin(), sorted.end(), [](const ResultRange &a, const ResultRange &b) {
        return std::make_pair(a.lowest, a.record) < std::make_pair(b.lowest, b.record);
    });
    std::vector<ResultRange> open;
    std::vector<std::pair<ResultRange, ResultRange>> overlaps;
    bool more = false;
    for (const ResultRange &e : sorted) {
        open.erase(std::remove_if(open.begin(), open.end(), [&](const ResultRange &o) { return o.bound <= e.lowest; }), open.end());
        for (const ResultRange &o : open) {
            if (overlaps.size() == kOverlapsShown) {
                more = true;
                break;
            }
            overlaps.push_back(o.record < e.record ? std::make_pair(o, e) : std::make_pair(e, o));
        }
        if (more)
            break;
        open.push_back(e);
    }
    reportOverlaps(overlaps, more);
}

void Checker::reportOverlaps(std::vector<std::pair<ResultRange, ResultRange>> &overlaps, bool more)
{
    std::sort(overlaps.begin(), overlaps.end(), [](const auto &a, const auto &b) {
        return std::make_pair(a.second.record, a.first.record) < std::make_pair(b.second.record, b.first.record);
    });
    for (const auto &[first, second] : overlaps) {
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
        const std::size_t first = slot;
        while (slot < kTotals && !covered[slot])
            ++slot;
        const std::size_t last = slot - 1;
        const Span byAnswers = spanOf(answered, first, last);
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
    flush(true);
}

}  // namespace

void checkTest(const TestImage &image, const std::vector<RecordPlaces> *places, std::ostream &report, DiagnosticLog &log,
               const CheckOptions &options)
{
    Checker(image, places, report, log, options).run();
}

CheckOutcome checkTest(const TestImage &image, const std::vector<RecordPlaces> *places, const CheckOptions &options)
{
    CheckOutcome outcome;
    std::ostringstream report;
    DiagnosticLog log(DiagnosticLog::Order::Found, kEveryDiagnostic);
    checkTest(image, places, report, log, options);
    outcome.report = report.str();
    outcome.diagnostics = log.kept();
    return outcome;
}

}  // namespace tsttool
