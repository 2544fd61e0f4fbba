// The source reader's parts shared by its two files: a block of lines being read (the
// heading, a question or a result) and the parser that turns lines into records.
// SourceParser.cpp holds the values, numbers and blocks, Source.cpp the lines and the
// reading of a whole source.
#pragma once

#include "authoring/Source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsttool::sourceparser {

using mentrix::RecordField;

// The slot of a field in the block's per-field arrays: its place in the record.
constexpr std::size_t slot(RecordField field) { return static_cast<std::size_t>(field); }

// A character as a message names it: quoted when it shows as itself, with its code point.
std::string characterName(char32_t c);
// An ASCII name in lower case.
std::string folded(std::string_view ascii);

struct Block {
    enum Kind { Header, Question, Result } kind = Header;
    RecordPlaces places;
    std::string text;  // Windows-1251 here and below
    std::array<std::string, 4> answers{};
    std::array<std::int16_t, 4> scores{};
    int answerLines = 0;
    bool hasRange = false;
    std::int16_t lowest = 0;
    std::int16_t bound = 0;
    std::vector<std::string> resultLines;
    bool textOpen = false;  // a result's text goes on on the next line
    std::int64_t errorsBefore = 0;  // errors reported before the block began
    // Fields set with "@Name:", and the line of each.
    std::array<int, mentrix::kFieldCount> fieldLine{};
    std::array<std::optional<std::string>, mentrix::kFieldCount> fieldTexts;
    std::array<std::optional<std::int16_t>, mentrix::kFieldCount> fieldNumbers;

    std::optional<std::string> &fieldText(RecordField field) { return fieldTexts[slot(field)]; }
    std::optional<std::int16_t> &fieldNumber(RecordField field) { return fieldNumbers[slot(field)]; }
};

class Parser {
public:
    // sink: records go to it as they are read, and only the header stays in out (see
    // parseSourceFile).
    explicit Parser(ParsedSource &out, const RecordSink *sink = nullptr) : out_(out), sink_(sink) {}

    void line(int number, std::u32string_view line);
    void finish(int lines);

private:
    void error(int line, std::size_t index, std::string message)
    {
        Diagnostic d;
        d.severity = Severity::Error;
        d.place.line = line;
        d.place.column = static_cast<int>(index) + 1;
        d.message = std::move(message);
        out_.errors.add(std::move(d));
    }

    // The text between from and to: blanks around it dropped, escapes replaced, converted
    // to Windows-1251. Nothing when it holds an error, which is then reported.
    std::optional<std::string> value(int line, std::u32string_view text, std::size_t from, std::size_t to);
    // A signed 16-bit number at pos; pos moves past it.
    std::optional<std::int16_t> number(int line, std::u32string_view text, std::size_t &pos, const char *what);
    // Expects a blank and skips all blanks; reports when there is none.
    bool blanks(int line, std::u32string_view text, std::size_t &pos, const char *next);

    // The line before the heading that is neither blank nor a comment: reported once, then
    // read as though a heading had come first, so that its other mistakes show as well.
    bool ensureHeader(int line, std::size_t index);
    void finishBlock();
    // The record a block makes: its texts (Text, Answer1..answers[3], in Windows-1251) and numbers.
    using RecordTexts = std::array<std::string, 1 + mentrix::kAnswerSlots>;
    void fillHeader(Block &b, RecordTexts &texts, mentrix::TstRecord &record);
    void fillQuestion(Block &b, RecordTexts &texts, mentrix::TstRecord &record);
    void fillResult(Block &b, RecordTexts &texts, mentrix::TstRecord &record);
    // The field a "@Name:" line names, or nothing when it cannot be set there (reported).
    std::optional<RecordField> settableField(Block &b, int line, std::u32string_view text, std::size_t index, std::size_t &pos);
    void begin(Block::Kind kind, int line, std::size_t index);

    // The text after the keyword's colon becomes the block's text.
    void takeText(int line, std::u32string_view text, std::size_t index);
    void onHeading(int line, std::u32string_view text, std::size_t index);
    void onQuestion(int line, std::u32string_view text, std::size_t index);
    void onResult(int line, std::u32string_view text, std::size_t index);
    void onField(int line, std::u32string_view text, std::size_t index);
    void onAnswer(int line, std::u32string_view text, std::size_t index);
    void onOther(int line, std::u32string_view text, std::size_t index, LineKind kind);

    ParsedSource &out_;
    const RecordSink *sink_;
    std::size_t streamed_ = 0;  // records given to sink_
    std::size_t recordCount() const { return sink_ ? streamed_ : out_.records.size(); }
    // Where the header's record stands in out_.
    std::size_t headerSlot() const { return sink_ ? 0 : static_cast<std::size_t>(headerIndex_); }
    std::optional<Block> block_;
    int headingLine_ = 0;
    bool implicitHeader_ = false;
    int questions_ = 0;
    int firstResultLine_ = 0;
    std::optional<std::int16_t> headerCount_;
    int headerIndex_ = -1;
};

}  // namespace tsttool::sourceparser
