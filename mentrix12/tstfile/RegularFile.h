// Opening a file for reading only when it is a regular file: a FIFO would make the reader
// wait for a writer, and a device could be read forever.
#pragma once

#include <cstdint>
#include <string>

namespace mentrix {

struct RegularFile {
    enum class Refused { No, Failed, Directory, NotRegular };
    int fd = -1;                    // open for reading when refused is No; the caller closes it
    std::int64_t size = 0;          // the size when it was opened
    Refused refused = Refused::No;
    int systemError = 0;            // Failed: the errno value
};

// Looks at the path before opening it, and at what was opened after, so that nothing that
// took the file's place in between is read either.
RegularFile OpenRegularFile(const std::string &path);

}  // namespace mentrix
