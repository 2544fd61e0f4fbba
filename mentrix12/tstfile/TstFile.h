// Reading test files record by record, the result search, and writing test files.
//
// Record n (from 1) occupies bytes (n - 1) * 800 to (n - 1) * 800 + 799. A record that lies
// wholly beyond the end of the file reads as zeros; a last record that the end cuts short
// reads with its missing bytes as zeros. Only regular files are read, and never past the
// size they had when they were opened.
#pragma once

#include "tstfile/TstRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mentrix {

enum class FileProblem {
    NotFound,        // no such file (removed, renamed, a dangling link)
    NoAccess,        // no permission to read it
    IsDirectory,     // a folder bears the name
    NotRegularFile,  // a FIFO, a device or a socket
    OpenFailed,      // any other reason the file would not open
    ReadFailed,      // the system reported an error while reading
    DamagedRecord,   // a field of a record runs past the record's 800 bytes
};

struct FileError {
    FileProblem problem = FileProblem::OpenFailed;
    std::string path;
    std::int64_t record = 0;  // DamagedRecord, ReadFailed: the record, from 1
    RecordDamage damage;      // DamagedRecord: where the record breaks
    int systemError = 0;      // the errno value, where the system gave one

    // What went wrong, in Russian, naming the file and, where it matters, the record (the damaged
    // field stays in `damage`, for tsttool's report).
    std::string message() const;
};

// A value or the error that kept it from being produced.
template <typename T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(FileError error) : error_(std::move(error)) {}

    explicit operator bool() const { return value_.has_value(); }
    T &operator*() { return *value_; }
    const T &operator*() const { return *value_; }
    T *operator->() { return &*value_; }
    const T *operator->() const { return &*value_; }
    const FileError &error() const { return error_; }

private:
    std::optional<T> value_;
    FileError error_;
};

struct RecordRead {
    TstRecord record;
    bool endOfFile = false;  // the read did not find a whole record
};

struct SearchResult {
    bool found = false;
    std::string text;             // the result text of the last record that applies
    std::int64_t record = 0;      // that record's number
    std::int64_t visited = 0;     // result records looked at
};

// An open test file. Closes when it goes out of scope; move-only.
class TstFile {
public:
    // Opens a regular file for reading. A FIFO or a device is refused without being opened
    // for reading in a way that could wait.
    static Outcome<TstFile> open(const std::string &path);

    TstFile(TstFile &&other) noexcept;
    TstFile &operator=(TstFile &&other) noexcept;
    TstFile(const TstFile &) = delete;
    TstFile &operator=(const TstFile &) = delete;
    ~TstFile();

    const std::string &path() const { return path_; }
    std::int64_t size() const { return size_; }
    // Records that begin before the end of the file, a cut-short last one included.
    std::int64_t recordsPresent() const;

    // Record n. n below 1 reads as an empty record at the end of the file.
    Outcome<RecordRead> read(std::int64_t n);

    // Visits records first, first + 1, ... up to the last record present, in one pass, and
    // returns the text of the last one whose range holds the total.
    Outcome<SearchResult> searchResults(std::int64_t first, int total);

private:
    TstFile(int fd, std::string path, std::int64_t size) : fd_(fd), path_(std::move(path)), size_(size) {}
    // Reads count whole records from record first on into buffer, zeros where the file
    // ends; returns false on a read error (error filled in).
    bool readRecords(std::int64_t first, std::size_t count, std::uint8_t *buffer, FileError &error);

    int fd_ = -1;
    std::string path_;
    std::int64_t size_ = 0;
};

// The bytes of a test file made of the records, each at its own 800-byte boundary. When a
// record's texts need more than 780 bytes or hold a character that Windows-1251 lacks, there
// are none, and the problem is in *problem (Russian, naming the record).
std::optional<std::string> encodeTestFile(const std::vector<TstRecord> &records, std::string *problem = nullptr);

// The same bytes, handed to put record by record, so that a test of any size is written
// without holding all of it. Stops at the first record that cannot be encoded, returning
// false with the problem in *problem; the records before it have been handed over.
bool encodeTestFile(const std::vector<TstRecord> &records, const std::function<void(std::string_view)> &put,
                    std::string *problem = nullptr);

// Writes a test file: each record at its own 800-byte boundary, R records make R * 800
// bytes. Refuses, writing nothing, when a record's texts need more than 780 bytes or hold a
// character that Windows-1251 lacks; the problem is then in *problem (Russian).
bool writeTestFile(const std::string &path, const std::vector<TstRecord> &records, std::string *problem = nullptr);

}  // namespace mentrix
