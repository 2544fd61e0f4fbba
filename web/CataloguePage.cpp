/*
 * Makes a catalogue page by putting the key into the built-in template at its marker; an empty
 * string means no page.
 */
#include "CataloguePage.h"

#include <cstddef>

namespace web {

// The pages' template, made at build time from web/catalogue (CataloguePageTemplate.cpp).
extern const char kCatalogueTemplate[];
extern const std::size_t kCatalogueTemplateSize;

bool cataloguePagesAvailable() { return kCatalogueTemplateSize > 0; }

std::string cataloguePage(std::string_view key)
{
    if (key.empty())
        return {};
    // Letters and digits alone pass, so the key cannot bring quotes or markup into the page.
    for (char c : key) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return {};
    }
    std::string page(kCatalogueTemplate, kCatalogueTemplateSize);
    const std::size_t at = page.find("@PAGE@");
    if (at == std::string::npos)
        return {};
    // 6 is the length of the marker, and its first occurrence alone is replaced.
    page.replace(at, 6, std::string(key));
    return page;
}

}  // namespace web
