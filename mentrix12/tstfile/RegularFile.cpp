/*
 * Hands out a descriptor only for a regular file, and reads from it by offset. openRegularFile
 * checks the kind by path before opening and by descriptor afterwards; readAt uses pread, so the
 * descriptor's own position is neither used nor moved.
 */
#include "tstfile/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mentrix {

namespace {

RegularFile failed(int systemError)
{
    RegularFile file;
    file.refused = RegularFile::Refused::Failed;
    file.systemError = systemError;
    return file;
}

// Refused::No for a regular file.
RegularFile::Refused kindOf(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return RegularFile::Refused::No;
    return S_ISDIR(st.st_mode) ? RegularFile::Refused::Directory : RegularFile::Refused::NotRegular;
}

}  // namespace

ssize_t readAt(int fd, void *buffer, std::size_t size, std::int64_t offset, std::size_t *done)
{
    char *const bytes = static_cast<char *>(buffer);
    std::size_t got = 0;
    if (done)
        *done = 0;
    while (got < size) {
        // A short read is continued where it stopped: 300 of 800 bytes got leaves 500 to read at
        // offset + 300.
        const ssize_t now = ::pread(fd, bytes + got, size - got, static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (now < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // Zero bytes means the end of the file; without the break the loop would spin.
        if (now == 0)
            break;
        got += static_cast<std::size_t>(now);
        if (done)
            *done = got;
    }
    return static_cast<ssize_t>(got);
}

RegularFile openRegularFile(const std::string &path)
{
    RegularFile file;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return failed(errno);
    // The refusal is stored by the comparison itself; fd stays -1.
    if ((file.refused = kindOf(st)) != RegularFile::Refused::No)
        return file;
    // O_NONBLOCK closes the race in which a FIFO takes the file's place after the look; for
    // a regular file it changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so the reason fstat failed is kept first.
        const int saved = errno;
        ::close(fd);
        return failed(saved);
    }
    if ((file.refused = kindOf(st)) != RegularFile::Refused::No) {
        ::close(fd);
        return file;
    }
    file.fd = fd;
    file.size = static_cast<std::int64_t>(st.st_size);
    return file;
}

}  // namespace mentrix
