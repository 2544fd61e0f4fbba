#include "authoring/Text.h"

#include "tstfile/Cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tsttool {

bool decodeUtf8(std::string_view text, std::u32string &out, std::size_t *badColumn)
{
    // Never more code points than bytes; trimmed to what was decoded.
    out.resize(text.size());
    char32_t *to = out.data();
    bool clean = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[pos]);
        if (lead < 0x80) {
            *to++ = lead;
            ++pos;
            continue;
        }
        char32_t c = 0;
        const std::size_t size = mentrix::decodeUtf8At(text, pos, c);
        if (size == 0) {
            if (clean && badColumn)
                *badColumn = static_cast<std::size_t>(to - out.data());
            clean = false;
            *to++ = U'?';
            ++pos;
            continue;
        }
        *to++ = c;
        pos += size;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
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

namespace {

// What the source form writes for one byte of the code page: its escape or its UTF-8 form,
// at most four bytes.
struct ByteForm {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
};

ByteForm formOf(std::uint8_t byte, bool guardSpace)
{
    static const char kHex[] = "0123456789ABCDEF";
    const char32_t c = mentrix::cp1251ToUnicode(byte);
    ByteForm form;
    const auto set = [&](std::string_view text) {
        std::copy(text.begin(), text.end(), form.bytes.begin());
        form.size = static_cast<std::uint8_t>(text.size());
    };
    if (c == U'\\') {
        set("\\\\");
    } else if (c == U'\n') {
        set("\\n");
    } else if (c == U'\r') {
        set("\\r");
    } else if (c == U'\t') {
        set("\\t");
    } else if (c < 0x20 || c == 0x7F || c == 0x98 || (guardSpace && c == U' ')) {
        set(std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F]});
    } else {
        std::string utf8;
        appendUtf8(utf8, c);
        set(utf8);
    }
    return form;
}

using ByteForms = std::array<ByteForm, 256>;

const ByteForms &byteForms(bool guardSpace)
{
    static const auto make = [](bool guard) {
        ByteForms forms;
        for (int b = 0; b < 256; ++b)
            forms[static_cast<std::size_t>(b)] = formOf(static_cast<std::uint8_t>(b), guard);
        return forms;
    };
    static const ByteForms plain = make(false);
    static const ByteForms guarded = make(true);
    return guardSpace ? guarded : plain;
}

}  // namespace

void appendEscapedText(std::string &out, std::string_view cp1251, bool guardEdges)
{
    const std::size_t size = cp1251.size();
    if (size == 0)
        return;
    const ByteForms &inside = byteForms(false);
    const ByteForms &edges = byteForms(guardEdges);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(cp1251.data());
    // Each form is copied as four bytes and the end moved by its size: room for one more.
    const std::size_t start = out.size();
    out.resize(start + size * 4 + 4);
    char *to = out.data() + start;
    const auto put = [&to](const ByteForm &form) {
        std::memcpy(to, form.bytes.data(), 4);
        to += form.size;
    };
    put(edges[bytes[0]]);
    for (std::size_t i = 1; i + 1 < size; ++i)
        put(inside[bytes[i]]);
    if (size > 1)
        put(edges[bytes[size - 1]]);
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string escapeText(std::string_view cp1251, bool guardEdges)
{
    std::string out;
    appendEscapedText(out, cp1251, guardEdges);
    return out;
}

std::string shown(std::string_view utf8) { return escapeUtf8(utf8, true); }

namespace {

// Whether each character of two UTF-8 bytes (U+0080 to U+07FF) is in the code page.
const std::array<bool, 0x800> &twoByteCharacters()
{
    static const std::array<bool, 0x800> table = [] {
        std::array<bool, 0x800> t{};
        for (char32_t c = 0x80; c < 0x800; ++c)
            t[c] = mentrix::unicodeToCp1251(c) >= 0;
        return t;
    }();
    return table;
}

// Appends the escape of a character the source form writes as one, or returns false.
bool appendEscape(std::string &out, char32_t c, bool edge, bool guardEdges)
{
    static const char kHex[] = "0123456789ABCDEF";
    switch (c) {
    case U'\\': out += "\\\\"; return true;
    case U'\n': out += "\\n"; return true;
    case U'\r': out += "\\r"; return true;
    case U'\t': out += "\\t"; return true;
    default: break;
    }
    if (c < 0x20 || c == 0x7F || c == 0x98 || (guardEdges && edge && c == U' ')) {
        // These characters are their own bytes in the code page.
        out += "\\x";
        out.push_back(kHex[(c >> 4) & 0x0F]);
        out.push_back(kHex[c & 0x0F]);
        return true;
    }
    return false;
}

}  // namespace

std::string escapeUtf8(std::string_view utf8, bool guardEdges)
{
    const std::array<bool, 0x800> &twoBytes = twoByteCharacters();
    const auto *s = reinterpret_cast<const std::uint8_t *>(utf8.data());
    const std::size_t size = utf8.size();
    std::string out;
    out.reserve(size + size / 8);
    std::size_t pos = 0;
    while (pos < size) {
        // A run of characters written as they are: printable ASCII but the backslash, and
        // letters of two bytes in the code page other than U+0098.
        std::size_t end = pos;
        for (;;) {
            if (end < size && s[end] >= 0x20 && s[end] < 0x7F && s[end] != '\\' && !(s[end] == ' ' && guardEdges && (end == 0 || end + 1 == size))) {
                ++end;
                continue;
            }
            if (end + 1 < size && s[end] >= 0xC2 && s[end] < 0xE0 && (s[end + 1] & 0xC0) == 0x80) {
                const char32_t c = (char32_t(s[end] & 0x1F) << 6) | (s[end + 1] & 0x3F);
                if (c != 0x98 && twoBytes[c]) {
                    end += 2;
                    continue;
                }
            }
            break;
        }
        out.append(utf8.data() + pos, end - pos);
        pos = end;
        if (pos == size)
            break;
        char32_t c = 0;
        const std::size_t length = mentrix::decodeUtf8At(utf8, pos, c);
        const bool known = length != 0 && mentrix::unicodeToCp1251(c) >= 0;
        if (!known)  // the code page stops here: the slow way gives what toCp1251 keeps
            return escapeText(toCp1251(utf8), guardEdges);
        const bool edge = pos == 0 || pos + length == size;
        if (!appendEscape(out, c, edge, guardEdges))
            out.append(utf8.substr(pos, length));
        pos += length;
    }
    return out;
}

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
