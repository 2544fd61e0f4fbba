// The editor's view of test files: what it reads, writes and checks. Everything the editor
// needs from the test-file library, from the authoring library and from the player's question
// window passes through this one interface, so the rest of the editor deals only in the
// types declared here; the authoring library's own headers are included by EditorCore.cpp
// alone.
#pragma once

#include "editor/RecordList.h"
#include "tstfile/PlayRules.h"
#include "tstfile/TstRecord.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// One record of a test file; texts in UTF-8 (every one of them exists in Windows-1251).
using Record = mentrix::TstRecord;

inline constexpr std::size_t kRecordTextBudget = mentrix::kMaxTextBytes;  // 780
inline constexpr int kLowestScore = mentrix::kLowestTotal;    // -32768
inline constexpr int kHighestScore = mentrix::kHighestTotal;  // 32767
// A result's range is stored as its lowest total and the bound above its highest.
inline constexpr int kHighestRangeEnd = mentrix::kHighestRangeEnd;  // 32766: the file holds the bound above

// A test as the author edits it. The header keeps every field of record 1; its Count is the
// number of questions it announces. Questions and results keep every field of their records,
// including those the editor does not show (hidden answers, the fields the player never
// reads), so that what the author does not touch is written back as it was. A copy shares
// the records of its lists with the original (RecordList), so copies cost little at any size.
struct TestContent {
    Record header;
    RecordList questions;
    RecordList results;

    // The records in the file: header, questions, results.
    std::size_t recordCount() const { return 1 + questions.size() + results.size(); }
    // Calls visit(index, record) for each record in file order (0: the header) until it
    // returns false; whether it went through them all.
    template <typename Visit>
    bool forEachRecord(Visit visit) const
    {
        std::size_t i = 0;
        if (!visit(i++, header))
            return false;
        for (const RecordList *list : {&questions, &results}) {
            for (const Record &r : *list) {
                if (!visit(i++, r))
                    return false;
            }
        }
        return true;
    }

    bool operator==(const TestContent &) const = default;
};

// The records in file order: header, questions, results.
std::vector<Record> recordsOf(const TestContent &content);

// A file's name (or a whole path) as titles and messages show it: no control character or
// mark of writing direction in it can break a line or turn the text around.
QString shownFileName(const QString &path);
QString shownPath(const QString &path);
QString shownName(const QByteArray &bytes);

enum class FileKind { TestFile, Source };
// "*.tst" in any case is a test file; anything else is read as a source.
FileKind kindOfPath(const QString &path);

// --- texts ---

// A number with the Russian noun form that agrees with it: "2 результата", "5 результатов".
QString counted(long long n, const char *one, const char *few, const char *many);
// Whether Windows-1251 has the character (and so the player can show it).
bool representable(char32_t character);
// The first character of a text that Windows-1251 lacks, or 0 when there is none.
char32_t firstUnrepresentable(const QString &text);
// The bytes of a record's texts in the file; at most kRecordTextBudget fit.
std::size_t textBytes(const Record &record);
// How many answers the player shows for a Count: 2, 3 or 4.
int shownAnswers(std::int16_t count);
// A result's text as the author sees it: the stored pieces joined by single spaces, without
// the spaces that empty pieces at the end would add.
std::string resultTextOf(const Record &result);
// The result with its text stored as the player needs it (cut into four pieces).
Record withResultText(Record result, const std::string &utf8);
// The inclusive range of a result ("от A до B"), by the record's range rule.
int rangeFrom(const Record &result);
int rangeTo(const Record &result);
Record withRange(Record result, int from, int to);

// --- opening and saving ---

// The damage listed record by record; the rest is counted in one more line.
inline constexpr std::size_t kDamageListed = 20;

struct OpenedTest {
    TestContent content;
    FileKind kind = FileKind::TestFile;
    std::string bytes;  // the file as it was read
    // What the file holds that the editor cannot keep or the player refuses, record by
    // record ("запись 4 (вопрос 3): ..."). Empty for a file that saves back unchanged.
    std::vector<std::string> damage;
    bool damaged = false;  // a record the player would refuse: the file opens read-only
};

struct OpenOutcome {
    bool opened = false;
    std::string problem;  // in Russian, naming the file, when not opened
    OpenedTest test;
};
OpenOutcome openTestFile(const std::string &path);

// Whether a source holds comment lines ("# ..."), which the editor does not keep: a source
// written from the edited test has none.
bool sourceHasComments(std::string_view bytes);

// The bytes the content makes in a file of the kind; false with the reason (a record over
// its budget) when it cannot be written.
bool serialise(const TestContent &content, FileKind kind, std::string &bytes, std::string *problem);

// Writes a whole file through a temporary one and a rename; the old file stays as it was when
// anything fails. Only regular files are written (a symbolic link is followed to its file);
// a pipe, a device or a folder is refused at once. *notice (when given) tells what the author
// should know about a write that went through: the owner or the group the file could not
// keep. Replaceable, so that tests can make a write fail.
using FileWriter = std::function<bool(const std::string &path, std::string_view bytes, std::string *problem, std::string *notice)>;
FileWriter systemFileWriter();

// What tells one state of a file on disk from another: which file the name leads to, its
// size and the time it was last written. Taken before a file is read and after it is
// written, it shows whether another program has written, replaced or removed it since.
struct DiskStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970
    bool operator==(const DiskStamp &) const = default;
};
DiskStamp diskStampOf(const std::string &path);
// Whether the file exists and the user may not write it (as the shell would refuse to).
bool writeProtected(const std::string &path);

// --- checking ---

enum class NoteSeverity { Error, Warning };
enum class NotePart { Test, Header, Question, Result };
enum class NoteField { Whole, Text, Answer };

// One finding of the check, and the field it concerns.
struct Note {
    NoteSeverity severity = NoteSeverity::Warning;
    NotePart part = NotePart::Test;
    int index = 0;   // the question or result, from 0
    NoteField field = NoteField::Whole;
    int answer = 0;  // NoteField::Answer: 1 to 4
    std::string message;
};

// What each finding is about (its part, record, field and answer) and how grave it is, as one
// number each, sorted: two checks found new things where these differ.
std::vector<std::uint64_t> findingKeys(const std::vector<Note> &notes);
std::uint64_t findingKey(const Note &note);

// What `tsttool check` reports for the test saved as it stands, with each finding placed on
// its field; plus an error for every record whose texts outgrow their budget.
std::vector<Note> diagnose(const TestContent &content);

// --- the totals ---

// A stretch of totals that the same result (or none) takes.
struct TotalsPart {
    int from = 0;         // totals from .. to, both included
    int to = 0;
    int result = -1;      // the result the player shows for them, from 0; -1 for none
    int claimants = 0;    // results whose range holds them; more than 1 is an overlap
    bool reachable = false;  // some way through the test ends on them

    bool operator==(const TotalsPart &) const = default;
};

struct TotalsPicture {
    int lowest = 0;  // the lowest and the highest total the player can end with
    int highest = 0;
    bool saturates = false;  // some sum passes the 16-bit bounds and stops there
    std::vector<TotalsPart> parts;  // from lowest to highest, each stretch once

    bool operator==(const TotalsPicture &) const = default;
};

TotalsPicture pictureTotals(const TestContent &content);

// The lowest and the highest total of pictureTotals(), worked out from the records the player
// asks alone, however many results follow them.
struct TotalsSpan {
    int lowest = 0;
    int highest = 0;
};
TotalsSpan spanOfTotals(const TestContent &content);

// The same findings and totals picture, remembered between calls: the totals depend only on
// the scores, the answer counts and the ranges, so while the author types texts only the
// texts are checked again. The findings are those of diagnose(), perhaps in another order.
class IncrementalCheck {
public:
    IncrementalCheck();
    ~IncrementalCheck();
    std::vector<Note> diagnose(const TestContent &content);
    const TotalsPicture &totals(const TestContent &content);
    // Forgets what it remembered (after a check that ran out of memory half way).
    void forget();
    // How many times the totals had to be worked out afresh.
    int totalsRuns() const { return totalsRuns_; }
    // While *stop is true (it may turn true on another thread), diagnose and totals stop
    // working out the totals and throw Stopped; the next call goes on from what was kept.
    struct Stopped {};
    void setStop(const std::atomic<bool> *stop);

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
    const std::atomic<bool> *stop_ = nullptr;
    int totalsRuns_ = 0;
};

// --- the player ---

// The player's question window showing a question of a test, drawn by the player's own code.
class QuestionPreview {
public:
    QuestionPreview();
    ~QuestionPreview();
    QuestionPreview(const QuestionPreview &) = delete;
    QuestionPreview &operator=(const QuestionPreview &) = delete;

    // The window's client area and its title as the player would show them.
    QImage render(const std::string &heading, const Record &question, QString *title);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace editor
