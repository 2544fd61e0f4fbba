// A test file as the tool sees it: every record present, decoded, with what the player
// would not notice (a record cut short, bytes left in the free part) and what it refuses
// (a damaged record). And which records the player takes for questions and for results.
#pragma once

#include "PlayRules.h"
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

// The roles of the records, as the player goes through the file (an empty file declares no
// questions).
mentrix::TestLayout LayoutOf(const TestImage &image);

// What a record is to the player, in the words of reports and messages: "вопрос 3".
std::string DescribeRecord(const mentrix::TestLayout &layout, std::int64_t number);

}  // namespace tsttool
