#include "tstfile/FileNames.h"

#include "tstfile/Cp1251.h"
#include "tstfile/Utf8.h"

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <sys/stat.h>

namespace mentrix {

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)      // C0, DEL, C1
           || c == 0x2028 || c == 0x2029                          // line and paragraph separators
           || (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)  // writing direction
           || (c >= 0x2066 && c <= 0x2069);
}

// A byte as \xNN.
void appendByteEscape(std::string &out, unsigned char byte)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(byte));
    out += escape;
}

void appendShown(std::string &out, char32_t c)
{
    if (!isControl(c)) {
        appendUtf8(out, c);
        return;
    }
    switch (c) {
    case U'\n': out += "\\n"; return;
    case U'\r': out += "\\r"; return;
    case U'\t': out += "\\t"; return;
    default: break;
    }
    if (c < 0x80) {
        appendByteEscape(out, static_cast<unsigned char>(c));
        return;
    }
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
    out += escape;
}

bool isUtf8(std::string_view name)
{
    char32_t c = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        // A size of 0 means no valid sequence starts at pos, so it must be tested before pos
        // moves, or the loop would never end.
        const std::size_t size = decodeUtf8At(name, pos, c);
        if (size == 0)
            return false;
        pos += size;
    }
    return true;
}

// Windows-1251 gives Russian letters when one of the bytes stands for one (А to я, Ё, ё).
bool looksLikeCp1251(std::string_view name)
{
    for (const char byte : name) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0xC0 || b == 0xA8 || b == 0xB8)
            return true;
    }
    return false;
}

// One part of a path, between slashes.
void appendReadablePart(std::string &out, std::string_view name)
{
    // UTF-8 is tested first because the bytes of Russian letters in UTF-8 are often 0xC0 or above
    // and would pass the Windows-1251 test too.
    if (!isUtf8(name) && looksLikeCp1251(name)) {
        for (const char byte : name)
            appendShown(out, cp1251ToUnicode(static_cast<std::uint8_t>(byte)));
        return;
    }
    for (std::size_t pos = 0; pos < name.size();) {
        char32_t c = 0;
        const std::size_t size = decodeUtf8At(name, pos, c);
        if (size == 0) {
            // Only one byte is skipped, so decoding picks up again at the next valid character.
            appendByteEscape(out, static_cast<unsigned char>(name[pos]));
            ++pos;
            continue;
        }
        appendShown(out, c);
        pos += size;
    }
}

}  // namespace

std::string_view lastPart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view folderPart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string joinFolderAndName(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string shownFileName(std::string_view path) { return readableName(lastPart(path)); }

bool endsWithTst(std::string_view name)
{
    if (name.size() < 4)
        return false;
    std::string tail(name.substr(name.size() - 4));
    // Only ASCII letters are folded, independent of the locale: 'T' (0x54) becomes 't' (0x74).
    for (char &c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
    return tail == ".tst";
}

std::string readableName(std::string_view name)
{
    // Each part of a path on its own: a file in Windows-1251 inside folders named in UTF-8
    // reads right in both.
    std::string out;
    out.reserve(name.size());
    for (;;) {
        const std::size_t slash = name.find('/');
        appendReadablePart(out, name.substr(0, slash));
        if (slash == std::string_view::npos)
            return out;
        out += '/';
        name.remove_prefix(slash + 1);
    }
}

namespace {

// The names in a folder, by their bytes, that do not begin with a dot and that keep says to
// keep.
template <typename Keep>
TestFileNames listNames(const std::string &folder, Keep keep)
{
    TestFileNames listing;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) {
        listing.systemError = errno;
        return listing;
    }
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            listing.systemError = errno;
            break;
        }
        const std::string_view name(entry->d_name);
        if (name.empty() || name.front() == '.' || !keep(name))
            continue;
        listing.names.emplace_back(name);
    }
    ::closedir(dir);
    return listing;
}

}  // namespace

TestFileNames listTestFiles(const std::string &folder)
{
    return listNames(folder, [](std::string_view name) { return endsWithTst(name); });
}

TestFileNames listSubfolders(const std::string &folder)
{
    // Only what the system opens as a folder: a link to one counts, a link to a FIFO does not.
    return listNames(folder, [&folder](std::string_view name) {
        struct stat st {};
        return ::stat(joinFolderAndName(folder, std::string(name)).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    });
}

}  // namespace mentrix
