// Arbitrary bytes as a tsttool source: the reader, the places of its errors, and for a
// source it accepts, the check of the test it builds and the way back through dump, which
// must give a source that builds to the same bytes.
#include "FuzzSupport.h"
#include "authoring/Check.h"
#include "authoring/Diagnostic.h"
#include "authoring/Dump.h"
#include "authoring/Image.h"
#include "authoring/Source.h"
#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzing::require;

// The lines of a source as the reader splits them (a CR before the LF and a byte order
// mark at the start are not part of a line).
class Lines {
public:
    explicit Lines(std::string_view text)
    {
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (lines_.empty() && line.substr(0, 3) == "\xEF\xBB\xBF")
                line.remove_prefix(3);
            lines_.push_back(line);
        }
    }

    std::size_t count() const { return lines_.size(); }

    // A place on a line: a column on it or just past its end (columns count characters,
    // never more than the line has bytes); or, where wholeFile allows, the source as a
    // whole (0:0).
    bool holds(const tsttool::Place &place, bool wholeFile) const
    {
        if (place.record != 0)
            return false;
        if (place.line == 0)
            return wholeFile && place.column == 0;
        if (place.line < 0 || static_cast<std::size_t>(place.line) > count())
            return false;
        const std::size_t bytes = lines_[static_cast<std::size_t>(place.line - 1)].size();
        return place.column >= 1 && static_cast<std::size_t>(place.column) <= bytes + 1;
    }

private:
    std::vector<std::string_view> lines_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const tsttool::ParsedSource parsed = tsttool::parseSource(text);
    const Lines lines(text);
    if (!parsed.errors.empty()) {
        // An empty source has no line to name; its one error stands at 1:1.
        for (const tsttool::Diagnostic &d : parsed.errors)
            require(d.severity == tsttool::Severity::Error
                        && (lines.count() == 0 ? d.place.line == 1 && d.place.column == 1 && d.place.record == 0
                                               : lines.holds(d.place, false)),
                    "a source error off the lines");
        return 0;
    }
    require(!parsed.records.empty() && parsed.places.size() == parsed.records.size(), "records and their places");

    // What the reader accepts, the writer encodes whole.
    for (const mentrix::TstRecord &record : parsed.records) {
        const mentrix::EncodedRecord encoded = mentrix::encodeRecord(record);
        require(encoded.problem == mentrix::EncodeProblem::None, "an accepted record does not encode");
        const mentrix::DecodedRecord decoded = mentrix::decodeRecord(encoded.bytes);
        require(!decoded.damage && decoded.record == record, "an accepted record does not decode back");
    }
    const std::string built = mentrix::encodeTestFile(parsed.records).value();
    require(built.size() == parsed.records.size() * mentrix::kRecordSize, "built size");
    const tsttool::TestImage image = tsttool::decodeImage(built);

    // A built test has no damage, so the check finds no error, and every finding about a
    // record is placed on a line of the source.
    const tsttool::CheckOutcome check = tsttool::checkTest(image, &parsed.places);
    require(!tsttool::hasErrors(check.diagnostics), "the check finds errors in a built test");
    for (const tsttool::Diagnostic &d : check.diagnostics)
        require(lines.holds(d.place, true), "a finding about a built test off the lines of its source");
    const bool clean = std::string_view(check.report).ends_with("\nЗамечаний нет.\n");
    require(clean == check.diagnostics.empty(), "the report's last line and the findings disagree");

    // The way back: a built test dumps without a word, and the dump builds to the same bytes.
    const tsttool::DumpOutcome dump = tsttool::dumpSource(image);
    require(dump.diagnostics.empty(), "a built test does not dump exactly");
    const tsttool::ParsedSource again = tsttool::parseSource(dump.source);
    if (!again.errors.empty()) {
        const tsttool::Diagnostic &e = again.errors.front();
        std::fprintf(stderr, "fuzz_tstsource: the dump, line %d column %d: %s\n%s", e.place.line, e.place.column,
                     e.message.c_str(), dump.source.c_str());
    }
    require(again.errors.empty(), "the dump of a built test does not read");
    require(mentrix::encodeTestFile(again.records).value() == built, "the dump builds to other bytes");
    return 0;
}
