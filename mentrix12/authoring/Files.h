// Reading a whole file, writing a file in place of another, and telling whether two names
// lead to one file, with what went wrong in plain words.
#pragma once

#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace mentrix {
struct RegularFile;
}

namespace tsttool {

// Reads a regular file whole. A folder, a FIFO or a device is refused without waiting on it.
// On failure returns false and says why in *problem ("нет такого файла").
bool readWholeFile(const std::string &path, std::string &bytes, std::string *problem);
// The same file given to take a block at a time, so that it is never held whole.
bool readFileInBlocks(const std::string &path, std::string *problem, const std::function<void(std::string_view)> &take);

// Whether mentrix::openRegularFile opened the file; when it refused, *problem (when given)
// says why: the system's words, or that it is a folder or no regular file.
bool openedToRead(const mentrix::RegularFile &opened, std::string *problem);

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

    // Finds the target and makes the temporary file; false, with *problem, when it cannot.
    bool begin(const std::string &path, std::string *problem);
    // Appends bytes; after a failure nothing more is written and finish() reports it.
    void write(std::string_view bytes);
    // Puts the file in the target's place.
    bool finish(std::string *problem);

private:
    void abandon();

    int fd_ = -1;
    int failure_ = 0;  // the errno value of the first write that failed
    std::string temporary_;
    std::string target_;
};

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
