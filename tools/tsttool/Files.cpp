/*
 * Moves whole files between disk and memory with plain POSIX calls, retrying reads and writes that
 * a signal interrupts. SystemProblem turns an errno value into a phrase, and Fail hands that
 * phrase to the caller together with the false result. Since close and unlink may overwrite errno,
 * the functions copy it before cleaning up.
 */
#include "Files.h"

#include "RegularFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tsttool {

namespace {

std::string SystemProblem(int error)
{
    switch (error) {
    case ENOENT: return "нет такого файла";
    case ENOTDIR: return "в пути к файлу есть что-то, что не является папкой";
    case EACCES:
    case EPERM: return "нет доступа";
    case EISDIR: return "это папка, а не файл";
    case ELOOP: return "слишком много символических ссылок подряд";
    case ENAMETOOLONG: return "слишком длинное имя";
    case ENOSPC: return "на диске нет места";
    case EROFS: return "файловая система только для чтения";
    default: return "системная ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

bool Fail(std::string *problem, std::string text)
{
    // A caller that passes null gets only the false result.
    if (problem)
        *problem = std::move(text);
    return false;
}

bool WriteAll(int fd, std::string_view bytes)
{
    // write may accept fewer bytes than asked, so the part taken is cut off the front and the rest
    // is offered again.
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write of 0 bytes sets no errno, so EIO is put there for the callers, which build
            // their message from errno.
            if (put == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string &path, std::string &bytes, std::string *problem)
{
    // Old contents go even when the open is refused. If a later read fails, bytes keeps the part
    // read so far, so use it only after true.
    bytes.clear();
    const mentrix::RegularFile opened = mentrix::OpenRegularFile(path);
    switch (opened.refused) {
    case mentrix::RegularFile::Refused::No: break;
    case mentrix::RegularFile::Refused::Failed: return Fail(problem, SystemProblem(opened.systemError));
    case mentrix::RegularFile::Refused::Directory: return Fail(problem, "это папка, а не файл");
    case mentrix::RegularFile::Refused::NotRegular: return Fail(problem, "это не обычный файл (канал, устройство или сокет)");
    }
    const int fd = opened.fd;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int saved = errno;
            ::close(fd);
            return Fail(problem, "не удалось прочитать: " + SystemProblem(saved));
        }
        if (got == 0)
            break;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

bool WriteWholeFile(const std::string &path, std::string_view bytes, std::string *problem)
{
    struct stat st {};
    // lstat looks at a link itself, not its target. A link therefore takes the in-place branch,
    // where open follows it; a rename would replace the link.
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return Fail(problem, "это папка, а не файл");
    if (exists && !S_ISREG(st.st_mode)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return Fail(problem, SystemProblem(errno));
        const bool written = WriteAll(fd, bytes);
        const int saved = errno;
        if (::close(fd) != 0 && written)
            return Fail(problem, "не удалось записать: " + SystemProblem(errno));
        return written ? true : Fail(problem, "не удалось записать: " + SystemProblem(saved));
    }

    const std::size_t slash = path.rfind('/');
    // The folder keeps its slash: "a/b.tst" gives "a/" and "b.tst", hence "a/.b.tst.XXXXXX".
    // Staying in one folder keeps the rename within one file system.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    // mkstemp creates the file itself, so ENOENT here speaks of the folder.
    if (fd < 0)
        return Fail(problem, errno == ENOENT || errno == ENOTDIR ? "нет такой папки" : SystemProblem(errno));
    // mkstemp makes the file private to its owner, so the mode is set explicitly: the old file's
    // bits, or for a new file what the umask leaves, such as 0644 under 022.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        // umask returns the mask only by replacing it, so the second call puts it back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool good = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    int saved = errno;
    if (::close(fd) != 0 && good) {
        good = false;
        saved = errno;
    }
    // The rename comes last, after close has reported no error, so the old file gives way only to
    // a complete one.
    if (good && ::rename(temporary.c_str(), path.c_str()) != 0) {
        good = false;
        saved = errno;
    }
    if (!good) {
        ::unlink(temporary.c_str());
        return Fail(problem, "не удалось записать: " + SystemProblem(saved));
    }
    return true;
}

}  // namespace tsttool
