// File names as messages and lists show them, and the test files of a folder by the bytes
// of their names.
//
// A name is bytes: on this system nothing makes it UTF-8. A folder unpacked from an archive
// made elsewhere holds names in Windows-1251, and a name may hold a line break or a
// terminal's escape sequence. Messages and lists show every name readably and none of
// them can forge a line or a terminal code; files are still opened by their bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mentrix {

// The name (or path) as UTF-8 to show, each part between slashes on its own: a UTF-8 part
// as it is; one that is not UTF-8 decoded as Windows-1251 when that gives Russian letters,
// otherwise with each stray byte as \xNN.
// Control characters (\n, \t, \x1b, ...), the invisible controls of writing direction and
// the line and paragraph separators are escaped in every case.
std::string readableName(std::string_view name);

// The parts of a path: what follows its last slash ("a.tst" of "/tmp/a.tst", the whole path
// when it has none), and what comes before it, slash included ("/tmp/", empty when none).
std::string_view lastPart(std::string_view path);
std::string_view folderPart(std::string_view path);
// The folder and the file name with one separator between, none added when the folder
// already ends in one (the root "/").
std::string joinFolderAndName(const std::string &folder, const std::string &name);
// A file as the player's and the editor's messages name it: the last part of its path, as
// readableName shows it.
std::string shownFileName(std::string_view path);

// Whether a name (or path) ends in ".tst", in any case.
bool endsWithTst(std::string_view name);

struct TestFileNames {
    std::vector<std::string> names;  // the bytes of each name, in the order the folder lists them
    int systemError = 0;             // the errno value when the folder could not be read
};

// The entries of a folder whose names end in ".tst" in any case, whatever else their bytes
// are: FIFOs, devices and folders of that name too, which are refused when they are opened.
// Hidden entries (a name beginning with a dot) are left out.
TestFileNames listTestFiles(const std::string &folder);

// The subfolders of a folder by the bytes of their names, whatever they are: only entries
// the system opens as folders (a link to a folder is one, a link to a FIFO or a device is
// none). Hidden entries are left out, as are "." and "..".
TestFileNames listSubfolders(const std::string &folder);

}  // namespace mentrix
