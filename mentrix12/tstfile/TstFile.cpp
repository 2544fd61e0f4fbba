/*
 * Reads test files in 800-byte records, searches result records for a total, and encodes and
 * writes new files. TstFile::open takes a descriptor and the size at that moment from
 * openRegularFile, and later bounds are computed from that stored size. read decodes a single
 * record, while searchResults pulls in chunks through readRecords and decodes only the matching
 * record's text. Writing stands apart from the class: writeTestFile encodes everything in memory,
 * then opens the target.
 */
#include "tstfile/TstFile.h"

#include "tstfile/FileNames.h"
#include "tstfile/RegularFile.h"
#include "tstfile/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mentrix {

namespace {

// searchResults passes chunk.front().data() to readRecords as one buffer for many records; padding
// between elements would misplace those after the first.
static_assert(sizeof(RecordBytes) == kRecordSize, "records lie back to back in a buffer of RecordBytes");

// Records a search reads per system call: 320 records, 256,000 bytes, which stay in the
// processor's cache while the scan walks them.
constexpr std::size_t kSearchChunk = 320;

// Sorts errno values as failures to open. The read paths reuse it for path and systemError, then
// overwrite problem with ReadFailed.
FileError errorFor(const std::string &path, int systemError)
{
    FileError error;
    error.path = path;
    error.systemError = systemError;
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        error.problem = FileProblem::NotFound;
        break;
    case EACCES:
    case EPERM:
        error.problem = FileProblem::NoAccess;
        break;
    case EISDIR:
        error.problem = FileProblem::IsDirectory;
        break;
    case ENXIO:  // a FIFO with no writer, a device without its driver
        error.problem = FileProblem::NotRegularFile;
        break;
    default:
        error.problem = FileProblem::OpenFailed;
        break;
    }
    return error;
}

}  // namespace

std::string FileError::message() const
{
    const std::string name = "«" + readableName(path) + "»";
    const std::string number = std::to_string(record);
    switch (problem) {
    case FileProblem::NotFound:
        return "Файл " + name + " не найден: возможно, он удалён или переименован.";
    case FileProblem::NoAccess:
        return "Нет доступа к файлу " + name + ": его нельзя прочитать.";
    case FileProblem::IsDirectory:
        return name + " — это папка, а не файл теста.";
    case FileProblem::NotRegularFile:
        return name + " — не обычный файл (канал, устройство или сокет), его нельзя открыть как файл теста.";
    case FileProblem::OpenFailed:
        return "Не удалось открыть файл " + name + ": " + systemErrorText(systemError) + ".";
    case FileProblem::ReadFailed:
        return "Не удалось прочитать запись " + number + " файла " + name + ": " + systemErrorText(systemError) + ".";
    case FileProblem::DamagedRecord:
        // Which field breaks the record is for tsttool's report; a person is told the record.
        return "Файл " + name + " повреждён (запись " + number + "), пройти этот тест нельзя.";
    }
    return {};
}

Outcome<TstFile> TstFile::open(const std::string &path)
{
    // c_str() ends at the first NUL, so a path holding one would open a different, shorter name;
    // both cases report NotFound.
    if (path.empty() || path.find('\0') != std::string::npos)
        return errorFor(path, ENOENT);
    const RegularFile opened = openRegularFile(path);
    switch (opened.refused) {
    case RegularFile::Refused::No:
        return TstFile(opened.fd, path, opened.size);
    case RegularFile::Refused::Failed:
        return errorFor(path, opened.systemError);
    case RegularFile::Refused::Directory:
    case RegularFile::Refused::NotRegular:
        break;
    }
    FileError error;
    error.path = path;
    error.problem = opened.refused == RegularFile::Refused::Directory ? FileProblem::IsDirectory : FileProblem::NotRegularFile;
    return error;
}

// Leaving -1 in the source keeps its destructor from closing the descriptor that now belongs here.
TstFile::TstFile(TstFile &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), size_(other.size_)
{
}

TstFile &TstFile::operator=(TstFile &&other) noexcept
{
    // A self-move would otherwise close the descriptor still in use.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        size_ = other.size_;
    }
    return *this;
}

TstFile::~TstFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::int64_t TstFile::recordsPresent() const
{
    const auto record = static_cast<std::int64_t>(kRecordSize);
    // Rounds up, so a cut-short tail counts: 1600 bytes give 2, 1601 give 3, 0 give 0.
    return (size_ + record - 1) / record;
}

bool TstFile::readRecords(std::int64_t first, std::size_t count, std::uint8_t *buffer, FileError &error)
{
    const auto record = static_cast<std::int64_t>(kRecordSize);
    const std::size_t size = count * kRecordSize;
    // Callers keep first within the records present, so the offset stays below the size.
    const std::int64_t offset = (first - 1) * record;
    // With 1000 bytes in the file, record 2 starts at 800: 200 bytes are wanted and the other 600
    // are zeroed below.
    const std::int64_t wanted = std::min<std::int64_t>(static_cast<std::int64_t>(size), size_ - offset);
    const ssize_t got = wanted > 0 ? readAt(fd_, buffer, static_cast<std::size_t>(wanted), offset) : 0;
    if (got < 0) {
        error = errorFor(path_, errno);
        error.problem = FileProblem::ReadFailed;
        error.record = first;
        return false;
    }
    // Past the end of the file (or of what it still holds, had it shrunk since it was
    // opened) the records read as zeros.
    std::memset(buffer + got, 0, size - static_cast<std::size_t>(got));
    return true;
}

Outcome<RecordRead> TstFile::read(std::int64_t n)
{
    RecordRead read;
    const auto record = static_cast<std::int64_t>(kRecordSize);
    // A number outside the file is no error: the caller gets an empty record with endOfFile set,
    // so a test with fewer question records than declared can go on.
    if (n < 1 || n > recordsPresent()) {
        read.endOfFile = true;
        return read;
    }
    RecordBytes bytes{};
    const std::int64_t offset = (n - 1) * record;
    const auto wanted = static_cast<std::size_t>(std::min(record, size_ - offset));
    const ssize_t got = readAt(fd_, bytes.data(), wanted, offset);
    if (got < 0) {
        FileError error = errorFor(path_, errno);
        error.problem = FileProblem::ReadFailed;
        error.record = n;
        return error;
    }
    // Set for a cut-short last record too; its missing bytes stay zero from the initialisation of
    // bytes.
    read.endOfFile = static_cast<std::size_t>(got) < kRecordSize;
    DecodedRecord decoded = decodeRecord(bytes);
    if (decoded.damage) {
        FileError error;
        error.problem = FileProblem::DamagedRecord;
        error.path = path_;
        error.record = n;
        error.damage = *decoded.damage;
        return error;
    }
    read.record = std::move(decoded.record);
    return read;
}

Outcome<SearchResult> TstFile::searchResults(std::int64_t first, int total)
{
    SearchResult result;
    const std::int64_t last = recordsPresent();
    first = std::max<std::int64_t>(first, 1);
    // Having no result records is an ordinary outcome, with found left false. The return also
    // keeps the chunk size below from being zero or negative before its cast to size_t.
    if (first > last)
        return result;

    std::vector<RecordBytes> chunk(static_cast<std::size_t>(std::min<std::int64_t>(kSearchChunk, last - first + 1)));
    RecordBytes match{};
    FileError error;
    for (std::int64_t n = first; n <= last;) {
        // From record 5 to 700 the chunks hold 320, 320 and 56 records, starting at 5, 325 and
        // 645.
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), last - n + 1));
        if (!readRecords(n, count, chunk.front().data(), error))
            return error;
        // Only the last record that applies matters; it is kept once per chunk.
        const ScanResult scan = scanRanges(chunk.data(), count, total);
        // A damaged record anywhere in the range fails the whole search, even when a match was
        // already found. The index is relative to the chunk, hence n is added for the record
        // number.
        if (scan.firstDamaged < count) {
            RecordDamage damage;
            // Called to fill in damage; the range it returns is not needed.
            readRange(chunk[scan.firstDamaged], &damage);
            error = FileError{};
            error.problem = FileProblem::DamagedRecord;
            error.path = path_;
            error.record = n + static_cast<std::int64_t>(scan.firstDamaged);
            error.damage = damage;
            return error;
        }
        const std::size_t matchInChunk = scan.lastMatch;
        if (matchInChunk < count) {
            // Copied, because the next chunk overwrites the buffer; a later match replaces an
            // earlier one.
            match = chunk[matchInChunk];
            result.found = true;
            result.record = n + static_cast<std::int64_t>(matchInChunk);
        }
        result.visited += static_cast<std::int64_t>(count);
        n += static_cast<std::int64_t>(count);
    }
    // The text is decoded once, after the scan, not for each match passed on the way.
    if (result.found)
        result.text = resultText(decodeRecord(match).record);
    return result;
}

bool encodeTestFile(const std::vector<TstRecord> &records, const std::function<void(std::string_view)> &put,
                    std::string *problem)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        const EncodedRecord record = encodeRecord(records[i]);
        if (record.problem != EncodeProblem::None) {
            if (problem)
                *problem = "запись " + std::to_string(i + 1) + ": " + record.message();
            return false;
        }
        // The view points into record.bytes, which lasts for this pass only, so put must use or
        // copy the bytes before it returns.
        put(std::string_view(reinterpret_cast<const char *>(record.bytes.data()), record.bytes.size()));
    }
    return true;
}

std::optional<std::string> encodeTestFile(const std::vector<TstRecord> &records, std::string *problem)
{
    std::string bytes;
    bytes.reserve(records.size() * kRecordSize);
    if (!encodeTestFile(records, [&bytes](std::string_view record) { bytes.append(record); }, problem))
        return std::nullopt;
    return bytes;
}

bool writeTestFile(const std::string &path, const std::vector<TstRecord> &records, std::string *problem)
{
    // Encoding comes before the open, as O_TRUNC empties an existing file: a record that cannot be
    // encoded leaves it untouched.
    const std::optional<std::string> encoded = encodeTestFile(records, problem);
    if (!encoded)
        return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int failure = fd < 0 ? errno : 0;
    const char *data = encoded->data();
    std::size_t left = encoded->size();
    while (failure == 0 && left > 0) {
        const ssize_t put = ::write(fd, data, left);
        if (put < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno and could repeat forever, so it counts as EIO.
        if (put <= 0) {
            failure = put < 0 ? errno : EIO;
            break;
        }
        data += put;
        left -= static_cast<std::size_t>(put);
    }
    // close can report a delayed write error; it is recorded only when no earlier failure exists.
    if (fd >= 0 && ::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0 && problem)
        *problem = "не удалось записать файл «" + path + "» (системная ошибка " + std::to_string(failure) + ")";
    return failure == 0;
}

}  // namespace mentrix
