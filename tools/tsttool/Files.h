// Reading a whole file and replacing one, with what went wrong in plain words.
#pragma once

#include <string>
#include <string_view>

namespace tsttool {

// Reads a regular file whole. A folder, a FIFO or a device is refused without waiting on it.
// On failure returns false and says why in *problem ("нет такого файла").
bool ReadWholeFile(const std::string &path, std::string &bytes, std::string *problem);

// Writes the bytes to path. A regular file (or a new one) is replaced at once, through a
// temporary file in the same folder, so that a failed write leaves the old file as it was;
// anything else that already bears the name (a link, a device such as /dev/stdout) is
// written in place.
bool WriteWholeFile(const std::string &path, std::string_view bytes, std::string *problem);

}  // namespace tsttool
