// One 800-byte record of a test file and its ten fields.
//
// A record is ten fields written one after another from its first byte, in the order of
// kRecordFields: Text, Count, Answer1..answers[3], Score1..scores[3]. A text is a 2-byte little-endian length L and L bytes of
// Windows-1251; a number is a signed 16-bit little-endian integer. The bytes after the last
// field up to the end of the record belong to no field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace mentrix {

inline constexpr std::size_t kRecordSize = 800;
// Five texts and five numbers of 2-byte heads leave this much for the texts of one record.
inline constexpr std::size_t kMaxTextBytes = kRecordSize - 10 * 2;

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// The ten fields in the order the record holds them; every reader and writer of records
// (the codec, the source form, the dump, the editor) goes by this one list.
enum class RecordField { Text, Count, Answer1, Answer2, Answer3, Answer4, Score1, Score2, Score3, Score4 };
inline constexpr std::size_t kFieldCount = 10;
inline constexpr std::array<RecordField, kFieldCount> kRecordFields = {
    RecordField::Text,    RecordField::Count,  RecordField::Answer1, RecordField::Answer2, RecordField::Answer3,
    RecordField::Answer4, RecordField::Score1, RecordField::Score2,  RecordField::Score3,  RecordField::Score4};
// A record has four answers and four scores, answer k and score k for k from 1 to 4.
inline constexpr int kAnswerSlots = 4;
constexpr RecordField answerField(int k) { return RecordField(int(RecordField::Answer1) + k - 1); }
constexpr RecordField scoreField(int k) { return RecordField(int(RecordField::Score1) + k - 1); }

// Texts are held as UTF-8; the file holds them as Windows-1251.
struct TstRecord {
    std::string text;
    std::int16_t count = 0;
    std::array<std::string, kAnswerSlots> answers;  // answers[k - 1] is Answer k
    std::array<std::int16_t, kAnswerSlots> scores{};

    // Answer k and score k, k from 1 to 4.
    const std::string &answer(int k) const { return answers[std::size_t(k - 1)]; }
    std::int16_t score(int k) const { return scores[std::size_t(k - 1)]; }
    void setAnswer(int k, std::string text) { answers[std::size_t(k - 1)] = std::move(text); }
    void setScore(int k, std::int16_t score) { scores[std::size_t(k - 1)] = score; }

    // A text field (Text, Answer1..answers[3]) and a number field (Count, Score1..scores[3]) by its
    // place in the record.
    const std::string &textField(RecordField field) const;
    std::string &textField(RecordField field);
    std::int16_t numberField(RecordField field) const;
    void setNumberField(RecordField field, std::int16_t value);

    bool operator==(const TstRecord &) const = default;
};

// The field's name as the format calls it ("Answer2").
const char *fieldName(RecordField field);
// Text and Answer1..answers[3]; the other five are numbers.
bool isTextField(RecordField field);

// Where a record breaks its 800 bytes: the first field that does not fit, the byte at which
// it starts and the bytes it needs there (2 for a number, 2 + L for a text of length L).
struct RecordDamage {
    RecordField field = RecordField::Text;
    std::size_t offset = 0;
    std::size_t needed = 0;
};

// How the record breaks, in Russian: "длина текста поля Answer2 выходит за пределы записи
// (800 байт)" or "поле Score3 не помещается в запись (800 байт)".
std::string describeDamage(const RecordDamage &damage);

struct DecodedRecord {
    TstRecord record;                    // all empty when the record is damaged
    std::optional<RecordDamage> damage;  // set when a field runs past the record's end
    std::size_t used = 0;                // the bytes the ten fields take, when whole
};

// Decodes one record; never looks outside the 800 bytes.
DecodedRecord decodeRecord(const RecordBytes &bytes);
// The same, but the texts keep the file's Windows-1251 bytes, for a reader that shows them
// in a form of its own.
DecodedRecord decodeRecordAsCp1251(const RecordBytes &bytes);

// The totals a result record takes: from Score1 up to, not including, Score2. Sources and
// the editor write a range inclusively, "от A до B": A is Score1 and B is Score2 - 1. This is
// the one place that rule is written; the result search, the check, the dump and the editor
// all go through it.
struct RecordRange {
    std::int16_t lowest = 0;  // Score1, inclusive
    std::int16_t bound = 0;   // Score2, exclusive

    static RecordRange of(const TstRecord &result) { return {result.scores[0], result.scores[1]}; }
    // The range "от from до to", clamped to what a record can hold; a to below from makes it
    // empty, stored with its bound at its lowest total (no bound below -32768 exists).
    static RecordRange inclusive(int from, int to);
    void storeIn(TstRecord &result) const
    {
        result.scores[0] = lowest;
        result.scores[1] = bound;
    }

    // Whether a result record of this range applies to a total: lowest <= total < bound, signed.
    bool holds(int total) const { return lowest <= total && total < bound; }
    bool empty() const { return bound <= lowest; }
    // The inclusive ends, "от from() до to()"; to() < from() when the range is empty.
    int from() const { return lowest; }
    int to() const { return bound - 1; }
};
// The highest total an inclusive range can end on: the file holds the bound above it.
inline constexpr int kHighestRangeEnd = 32766;

// Walks the field layout and returns the range, or the damage when a field does not fit.
std::optional<RecordRange> readRange(const RecordBytes &bytes, RecordDamage *damage = nullptr);

// The result search over records in a row: the first damaged record (count when all are
// whole) and the last whole record before it whose range holds the total (count when none).
// Agrees with readRange on every record; the damage itself is readRange's to describe.
struct ScanResult {
    std::size_t firstDamaged;
    std::size_t lastMatch;
};
ScanResult scanRanges(const RecordBytes *records, std::size_t count, int total);

// The answers a question shows: 2 always, 3 from a Count of 3, 4 from a Count of 4.
int visibleAnswers(std::int16_t count);

// The result text: the four pieces joined by single spaces, empty pieces included.
std::string resultText(const TstRecord &record);

// Encoding a record for a writer.
enum class EncodeProblem { None, NotCp1251, TooLong };
struct EncodedRecord {
    RecordBytes bytes{};  // the record, zeros after its last field
    EncodeProblem problem = EncodeProblem::None;
    RecordField field = RecordField::Text;  // for NotCp1251: the text that cannot be encoded
    std::size_t textBytes = 0;              // for TooLong: the bytes the five texts need
    std::string message() const;            // what went wrong, in Russian; empty when none
};
EncodedRecord encodeRecord(const TstRecord &record);

}  // namespace mentrix
