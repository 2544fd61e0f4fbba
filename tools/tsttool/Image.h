// A test file as the tool sees it: every record present, decoded, with what the player
// would not notice (a record cut short, bytes left in the free part) and what it refuses
// (a damaged record). And which records the player takes for questions and for results.
#pragma once

#include "TstRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsttool {

struct ImageRecord {
    std::int64_t number = 0;                      // from 1
    mentrix::TstRecord record;                    // all empty when damaged
    std::optional<mentrix::RecordDamage> damage;  // a field runs past the 800 bytes
    std::size_t bytesPresent = mentrix::kRecordSize;  // fewer for a last record cut short
    bool freeBytesUsed = false;  // a byte after the last field is not zero

    bool Partial() const { return bytesPresent < mentrix::kRecordSize; }
    bool Damaged() const { return damage.has_value(); }
};

struct TestImage {
    std::int64_t fileSize = 0;
    std::vector<ImageRecord> records;  // records present, a cut-short last one included
};

// Decodes the bytes of a whole test file.
TestImage DecodeImage(std::string_view bytes);

// The roles of the records, as the player goes through the file. It reads the number of
// questions N from record 1 and asks questions 1 .. max(N, 1) from records 2 .. max(N, 1) + 1
// (records the file lacks read as empty ones); after the last question it searches the
// records from max(N, 1) + 2 to the last one present for the result.
struct Layout {
    int declaredQuestions = 0;        // N, the header's Count
    int askedQuestions = 1;           // max(N, 1)
    std::int64_t questionRecords = 0; // question records present in the file
    std::int64_t firstResult = 3;     // number of the first result record
    std::int64_t resultRecords = 0;   // result records present in the file
};
Layout LayoutOf(const TestImage &image);

// What a record is to the player, in the words of reports and messages: "вопрос 3".
std::string DescribeRecord(const Layout &layout, std::int64_t number);

}  // namespace tsttool
