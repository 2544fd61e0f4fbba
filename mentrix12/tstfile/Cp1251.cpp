#include "tstfile/Cp1251.h"

#include "tstfile/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace mentrix {

namespace {

// Characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are А..я, U+0410 to U+044F in order.
constexpr char16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

constexpr char32_t characterOf(std::uint8_t byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return kUpperHalf[byte - 0x80];
    return 0x0410 + (byte - 0xC0);
}

// The UTF-8 bytes of every byte of the upper half, worked out at compile time.
constexpr std::array<Utf8Form, 128> makeUpperForms()
{
    std::array<Utf8Form, 128> forms{};
    for (std::size_t i = 0; i < forms.size(); ++i)
        forms[i] = encodeUtf8(characterOf(static_cast<std::uint8_t>(0x80 + i)));
    return forms;
}

constexpr std::array<Utf8Form, 128> kUpperForms = makeUpperForms();

// The bytes 0x80 to 0xBF by character, for encoding.
struct ByteOf {
    char32_t character;
    int byte;
};

constexpr std::array<ByteOf, 64> makeUpperByCharacter()
{
    std::array<ByteOf, 64> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {kUpperHalf[i], static_cast<int>(0x80 + i)};
    // Insertion sort: constexpr std::sort is C++20 but not in every library yet.
    for (std::size_t i = 1; i < table.size(); ++i) {
        for (std::size_t j = i; j > 0 && table[j].character < table[j - 1].character; --j) {
            const ByteOf swap = table[j];
            table[j] = table[j - 1];
            table[j - 1] = swap;
        }
    }
    return table;
}

constexpr std::array<ByteOf, 64> kUpperByCharacter = makeUpperByCharacter();

}  // namespace

char32_t cp1251ToUnicode(std::uint8_t byte) { return characterOf(byte); }

int unicodeToCp1251(char32_t character)
{
    if (character < 0x80)
        return static_cast<int>(character);
    if (character >= 0x0410 && character <= 0x044F)
        return static_cast<int>(0xC0 + (character - 0x0410));
    const auto found = std::lower_bound(kUpperByCharacter.begin(), kUpperByCharacter.end(), character,
                                        [](const ByteOf &entry, char32_t c) { return entry.character < c; });
    return found != kUpperByCharacter.end() && found->character == character ? found->byte : -1;
}

void appendCp1251AsUtf8(std::string &out, const std::uint8_t *bytes, std::size_t size)
{
    // Room for the longest form (3 bytes, the upper half's punctuation) and one spare byte,
    // since each form is copied as four; trimmed after.
    const std::size_t start = out.size();
    out.resize(start + size * 3 + 1);
    char *to = out.data() + start;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            *to++ = static_cast<char>(b);
        } else {
            const Utf8Form &form = kUpperForms[b - 0x80];
            std::memcpy(to, form.bytes, 4);
            to += form.size;
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    appendCp1251AsUtf8(out, reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    return out;
}

bool utf8ToCp1251(std::string_view utf8, std::string &out, std::size_t *badOffset)
{
    // Never more bytes than the UTF-8 text has; trimmed to what was converted.
    out.resize(utf8.size());
    char *to = out.data();
    std::size_t pos = 0;
    bool whole = true;
    while (pos < utf8.size()) {
        char32_t c = 0;
        const std::size_t size = decodeUtf8At(utf8, pos, c);
        const int byte = size ? unicodeToCp1251(c) : -1;
        if (byte < 0) {
            if (badOffset)
                *badOffset = pos;
            whole = false;
            break;
        }
        *to++ = static_cast<char>(byte);
        pos += size;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return whole;
}

}  // namespace mentrix
