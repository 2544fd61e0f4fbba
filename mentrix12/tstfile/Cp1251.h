// The Windows-1251 code page, the one-byte encoding of the texts in test files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mentrix {

// The character of one byte. Bytes below 0x80 are ASCII. 0x98, which the code page leaves
// unassigned, stands for U+0098 so that every byte has a character and comes back unchanged.
char32_t cp1251ToUnicode(std::uint8_t byte);

// The byte of a character, or -1 when the code page has no such character.
int unicodeToCp1251(char32_t character);

// Appends the UTF-8 form of Windows-1251 bytes.
void appendCp1251AsUtf8(std::string &out, const std::uint8_t *bytes, std::size_t size);
std::string cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251. Returns false, and in badOffset the byte position in the UTF-8
// text, when the text is not valid UTF-8 or holds a character the code page lacks; out then
// holds the bytes converted before that point.
bool utf8ToCp1251(std::string_view utf8, std::string &out, std::size_t *badOffset = nullptr);

}  // namespace mentrix
