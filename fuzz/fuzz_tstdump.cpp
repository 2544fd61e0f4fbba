// Arbitrary bytes as a test file through dump and back through the source reader: the dump
// warns exactly where the source form cannot say what the file holds, and what it writes
// builds to the file as the player reads it; to the very same bytes when it says nothing.
#include "FuzzSupport.h"
#include "authoring/Diagnostic.h"
#include "authoring/Dump.h"
#include "authoring/Image.h"
#include "authoring/Source.h"
#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using fuzzing::require;

// Where the fields of a record end, walked from their lengths alone: 2 bytes a number,
// 2 + L a text of L bytes; past 800 when the record is damaged.
std::size_t fieldsEnd(const mentrix::RecordBytes &raw)
{
    std::size_t pos = 0;
    for (int field = 0; field < 10 && pos <= mentrix::kRecordSize; ++field) {
        const bool isText = field == 0 || (field >= 2 && field <= 5);
        std::size_t length = 0;
        if (isText && pos + 2 <= mentrix::kRecordSize)
            length = static_cast<std::size_t>(raw[pos] | (raw[pos + 1] << 8));
        pos += 2 + length;
    }
    return pos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const tsttool::TestImage image = tsttool::decodeImage(bytes);
    const tsttool::DumpOutcome dump = tsttool::dumpSource(image);

    // What the dump should have to say, from the bytes: every record as the player reads it
    // (missing bytes as zeros), whether its fields overrun it, whether anything follows them.
    bool damaged = false;
    bool inexact = size == 0 || size % mentrix::kRecordSize != 0;
    std::string expected;  // the file that building the dump gives
    for (std::size_t offset = 0; offset < size; offset += mentrix::kRecordSize) {
        mentrix::RecordBytes raw{};
        std::memcpy(raw.data(), data + offset, std::min(mentrix::kRecordSize, size - offset));
        const std::size_t end = fieldsEnd(raw);
        if (end > mentrix::kRecordSize) {
            damaged = true;
            raw.fill(0);  // written as an empty record
        } else if (std::any_of(raw.begin() + static_cast<std::ptrdiff_t>(end), raw.end(), [](std::uint8_t b) { return b; })) {
            inexact = true;
            std::fill(raw.begin() + static_cast<std::ptrdiff_t>(end), raw.end(), 0);
        }
        expected.append(reinterpret_cast<const char *>(raw.data()), raw.size());
    }
    if (size == 0)
        expected.assign(mentrix::kRecordSize, '\0');  // an empty heading: one empty record

    require(tsttool::hasErrors(dump.diagnostics) == damaged, "dump errors and damaged records disagree");
    require(dump.diagnostics.empty() == (!damaged && !inexact), "dump is silent about what it cannot write, or warns about nothing");

    // Whatever the file, its dump is a source that reads.
    const tsttool::ParsedSource parsed = tsttool::parseSource(dump.source);
    if (!parsed.errors.empty()) {
        const tsttool::Diagnostic &e = parsed.errors.front();
        std::fprintf(stderr, "fuzz_tstdump: line %d column %d: %s\n%s", e.place.line, e.place.column, e.message.c_str(),
                     dump.source.c_str());
    }
    require(parsed.errors.empty(), "the dump does not read");
    const std::string rebuilt = mentrix::encodeTestFile(parsed.records).value();
    require(rebuilt == expected, "the dump builds to other bytes than the player reads");
    if (dump.diagnostics.empty())
        require(rebuilt == bytes, "a dump without a warning builds to other bytes");

    return 0;
}
