#include "authoring/Files.h"

#include "tstfile/FileNames.h"
#include "tstfile/RegularFile.h"
#include "tstfile/SystemError.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tsttool {

namespace {

// Links followed before a chain counts as a loop, as the system counts them.
constexpr int kLinksFollowed = 40;

// The target is the file being read; no errno value has this number.
constexpr int kInputInPlace = -1;
constexpr const char *kIsTheInput = "это тот же файл, что и читаемый: новый файл записался бы на его место; ничего не записано";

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

// The temporary file of the write under way, for the signal handler.
char gTemporary[PATH_MAX + 1];
volatile std::sig_atomic_t gHasTemporary = 0;

void rememberTemporary(const std::string &path)
{
    gHasTemporary = 0;
    if (path.size() >= sizeof gTemporary)
        return;
    path.copy(gTemporary, path.size());
    gTemporary[path.size()] = '\0';
    gHasTemporary = 1;
}

extern "C" void removeTemporaryAndEnd(int signal)
{
    if (gHasTemporary)
        ::unlink(gTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Removes the temporaries of ended processes from the folder ("" for the working one).
void removeLeftovers(const std::string &folder)
{
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const std::string prefix = kTemporaryPrefix;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::size_t dash = name.find('-', prefix.size());
        if (dash == std::string::npos || dash == prefix.size())
            continue;
        char *end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (end != name.c_str() + dash || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        const std::string path = folder + name;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

}  // namespace

void removeTemporaryOnSignals()
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, removeTemporaryAndEnd);
}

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

FileIdentity identityOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return {st.st_dev, st.st_ino};
}

bool readWholeFile(const std::string &path, std::string &bytes, std::string *problem, FileIdentity *identity)
{
    bytes.clear();
    return readFileInBlocks(path, problem, [&bytes](std::string_view block) { bytes.append(block); }, identity);
}

bool readFileInBlocks(const std::string &path, std::string *problem, const std::function<void(std::string_view)> &take,
                      FileIdentity *identity)
{
    const mentrix::RegularFile opened = mentrix::openRegularFile(path);
    if (!openedToRead(opened, problem))
        return false;
    const int fd = opened.fd;
    if (identity)
        *identity = identityOf(fd);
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

bool writeProtected(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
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
    gHasTemporary = 0;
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
    if (exists && isInput(st))
        return fail(problem, kIsTheInput);
    targetExisted_ = exists;
    targetIdentity_ = exists ? FileIdentity{st.st_dev, st.st_ino} : FileIdentity{};
    targetLinks_ = exists ? st.st_nlink : 0;
    notice_.clear();

    removeLeftovers(std::string(mentrix::folderPart(target_)));
    // A short name of its own, so that a target whose name is as long as the system allows
    // still gets one.
    temporary_ = std::string(mentrix::folderPart(target_)) + kTemporaryPrefix + std::to_string(::getpid()) + "-XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int saved = errno;
        temporary_.clear();
        // A folder that is there but takes no new files (as those of /proc) is no missing one.
        struct stat folder {};
        const std::string where = std::string(mentrix::folderPart(target_)).empty() ? "." : std::string(mentrix::folderPart(target_));
        if ((saved == ENOENT || saved == ENOTDIR) && ::stat(where.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
            return fail(problem, "в этой папке нельзя создавать файлы");
        return fail(problem, saved == ENOENT || saved == ENOTDIR ? "нет такой папки" : mentrix::systemErrorText(saved));
    }
    rememberTemporary(temporary_);
    // The owner and the group first: a change of owner clears the set-id bits of the mode.
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        if (::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) == 0)
            notice_ = "владельцем нового файла стали Вы, а не прежний владелец: сменить владельца может только администратор";
        else
            notice_ = "владельцем и группой нового файла стали Вы и Ваша группа, а не прежние: сменить их может только администратор";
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
    if (failure == 0 && targetLinks_ > 1)
        return writeInPlace(problem);
    if (::close(fd_) != 0 && failure == 0)
        failure = errno;
    fd_ = -1;
    if (failure == 0)
        failure = putInPlace();
    if (failure == kInputInPlace) {
        abandon();
        return fail(problem, kIsTheInput);
    }
    if (failure != 0) {
        abandon();
        return fail(problem, "не удалось записать: " + mentrix::systemErrorText(failure));
    }
    temporary_.clear();
    gHasTemporary = 0;
    return true;
}

// The whole new file is on the disk in the temporary one; its bytes now go into the target
// itself, so that its other names see them. When that fails half way, the temporary file
// stays, and the message says where the whole new file is.
bool FileWriter::writeInPlace(std::string *problem)
{
    auto failed = [&](int error) {
        ::close(fd_);
        fd_ = -1;
        // Kept, as the only whole copy while the target may be cut short, under a name that
        // later writes do not take for a leftover.
        std::string kept = target_ + ".tsttool-new";
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) != 0)
            kept = temporary_;
        temporary_.clear();
        gHasTemporary = 0;
        return fail(problem, "не удалось записать на место файла, у которого несколько имён: " + mentrix::systemErrorText(error)
                                 + "; весь новый файл — в «" + kept + "»");
    };
    const int target = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (target < 0) {
        const int saved = errno;
        abandon();
        return fail(problem, "не удалось записать: " + mentrix::systemErrorText(saved));
    }
    struct stat st {};
    if (::fstat(target, &st) != 0 || st.st_dev != targetIdentity_.device || st.st_ino != targetIdentity_.inode
        || (input_ && st.st_dev == input_->device && st.st_ino == input_->inode)) {
        ::close(target);
        abandon();
        return fail(problem, "файл заменила другая программа, пока шла запись; ничего не записано");
    }
    std::vector<char> buffer(64 * 1024);
    off_t size = 0;
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd_, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int saved = errno;
            ::close(target);
            return failed(saved);
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(target, buffer.data() + done, std::size_t(got - done), at + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                const int saved = put < 0 ? errno : EIO;
                ::close(target);
                return failed(saved);
            }
            done += put;
        }
        at += got;
        size = at;
    }
    if (::ftruncate(target, size) != 0 || ::fsync(target) != 0) {
        const int saved = errno;
        ::close(target);
        return failed(saved);
    }
    if (::close(target) != 0)
        return failed(errno);
    abandon();
    return true;
}

bool FileWriter::isInput(const struct stat &st) const
{
    return input_ && st.st_dev == input_->device && st.st_ino == input_->inode;
}

// Renames the temporary file over the target; 0, an errno value, or kInputInPlace when the
// target's name now holds the input. A target that did not exist is only created, never
// replaced, so that an input moved to its name meanwhile is seen; one that existed is looked
// at once more just before the rename.
int FileWriter::putInPlace()
{
    struct stat st {};
    if (!targetExisted_) {
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EEXIST && errno != EINVAL && errno != ENOSYS)
            return errno;
        // Something took the name meanwhile, or the file system cannot tell: a name that now
        // holds the input is left alone, anything else is replaced as usual.
    }
    if (::lstat(target_.c_str(), &st) == 0 && isInput(st))
        return kInputInPlace;
    return ::rename(temporary_.c_str(), target_.c_str()) == 0 ? 0 : errno;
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
