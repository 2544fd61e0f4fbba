/*
 * Builds the JSON text of one record by hand. recordJson passes each text through jsonString,
 * which escapes line breaks, so an object stays on one line; the caller adds the newline after it.
 */
#include "tsttool/Json.h"

#include "authoring/Text.h"

namespace tsttool {

std::string jsonString(std::string_view utf8)
{
    static const char kHex[] = "0123456789abcdef";
    std::u32string chars;
    decodeUtf8(utf8, chars);
    std::string out = "\"";
    // Goes by code points because bytes 0x80 to 0x9F also occur inside ordinary letters: И is D0
    // 98 in UTF-8, yet must not be escaped.
    for (char32_t c : chars) {
        switch (c) {
        case U'"': out += "\\\""; break;
        case U'\\': out += "\\\\"; break;
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        case U'\b': out += "\\b"; break;
        case U'\f': out += "\\f"; break;
        default:
            // Control characters, DEL and the C1 range (U+0098 among them) as \u escapes.
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
                // Two hex digits are enough, as nothing in this branch exceeds 0x9F.
                out += "\\u00";
                out.push_back(kHex[(c >> 4) & 0xF]);
                out.push_back(kHex[c & 0xF]);
            } else {
                appendUtf8(out, c);
            }
        }
    }
    out += '"';
    return out;
}

std::string recordJson(const ImageRecord &entry)
{
    const mentrix::TstRecord &r = entry.record;
    std::string line = "{\"record\":" + std::to_string(entry.number) + ",\"text\":" + jsonString(r.text)
                       + ",\"count\":" + std::to_string(r.count) + ",\"answers\":[";
    // Answers and scores are numbered from 1, and all four are written whatever the count says.
    for (int k = 1; k <= 4; ++k)
        line += (k > 1 ? "," : "") + jsonString(r.answer(k));
    line += "],\"scores\":[";
    for (int k = 1; k <= 4; ++k)
        line += (k > 1 ? "," : "") + std::to_string(r.score(k));
    line += "],\"partial\":";
    line += entry.partial() ? "true" : "false";
    line += ",\"malformed\":";
    line += entry.damaged() ? "true" : "false";
    line += "}";
    return line;
}

}  // namespace tsttool
