// The source form of a test: a plain UTF-8 text that a person writes in any editor
// (docs/tst-source-format.md), read into the records of a test file.
#pragma once

#include "authoring/Diagnostic.h"
#include "authoring/Files.h"
#include "tstfile/TstRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tsttool {

// Where the parts of one record stand in the source.
struct RecordPlaces {
    Place block;                     // the line that begins the record
    Place text;                      // the heading, the question or the result text
    std::array<Place, 4> answers{};  // a question's answer lines, at the answer's text
};

struct ParsedSource {
    std::vector<mentrix::TstRecord> records;  // header, questions, results, in file order
    std::vector<RecordPlaces> places;         // one per record
    // Nothing to build when not empty. In the order of their lines; as many as errorsKept
    // kept, every one counted.
    DiagnosticLog errors{DiagnosticLog::Order::ByPlace, kEveryDiagnostic};
    // parseSourceFile: the header's index among the records given to the sink, -1 for none.
    std::int64_t headerIndex = -1;
};

// errorsKept bounds the memory the errors of a file of garbage take.
ParsedSource parseSource(std::string_view text, std::size_t errorsKept = kEveryDiagnostic);

// A source read from a file a block at a time, its records given to sink as they are read
// (index from 0, in file order) instead of kept: out then holds the errors and, in records and
// places, the header alone, with the count it has at the end. The header goes to sink before
// its count is known. False when the file cannot be read; *problem then says why. *identity,
// when given, is the file that was read.
using RecordSink = std::function<void(std::size_t index, const mentrix::TstRecord &record)>;
bool parseSourceFile(const std::string &path, ParsedSource &out, std::size_t errorsKept, const RecordSink &sink,
                     std::string *problem, FileIdentity *identity = nullptr);

// The kinds of line; a line's kind follows from its beginning alone.
enum class LineKind { Blank, Comment, Heading, Question, Result, Field, Answer, Text };
LineKind classifyLine(std::u32string_view line);

// The four pieces in which a result text (Windows-1251 bytes) is stored. The player shows
// the pieces joined by single spaces, so the text is cut at three of its spaces, those
// nearest to its quarters; the player then shows exactly the text. A text with fewer than
// three spaces is cut at each of them and the remaining pieces stay empty.
std::array<std::string, 4> splitResultText(std::string_view cp1251);

// The longest line a source may have, in bytes. A record holds at most 780 bytes of text,
// which a line writes in at most four bytes each (an escape such as \x98), with a keyword.
inline constexpr std::size_t kLongestLine = 64 * 1024;

}  // namespace tsttool
