// Reading a whole file, writing a file in place of another, and telling whether two names
// lead to one file, with what went wrong in plain words.
#pragma once

#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace mentrix {
struct RegularFile;
}

namespace tsttool {

// Which file a name led to when it was opened: the same device and inode are the same file,
// whatever its names.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};
// The file an open descriptor reads.
FileIdentity identityOf(int fd);

// Reads a regular file whole. A folder, a FIFO or a device is refused without waiting on it.
// On failure returns false and says why in *problem ("нет такого файла"). *identity, when
// given, is the file that was read.
bool readWholeFile(const std::string &path, std::string &bytes, std::string *problem, FileIdentity *identity = nullptr);
// The same file given to take a block at a time, so that it is never held whole.
bool readFileInBlocks(const std::string &path, std::string *problem, const std::function<void(std::string_view)> &take,
                      FileIdentity *identity = nullptr);

// Whether mentrix::openRegularFile opened the file; when it refused, *problem (when given)
// says why: the system's words, or that it is a folder or no regular file.
bool openedToRead(const mentrix::RegularFile &opened, std::string *problem);

// Whether the file a name leads to exists and the user may not write it, as the shell would
// refuse to: a file protected from writing is replaced only when the user insists.
bool writeProtected(const std::string &path);

// Whether both names lead to the same file: through symbolic links, as hard links or
// spelled differently. A name that leads to nothing is no file at all.
bool sameFile(const std::string &a, const std::string &b);

// Writes a file in place of the one a name leads to, so that nothing is lost whatever
// happens half way: the bytes go to a temporary file beside the final target (the end of
// the chain of symbolic links the name starts, so that a link stays a link) and replace
// the target only when all of them are written and on the disk. Until then, and when
// anything fails, the old file stays byte for byte as it was. A folder, a FIFO, a device
// or a socket is never written to.
class FileWriter {
public:
    FileWriter() = default;
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;
    ~FileWriter();  // a write that was not finished leaves no temporary file behind

    // The file the command reads, which the new one must never replace: not when the target
    // is that file as the writer begins, nor when another program puts it (or a link to it)
    // under the target's name while the bytes are written. Given before begin().
    void keepOff(FileIdentity input) { input_ = input; }
    // Finds the target and makes the temporary file; false, with *problem, when it cannot.
    bool begin(const std::string &path, std::string *problem);
    // Appends bytes; after a failure nothing more is written and finish() reports it.
    void write(std::string_view bytes);
    // Puts the file in the target's place. The new file keeps the old one's permissions, and
    // its owner and group where the process may give them; a file with more than one name
    // (hard links) is written in place once the whole new file is on the disk beside it, so
    // that every name keeps leading to the test.
    bool finish(std::string *problem);
    // What the user should know about a write that went through ("владелец файла ..."),
    // empty when nothing.
    const std::string &notice() const { return notice_; }

private:
    void abandon();
    bool isInput(const struct stat &st) const;
    int putInPlace();

    bool writeInPlace(std::string *problem);

    std::optional<FileIdentity> input_;
    bool targetExisted_ = false;
    FileIdentity targetIdentity_;
    nlink_t targetLinks_ = 0;
    std::string notice_;
    int fd_ = -1;
    int failure_ = 0;  // the errno value of the first write that failed
    std::string temporary_;
    std::string target_;
};

// The temporary files of writers are named ".tsttool-unfinished-PID-XXXXXX", PID being the
// process that writes them, so that a person sees what they are and a later write can tell
// those of processes that are gone. Each write removes such leftovers of ended processes
// from the folder it writes in (regular files of the same user only); a process id that a
// live process has taken again keeps its file, which errs on the safe side.
inline constexpr char kTemporaryPrefix[] = ".tsttool-unfinished-";

// For a program that ends on TERM, INT and HUP: the temporary file of a write under way is
// removed before the program ends by the signal.
void removeTemporaryOnSignals();

// An output stream's buffer that hands its bytes to a FileWriter.
class WriterBuffer : public std::streambuf {
public:
    explicit WriterBuffer(FileWriter &writer);
    ~WriterBuffer() override;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    FileWriter &writer_;
    std::vector<char> buffer_;
};

// Writes bytes in place of the file that path leads to, as FileWriter does.
bool writeWholeFile(const std::string &path, std::string_view bytes, std::string *problem);

}  // namespace tsttool
