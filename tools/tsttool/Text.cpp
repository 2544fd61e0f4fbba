/*
 * Converts text between UTF-8, code points and CP1251, and prepares it for messages. DecodeUtf8
 * checks its input while AppendUtf8 trusts its argument, and EncodeUtf8 and EscapeText both build
 * their output through AppendUtf8. Shown chains ToCp1251 and EscapeText, so it displays a text as
 * CP1251 holds it.
 */
#include "Text.h"

#include "Cp1251.h"

#include <cstdint>

namespace tsttool {

// Fills out even when it returns false, with a question mark for each rejected byte. badColumn
// gets the number of characters before the first bad one, counted from 0, and is left alone when
// there is none: "a", FF, "b" gives "a?b" and 1.
bool DecodeUtf8(std::string_view text, std::u32string &out, std::size_t *badColumn)
{
    out.clear();
    out.reserve(text.size());
    bool clean = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
        const std::uint8_t lead = byte(0);
        std::size_t size = 0;
        char32_t c = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            size = 1, c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            size = 2, c = lead & 0x1F, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            size = 3, c = lead & 0x0F, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            size = 4, c = lead & 0x07, lowest = 0x10000;
        }
        // size stays 0 for a byte that cannot start a sequence. The length test must come before
        // the loop, which reads the following bytes.
        bool good = size > 0 && pos + size <= text.size();
        for (std::size_t i = 1; good && i < size; ++i) {
            good = (byte(i) & 0xC0) == 0x80;
            c = (c << 6) | (byte(i) & 0x3F);
        }
        // Rejects overlong forms, surrogates and values past the Unicode range. C0 AF would yield
        // 0x2F, a slash, which is below the 0x80 that two bytes must reach.
        if (good && size > 1)
            good = c >= lowest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!good) {
            if (clean && badColumn)
                *badColumn = out.size();
            clean = false;
            out.push_back(U'?');
            ++pos;
            continue;
        }
        out.push_back(c);
        pos += size;
    }
    return clean;
}

// Does not check c, so callers must pass a valid code point. Ж, 0x0416, becomes D0 96.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

char32_t FoldCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F)  // А..Я
        return c + 0x20;
    // Ё lies outside the А..Я run and is 0x50 from its small letter, not 0x20.
    if (c == 0x0401)  // Ё
        return 0x0451;
    return c;
}

bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x0400 && c <= 0x04FF);
}

std::string ToCp1251(std::string_view utf8)
{
    std::string bytes;
    mentrix::Utf8ToCp1251(utf8, bytes);
    return bytes;
}

std::string Counted(long long n, const char *one, const char *few, const char *many)
{
    const long long last2 = (n < 0 ? -n : n) % 100;
    const long long last = last2 % 10;
    // 11 to 14 are tested first because their last digit would mislead: 21 takes one, 22 few, but
    // 12 and 112 many.
    const char *noun = (last2 >= 11 && last2 <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(n) + " " + noun;
}

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    // Counts each byte that is not a continuation byte, so "Ёж", four bytes, gives 2.
    for (char c : utf8)
        count += (static_cast<std::uint8_t>(c) & 0xC0) != 0x80;
    return count;
}

std::string EscapeText(std::string_view cp1251, bool guardEdges)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(cp1251[i]);
        const char32_t c = mentrix::Cp1251ToUnicode(byte);
        // With guardEdges a space at either end becomes \x20, which keeps it visible; inner spaces
        // stay as they are.
        const bool edge = i == 0 || i + 1 == cp1251.size();
        if (c == U'\\') {
            out += "\\\\";
        } else if (c == U'\n') {
            out += "\\n";
        } else if (c == U'\r') {
            out += "\\r";
        } else if (c == U'\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F || c == 0x98 || (guardEdges && edge && c == U' ')) {
            out += "\\x";
            // The digits are those of the CP1251 byte, not of the code point, so two always
            // suffice.
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string Shown(std::string_view utf8) { return EscapeText(ToCp1251(utf8), true); }

}  // namespace tsttool
