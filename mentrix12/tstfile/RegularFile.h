// Opening a file for reading only when it is a regular file: a FIFO would make the reader
// wait for a writer, and a device could be read forever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/types.h>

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
RegularFile openRegularFile(const std::string &path);

// Reads up to size bytes at offset, going on where a signal cut a read short. Returns the
// bytes read (fewer at the end of the file) or -1 on an error, errno then saying why.
// *done, when given, counts the bytes read so far, those before an error too.
ssize_t readAt(int fd, void *buffer, std::size_t size, std::int64_t offset, std::size_t *done = nullptr);

}  // namespace mentrix
