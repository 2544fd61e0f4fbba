// A test file as the tool sees it: every record present, decoded, with what the player
// would not notice (a record cut short, bytes left in the free part) and what it refuses
// (a damaged record). And which records the player takes for questions and for results.
//
// Records are decoded when they are asked for, so a file of any size is gone through in the
// memory of a few records; a file on disk is read a block of records at a time.
#pragma once

#include "tstfile/PlayRules.h"
#include "tstfile/TstRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tsttool {

struct ImageRecord {
    std::int64_t number = 0;                      // from 1
    mentrix::TstRecord record;                    // all empty when damaged
    std::optional<mentrix::RecordDamage> damage;  // a field runs past the 800 bytes
    std::size_t bytesPresent = mentrix::kRecordSize;  // fewer for a last record cut short
    bool freeBytesUsed = false;  // a byte after the last field is not zero

    bool partial() const { return bytesPresent < mentrix::kRecordSize; }
    bool damaged() const { return damage.has_value(); }
};

// The system failed to read a file that was open; what() says why, in Russian.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A test file's records: held in memory (records, as decodeImage fills them or a caller puts
// them together one by one), or read from a file as they are asked for (open()), so that a
// file of any size is gone through in the memory of a few records. count(), at() and empty()
// answer alike for both.
class TestImage {
public:
    TestImage() = default;
    // A regular file, read a block of records at a time as records are asked for. A folder,
    // a FIFO or a device is refused without waiting on it; *problem then says why.
    static std::optional<TestImage> open(const std::string &path, std::string *problem);

    TestImage(TestImage &&) noexcept;
    TestImage &operator=(TestImage &&) noexcept;
    ~TestImage();

    // In memory: the records present, a cut-short last one included. Empty for an image
    // read from a file.
    std::vector<ImageRecord> records;

    // Records present, a cut-short last one included.
    std::int64_t count() const
    {
        return fd_ >= 0 ? (size_ + kRecord - 1) / kRecord : static_cast<std::int64_t>(records.size());
    }
    bool empty() const { return count() == 0; }
    // The open file of an image read from one, -1 for one in memory.
    int descriptor() const { return fd_; }
    // Record number, 1 to count(). Throws ReadError when the file cannot be read.
    ImageRecord at(std::int64_t number) const;
    // Record number with its texts in the file's Windows-1251 bytes, not decoded.
    ImageRecord cp1251At(std::int64_t number) const;
    // The range of record number as a result, read without its texts; none when it is damaged.
    std::optional<mentrix::RecordRange> rangeAt(std::int64_t number) const;
    // The first field of record number that runs past its end, read without its texts.
    std::optional<mentrix::RecordDamage> damageAt(std::int64_t number) const;
    std::size_t bytesPresentAt(std::int64_t number) const;

private:
    static constexpr std::int64_t kRecord = static_cast<std::int64_t>(mentrix::kRecordSize);
    // Records read from a file at once: 80 records, 64,000 bytes.
    static constexpr std::int64_t kBlock = 80;

    // The bytes of record number from the file: in the block read last, or read now.
    std::string_view bytes(std::int64_t number) const;
    // Record number's bytes, zeros after a record cut short; valid until another block is read.
    const mentrix::RecordBytes &rawAt(std::int64_t number) const;

    int fd_ = -1;  // the open file, for open()
    std::int64_t size_ = 0;
    mutable std::vector<mentrix::RecordBytes> block_;  // the block of records read last
    mutable std::int64_t blockStart_ = 0;  // its first record, 0 for none
};

// One record from its bytes (fewer than 800 for a record cut short).
ImageRecord decodeImageRecord(std::int64_t number, std::string_view bytes);

// Decodes the bytes of a whole test file into records in memory.
TestImage decodeImage(std::string_view bytes);

// The roles of the records, as the player goes through the file (an empty file declares no
// questions).
mentrix::TestLayout layoutOf(const TestImage &image);

// What a record is to the player, in the words of reports and messages: "вопрос 3".
std::string describeRecord(const mentrix::TestLayout &layout, std::int64_t number);

}  // namespace tsttool
