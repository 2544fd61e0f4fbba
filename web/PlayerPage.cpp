/*
 * Builds the player's page by replacing two markers in the built-in template with the base64 of
 * the file's name and of its bytes. An empty string is returned when the template lacks a marker
 * or has them in the wrong order.
 */
#include "PlayerPage.h"

#include "tstfile/FileNames.h"

#include <cstddef>
#include <cstdint>

namespace web {

// The page's template, made at build time from web/player (PlayerPageTemplate.cpp).
extern const char kPlayerTemplate[];
extern const std::size_t kPlayerTemplateSize;

bool playerPagesAvailable() { return kPlayerTemplateSize > 0; }

std::string base64(std::string_view bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The cast to uint8_t keeps bytes from 0x80 up from being sign-extended over their
        // neighbours. "Man" packs to 0x4D616E and comes out as "TWFu".
        const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8
                                | std::uint8_t(bytes[i + 2]);
        out += alphabet[n >> 18];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    // One byte left gives two characters and "==" ("M" is "TQ=="); two left give three and "="
    // ("Ma" is "TWE=").
    if (i + 1 == bytes.size()) {
        const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        out += alphabet[n >> 18];
        out += alphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += alphabet[n >> 18];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}


std::string playerPage(std::string_view fileBytes, std::string_view fileName)
{
    std::string page(kPlayerTemplate, kPlayerTemplateSize);
    // The data go in after the markers were found in the template, so nothing in them is
    // ever taken for a marker.
    const std::size_t name = page.find("@TEST_NAME@");
    const std::size_t file = page.find("@TEST_FILE@");
    // The file marker must come first: the name, further on, is replaced before it, so the
    // position in file stays valid although the text changes length.
    if (name == std::string::npos || file == std::string::npos || file > name)
        return {};
    page.replace(name, 11, base64(mentrix::readableName(fileName)));
    page.replace(file, 11, base64(fileBytes));
    return page;
}

}  // namespace web
