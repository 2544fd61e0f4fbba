// What the fuzz targets share: a failed requirement ends the run with a line that says
// which, and an in-memory file for the readers that open a path.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace fuzzing {

// Aborts, so that libFuzzer keeps the input, with the target's name and what failed.
inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
        std::abort();
    }
}

// A file in memory reached through /proc, rewritten for each input, so that a run costs
// no disk writes.
class ScratchFile {
public:
    static ScratchFile &get()
    {
        static ScratchFile file;
        return file;
    }
    const std::string &path() const { return path_; }
    void write(const void *data, std::size_t size)
    {
        require(::ftruncate(fd_, 0) == 0, "cannot empty the scratch file");
        require(::pwrite(fd_, data, size, 0) == static_cast<ssize_t>(size), "short write to the scratch file");
    }

private:
    ScratchFile() : fd_(::memfd_create("fuzz-scratch", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_))
    {
        require(fd_ >= 0, "cannot create the scratch file");
    }
    int fd_;
    std::string path_;
};

}  // namespace fuzzing
