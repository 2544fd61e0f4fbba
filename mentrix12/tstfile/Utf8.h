// UTF-8 one character at a time: the texts of records are held as UTF-8, and the tool's
// sources are written in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mentrix {

// The UTF-8 form of one character, 1 to 4 bytes.
struct Utf8Form {
    std::uint8_t size = 0;
    char bytes[4] = {};
};

constexpr Utf8Form encodeUtf8(char32_t c)
{
    if (c < 0x80)
        return {1, {static_cast<char>(c), 0, 0, 0}};
    if (c < 0x800)
        return {2, {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0, 0}};
    if (c < 0x10000)
        return {3,
                {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F)), 0}};
    return {4,
            {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
             static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))}};
}

inline void appendUtf8(std::string &out, char32_t c)
{
    const Utf8Form form = encodeUtf8(c);
    out.append(form.bytes, form.size);
}

// Decodes the sequence that starts at text[pos] into c; returns its length, or 0 when it is
// not well-formed (cut short, overlong, a surrogate, above U+10FFFF).
std::size_t decodeUtf8At(std::string_view text, std::size_t pos, char32_t &c);

}  // namespace mentrix
