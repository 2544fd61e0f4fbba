/*
 * Decodes one UTF-8 sequence by taking its length from the lead byte, then checking the bytes
 * left, the continuation bytes and the resulting value.
 */
#include "tstfile/Utf8.h"

namespace mentrix {

std::size_t decodeUtf8At(std::string_view text, std::size_t pos, char32_t &c)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
    const std::size_t left = text.size() - pos;
    // pos must be below text.size(), since the lead byte is read before any length check.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t size;
    char32_t lowest;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, lowest = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, lowest = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, lowest = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    if (left < size)
        return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // C0 80 passes the bit checks but gives 0, below 0x80, so it is refused as overlong.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return size;
}

}  // namespace mentrix
