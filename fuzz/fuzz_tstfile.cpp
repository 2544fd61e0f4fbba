// Arbitrary bytes as a test file: the record decoder on the first record, every record of
// the file, the result search against a record-by-record search, and a test taken through
// the player's state with answers drawn from the bytes.
#include "FuzzSupport.h"
#include "tstfile/PlayState.h"
#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>


namespace {

using fuzzing::require;

void checkRecord(const mentrix::RecordBytes &bytes)
{
    const mentrix::DecodedRecord decoded = mentrix::decodeRecord(bytes);
    mentrix::RecordDamage damage;
    const std::optional<mentrix::RecordRange> range = mentrix::readRange(bytes, &damage);
    require(decoded.damage.has_value() == !range.has_value(), "decoder and range walk disagree on damage");
    // The search's scan, for a total that the record's first bytes choose.
    const int total = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    const mentrix::ScanResult scan = mentrix::scanRanges(&bytes, 1, total);
    require((scan.firstDamaged == 0) == !range.has_value(), "scan and range walk disagree on damage");
    if (range)
        require((scan.lastMatch == 0) == range->holds(total), "scan and range walk disagree on a match");
    if (decoded.damage) {
        require(damage.field == decoded.damage->field && damage.offset == decoded.damage->offset,
                "decoder and range walk report different damage");
        require(decoded.damage->offset + decoded.damage->needed > mentrix::kRecordSize, "damage that fits");
        return;
    }
    require(range->lowest == decoded.record.scores[0] && range->bound == decoded.record.scores[1], "range differs from scores");
    // Every byte has a character, so a whole record encodes back to the bytes of its fields.
    const mentrix::EncodedRecord encoded = mentrix::encodeRecord(decoded.record);
    require(encoded.problem == mentrix::EncodeProblem::None, "a decoded record does not encode");
    const std::size_t used = 20 + encoded.textBytes;
    require(std::memcmp(encoded.bytes.data(), bytes.data(), used) == 0, "re-encoded fields differ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    mentrix::RecordBytes first{};
    std::memcpy(first.data(), data, std::min(size, first.size()));
    checkRecord(first);

    fuzzing::ScratchFile::get().write(data, size);
    mentrix::Outcome<mentrix::TstFile> file = mentrix::TstFile::open(fuzzing::ScratchFile::get().path());
    require(static_cast<bool>(file), "a regular file does not open");
    const std::int64_t present = file->recordsPresent();
    require(present == static_cast<std::int64_t>((size + 799) / 800), "records present");
    // Every record on its own (nullopt where it is damaged), and one past the end.
    std::vector<std::optional<mentrix::TstRecord>> records;
    bool damaged = false;
    for (std::int64_t n = 1; n <= present + 1; ++n) {
        mentrix::Outcome<mentrix::RecordRead> read = file->read(n);
        if (!read) {
            require(read.error().problem == mentrix::FileProblem::DamagedRecord && read.error().record == n, "read error");
            damaged = true;
            records.emplace_back();
            continue;
        }
        require(read->endOfFile == (static_cast<std::size_t>(n) * 800 > size), "end of file");
        records.emplace_back(std::move(read->record));
    }
    require(!records.back() || *records.back() == mentrix::TstRecord{}, "beyond the end is not empty");

    // The one-pass search against the records read one by one, from every start and for a
    // total taken from the bytes.
    const int total = size >= 2 ? static_cast<std::int16_t>(data[0] | (data[1] << 8)) : 0;
    for (std::int64_t start = 1; start <= present + 1; ++start) {
        mentrix::Outcome<mentrix::SearchResult> result = file->searchResults(start, total);
        bool expectDamage = false, found = false;
        std::string text;
        for (std::int64_t n = start; n <= present && !expectDamage; ++n) {
            const std::optional<mentrix::TstRecord> &record = records[static_cast<std::size_t>(n - 1)];
            expectDamage = !record;
            if (record && mentrix::RecordRange::of(*record).holds(total)) {
                found = true;
                text = mentrix::resultText(*record);
            }
        }
        require(!result == expectDamage, "search and reads disagree on damage");
        if (result)
            require(result->found == found && result->text == text, "search and reads disagree on the result");
    }

    // A test taken through the state; answers come from the bytes, the number of steps is
    // bounded (a header may promise 32767 questions).
    mentrix::PlayState state;
    if (!state.chooseFile(fuzzing::ScratchFile::get().path())) {
        const auto start = state.startTest();
        require(start == mentrix::PlayState::Start::Started || (start == mentrix::PlayState::Start::Failed && damaged),
                "a readable file does not start");
        for (std::size_t step = 0; step < 16 && state.testRunning(); ++step) {
            // 5 is no option at all, 3 and 4 are hidden by some questions: the state refuses them.
            state.chooseOption(size > step ? data[size - 1 - step] % 6 : 0);
            require(state.chosenOption() <= state.visibleOptions(), "a hidden option is chosen");
            require(state.submitAnswer().has_value(), "a running test takes no answer");
            const auto next = state.nextQuestion();
            require(state.chosenOption() <= state.visibleOptions(), "a choice the next question hides carried over");
            if (next == mentrix::PlayState::Step::Finished) {
                const auto result = state.findResult();
                require(result.kind != mentrix::PlayState::ResultKind::Failed || damaged, "result search failed");
            }
        }
    } else {
        require(damaged, "record 1 fails without damage");
    }
    return 0;
}
