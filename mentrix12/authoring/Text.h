// Small text helpers: UTF-8 by code point, case folding for the keywords, and the escaped
// form in which texts appear in sources, reports and messages.
#pragma once

#include "tstfile/Plural.h"
#include "tstfile/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tsttool {

using mentrix::appendUtf8;
using mentrix::counted;

// Decodes UTF-8 into code points. Each byte of an ill-formed sequence becomes a '?'; the
// result is then false, and *badColumn holds where the first one is, counted in code points
// from the start (0-based).
bool decodeUtf8(std::string_view text, std::u32string &out, std::size_t *badColumn = nullptr);

// Lower case for ASCII and the Russian alphabet; everything else unchanged.
char32_t foldCase(char32_t c);
bool isLetter(char32_t c);
inline bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool isDigit(char32_t c);
// +, - and the minus sign U+2212.
bool isSign(char32_t c);
// The position of the first character from pos on that is not a blank.
std::size_t skipBlanks(std::u32string_view line, std::size_t pos);
// The letters from pos on, folded; end receives the position after them.
std::u32string wordAt(std::u32string_view line, std::size_t pos, std::size_t &end);

// A record's texts are UTF-8 made from Windows-1251, so they always convert back.
std::string toCp1251(std::string_view utf8);

// Characters of a record's text (one per byte in the file).
std::size_t characterCount(std::string_view utf8);

// The source form of a text (Windows-1251 bytes): backslash, line breaks, tabs and other
// control characters as escapes; with guardEdges, a space at either end as \x20 as well,
// since the reader of a source trims the blanks around a text.
std::string escapeText(std::string_view cp1251, bool guardEdges = true);
// The same, appended to out.
void appendEscapedText(std::string &out, std::string_view cp1251, bool guardEdges = true);
// The same for a record's UTF-8 text; used wherever a text from a file is shown, so that no
// control character reaches the terminal.
std::string shown(std::string_view utf8);
// escapeText(toCp1251(utf8), guardEdges), for any UTF-8, in one pass over it.
std::string escapeUtf8(std::string_view utf8, bool guardEdges = true);

}  // namespace tsttool
