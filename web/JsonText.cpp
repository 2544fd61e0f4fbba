/*
 * Writes text as a JSON string in one pass: valid UTF-8 sequences are copied whole, ASCII is
 * escaped where needed, and each byte that starts no valid sequence is replaced.
 */
#include "JsonText.h"

#include <cstdint>

namespace web {

namespace {

// The length of the valid UTF-8 sequence that starts at text[i], or 0.
std::size_t sequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (byte >= 0xC2 && byte <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // starts as 2 and grows to 0x82, then 0x20AC.
    std::uint32_t code = byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), surrogates and codes past the
    // Unicode range.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string jsonString(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = sequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
                // Skips one byte only, so a quote after a broken sequence is still seen and
                // escaped.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += static_cast<char>(byte);
        }
        ++i;
    }
    out += '"';
    return out;
}

}  // namespace web
