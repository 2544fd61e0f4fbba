// Arbitrary texts through the writer and the decoder, and arbitrary bytes through the code
// page both ways.
#include "FuzzSupport.h"
#include "tstfile/Cp1251.h"
#include "tstfile/TstRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    // Windows-1251 to UTF-8 and back gives the same bytes; valid UTF-8 in the code page's
    // range goes there and back unchanged too.
    std::string back;
    require(mentrix::utf8ToCp1251(mentrix::cp1251ToUtf8(bytes), back) && back == bytes, "code page round trip");
    std::string encoded;
    std::size_t bad = 0;
    if (mentrix::utf8ToCp1251(bytes, encoded, &bad))
        require(mentrix::cp1251ToUtf8(encoded) == bytes, "UTF-8 round trip");
    else
        require(bad < size, "bad offset outside the text");

    // The first 10 bytes are the numbers; the rest, split at 0xFF bytes, the five texts.
    mentrix::TstRecord record;
    auto number = [&](std::size_t i) {
        return i + 1 < size ? static_cast<std::int16_t>(data[i] | (data[i + 1] << 8)) : std::int16_t{0};
    };
    record.count = number(0);
    record.scores[0] = number(2);
    record.scores[1] = number(4);
    record.scores[2] = number(6);
    record.scores[3] = number(8);
    std::string *texts[] = {&record.text, &record.answers[0], &record.answers[1], &record.answers[2], &record.answers[3]};
    std::string_view rest = bytes.substr(std::min<std::size_t>(10, size));
    for (std::string *text : texts) {
        const std::size_t end = rest.find('\xFF');
        *text = std::string(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }

    const mentrix::EncodedRecord result = mentrix::encodeRecord(record);
    std::size_t needed = 0;
    bool representable = true;
    for (std::string *text : texts) {
        std::string converted;
        representable = representable && mentrix::utf8ToCp1251(*text, converted);
        needed += converted.size();
    }
    if (!representable) {
        require(result.problem == mentrix::EncodeProblem::NotCp1251, "unencodable text accepted");
        return 0;
    }
    if (needed > mentrix::kMaxTextBytes) {
        require(result.problem == mentrix::EncodeProblem::TooLong && result.textBytes == needed, "long record accepted");
        return 0;
    }
    require(result.problem == mentrix::EncodeProblem::None, "a fitting record refused");
    const mentrix::DecodedRecord decoded = mentrix::decodeRecord(result.bytes);
    require(!decoded.damage && decoded.record == record, "writer and decoder disagree");
    return 0;
}
