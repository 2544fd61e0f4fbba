#include "authoring/Text.h"

#include "tstfile/Cp1251.h"

#include <cstdint>

namespace tsttool {

bool decodeUtf8(std::string_view text, std::u32string &out, std::size_t *badColumn)
{
    out.clear();
    out.reserve(text.size());
    bool clean = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const std::size_t size = mentrix::decodeUtf8At(text, pos, c);
        if (size == 0) {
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

char32_t foldCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F)  // А..Я
        return c + 0x20;
    if (c == 0x0401)  // Ё
        return 0x0451;
    return c;
}

bool isLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x0400 && c <= 0x04FF);
}

std::string toCp1251(std::string_view utf8)
{
    std::string bytes;
    mentrix::utf8ToCp1251(utf8, bytes);
    return bytes;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<std::uint8_t>(c) & 0xC0) != 0x80;
    return count;
}

std::string escapeText(std::string_view cp1251, bool guardEdges)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(cp1251[i]);
        const char32_t c = mentrix::cp1251ToUnicode(byte);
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
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string shown(std::string_view utf8) { return escapeText(toCp1251(utf8), true); }

std::size_t skipBlanks(std::u32string_view line, std::size_t pos)
{
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    return pos;
}

// The letters from pos on, folded; end receives the position after them.
std::u32string wordAt(std::u32string_view line, std::size_t pos, std::size_t &end)
{
    std::u32string word;
    end = pos;
    while (end < line.size() && isLetter(line[end]))
        word.push_back(foldCase(line[end++]));
    return word;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isSign(char32_t c) { return c == U'+' || c == U'-' || c == 0x2212; }

}  // namespace tsttool
