#include "Files.h"

#include "FileNames.h"
#include "RegularFile.h"
#include "SystemError.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tsttool {

namespace {

// Links followed before a chain counts as a loop, as the system counts them.
constexpr int kLinksFollowed = 40;

bool fail(std::string *problem, std::string text)
{
    if (problem)
        *problem = std::move(text);
    return false;
}

// The file a write to path lands in: path itself, or the end of the chain of symbolic links
// it starts. st describes it when it exists.
bool finalTarget(const std::string &path, std::string &target, bool &exists, struct stat &st, int &error)
{
    std::string at = path;
    for (int hop = 0; hop <= kLinksFollowed; ++hop) {
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                error = errno;
                return false;
            }
            exists = false;  // a new file, or a link that points at none yet
            target = at;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            target = at;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(at.c_str(), link.data(), link.size());
        if (size < 0) {
            error = errno;
            return false;
        }
        if (static_cast<std::size_t>(size) >= link.size()) {
            error = ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(size));
        at = !link.empty() && link.front() == '/' ? link : std::string(mentrix::folderPart(at)) + link;
    }
    error = ELOOP;
    return false;
}

}  // namespace

bool openedToRead(const mentrix::RegularFile &opened, std::string *problem)
{
    switch (opened.refused) {
    case mentrix::RegularFile::Refused::No: return true;
    case mentrix::RegularFile::Refused::Failed: return fail(problem, mentrix::systemErrorText(opened.systemError));
    case mentrix::RegularFile::Refused::Directory: return fail(problem, "это папка, а не файл");
    case mentrix::RegularFile::Refused::NotRegular: return fail(problem, "это не обычный файл (канал, устройство или сокет)");
    }
    return true;
}

bool readWholeFile(const std::string &path, std::string &bytes, std::string *problem)
{
    bytes.clear();
    return readFileInBlocks(path, problem, [&bytes](std::string_view block) { bytes.append(block); });
}

bool readFileInBlocks(const std::string &path, std::string *problem, const std::function<void(std::string_view)> &take)
{
    const mentrix::RegularFile opened = mentrix::openRegularFile(path);
    if (!openedToRead(opened, problem))
        return false;
    const int fd = opened.fd;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int saved = errno;
            ::close(fd);
            return fail(problem, "не удалось прочитать: " + mentrix::systemErrorText(saved));
        }
        if (got == 0)
            break;
        try {
            take(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        } catch (...) {
            ::close(fd);
            throw;
        }
    }
    ::close(fd);
    return true;
}

bool sameFile(const std::string &a, const std::string &b)
{
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

FileWriter::~FileWriter() { abandon(); }

void FileWriter::abandon()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool FileWriter::begin(const std::string &path, std::string *problem)
{
    abandon();
    failure_ = 0;
    struct stat st {};
    bool exists = false;
    int error = 0;
    if (!finalTarget(path, target_, exists, st, error))
        return fail(problem, mentrix::systemErrorText(error));
    if (exists && S_ISDIR(st.st_mode))
        return fail(problem, "это папка, а не файл");
    if (exists && !S_ISREG(st.st_mode))
        return fail(problem, "это не обычный файл (канал, устройство или сокет), в него tsttool не пишет");

    // A short name of its own, so that a target whose name is as long as the system allows
    // still gets one.
    temporary_ = std::string(mentrix::folderPart(target_)) + ".tsttool-XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int saved = errno;
        temporary_.clear();
        return fail(problem, saved == ENOENT || saved == ENOTDIR ? "нет такой папки" : mentrix::systemErrorText(saved));
    }
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd_, mode) != 0) {
        const int saved = errno;
        abandon();
        return fail(problem, "не удалось записать: " + mentrix::systemErrorText(saved));
    }
    return true;
}

void FileWriter::write(std::string_view bytes)
{
    while (failure_ == 0 && fd_ >= 0 && !bytes.empty()) {
        const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            failure_ = put < 0 ? errno : EIO;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

bool FileWriter::finish(std::string *problem)
{
    if (fd_ < 0)
        return fail(problem, "не удалось записать: " + mentrix::systemErrorText(EBADF));
    int failure = failure_;
    if (failure == 0 && ::fsync(fd_) != 0)
        failure = errno;
    if (::close(fd_) != 0 && failure == 0)
        failure = errno;
    fd_ = -1;
    if (failure == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        abandon();
        return fail(problem, "не удалось записать: " + mentrix::systemErrorText(failure));
    }
    temporary_.clear();
    return true;
}

WriterBuffer::WriterBuffer(FileWriter &writer) : writer_(writer), buffer_(64 * 1024)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

WriterBuffer::~WriterBuffer() { sync(); }

WriterBuffer::int_type WriterBuffer::overflow(int_type c)
{
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int WriterBuffer::sync()
{
    writer_.write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return 0;
}

bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *problem)
{
    FileWriter writer;
    if (!writer.begin(path, problem))
        return false;
    writer.write(bytes);
    return writer.finish(problem);
}

}  // namespace tsttool
