// The check's parts shared by its two files: how its report writes texts, totals and
// ranges, and the checker that goes over a test image once. Check.cpp holds the heading,
// questions and results, CheckTotals.cpp the totals and the sweeps over the results' ranges.
#pragma once

#include "authoring/Check.h"
#include "authoring/Text.h"
#include "authoring/Totals.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tsttool::checking {


// Texts as the player shows them, but with control characters escaped.
inline std::string quoted(const std::string &utf8) { return "«" + escapeUtf8(utf8, false) + "»"; }

// "5" or "от 5 до 9".
inline std::string between(int lowest, int highest)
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

inline std::string range(int lowest, int bound)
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
inline Span spanOf(const TotalSet &set, std::size_t first = 0, std::size_t last = kTotals - 1)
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

}  // namespace tsttool::checking
