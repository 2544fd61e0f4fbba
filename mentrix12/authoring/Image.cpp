/*
 * Turns the bytes of a test file into numbered records, either all at once into memory or one at a
 * time from an open file. Most queries branch on fd_: below zero they look in records, otherwise
 * they go through bytes(), which keeps the last block read and refills it when a number falls
 * outside. Record numbers start at 1 and the callers keep them within count(), as nothing here
 * checks them. The const queries change the kept block, so two threads must not query one
 * file-backed image at once.
 */
#include "authoring/Image.h"

#include "authoring/Files.h"
#include "tstfile/RegularFile.h"
#include "tstfile/SystemError.h"
#include "authoring/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <unistd.h>

namespace tsttool {

namespace {

// Every byte of the code page comes back unchanged through a text, so a writer would give a
// whole record's bytes with zeros after its last field: any other byte there lies in the free
// part.
bool freeBytesUsed(const mentrix::RecordBytes &raw, std::size_t used)
{
    // With no free part there is no raw[used] to look at. With used = 797 the test below reads
    // byte 797, then compares bytes 797-798 with 798-799.
    if (used == raw.size())
        return false;
    // All zeros: the first is, and each is the same as the one before it.
    return raw[used] != 0 || std::memcmp(raw.data() + used, raw.data() + used + 1, raw.size() - used - 1) != 0;
}

}  // namespace

ImageRecord decodeImageRecord(std::int64_t number, std::string_view bytes)
{
    ImageRecord entry;
    entry.number = number;
    entry.bytesPresent = std::min(bytes.size(), mentrix::kRecordSize);
    // Starts as zeros, so a record cut short decodes as if zeros followed it.
    mentrix::RecordBytes raw{};
    std::memcpy(raw.data(), bytes.data(), entry.bytesPresent);
    mentrix::DecodedRecord decoded = mentrix::decodeRecord(raw);
    entry.damage = decoded.damage;
    entry.record = std::move(decoded.record);
    // The used count is consulted only for an undamaged record.
    entry.freeBytesUsed = !entry.damage && freeBytesUsed(raw, decoded.used);
    return entry;
}

TestImage decodeImage(std::string_view bytes)
{
    TestImage image;
    // Rounds up, so that a cut-short tail counts: 1700 bytes give 3 records, the last with 100
    // bytes present.
    const std::size_t present = (bytes.size() + mentrix::kRecordSize - 1) / mentrix::kRecordSize;
    image.records.reserve(present);
    for (std::size_t i = 0; i < present; ++i)
        image.records.push_back(decodeImageRecord(static_cast<std::int64_t>(i + 1), bytes.substr(i * mentrix::kRecordSize, mentrix::kRecordSize)));
    return image;
}

std::optional<TestImage> TestImage::open(const std::string &path, std::string *problem)
{
    const mentrix::RegularFile opened = mentrix::openRegularFile(path);
    if (!openedToRead(opened, problem))
        return std::nullopt;
    TestImage image;
    // From here the image owns the descriptor and closes it in its destructor.
    image.fd_ = opened.fd;
    image.size_ = opened.size;
    return image;
}

// The source is left with fd_ at -1, so that only one of the two closes the file, and with no
// block, as its buffer has moved away.
TestImage::TestImage(TestImage &&other) noexcept
    : records(std::move(other.records)), fd_(std::exchange(other.fd_, -1)), size_(other.size_),
      block_(std::move(other.block_)), blockStart_(std::exchange(other.blockStart_, 0))
{
}

TestImage &TestImage::operator=(TestImage &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        records = std::move(other.records);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        block_ = std::move(other.block_);
        blockStart_ = std::exchange(other.blockStart_, 0);
    }
    return *this;
}

TestImage::~TestImage()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// For a file-backed image only. The view covers just the bytes present and points into block_, so
// reading another block invalidates it.
std::string_view TestImage::bytes(std::int64_t number) const
{
    const std::int64_t offset = (number - 1) * kRecord;
    const auto present = static_cast<std::size_t>(std::min(kRecord, size_ - offset));

    if (blockStart_ == 0 || number < blockStart_ || number >= blockStart_ + kBlock) {
        // Blocks lie at fixed places, so that going through the file backwards reads each
        // once too.
        blockStart_ = 0;
        // Record 200 gives 199 / 80 * 80 + 1 = 161, the block of records 161 to 240.
        const std::int64_t start = (number - 1) / kBlock * kBlock + 1;
        const std::int64_t from = (start - 1) * kRecord;
        const auto wanted = static_cast<std::size_t>(std::min(kBlock * kRecord, size_ - from));
        block_.resize((wanted + mentrix::kRecordSize - 1) / mentrix::kRecordSize);
        char *data = reinterpret_cast<char *>(block_.data());
        std::size_t done = 0;
        if (mentrix::readAt(fd_, data, wanted, from, &done) < 0) {
            const int error = errno;
            // Names the record where reading stopped: 1700 bytes into the block that starts at 161
            // is record 163.
            throw ReadError("не удалось прочитать запись " + std::to_string(start + static_cast<std::int64_t>(done) / kRecord)
                            + ": " + mentrix::systemErrorText(error));
        }
        // A file that shrank after it was opened reads as zeros where it no longer reaches,
        // as the player reads it; so does the rest of a record cut short.
        std::memset(data + done, 0, block_.size() * mentrix::kRecordSize - done);
        // Set only once the block is filled; after a throw it stays 0, and the next call reads
        // again instead of using a half-filled buffer.
        blockStart_ = start;
    }
    return {reinterpret_cast<const char *>(block_[static_cast<std::size_t>(number - blockStart_)].data()), present};
}

ImageRecord TestImage::at(std::int64_t number) const
{
    if (fd_ < 0)
        return records[static_cast<std::size_t>(number - 1)];
    return decodeImageRecord(number, bytes(number));
}

const mentrix::RecordBytes &TestImage::rawAt(std::int64_t number) const
{
    // Called for its effect: it brings the record's block into block_, or throws ReadError.
    bytes(number);
    return block_[static_cast<std::size_t>(number - blockStart_)];
}

ImageRecord TestImage::cp1251At(std::int64_t number) const
{
    if (fd_ < 0) {
        ImageRecord entry = records[static_cast<std::size_t>(number - 1)];
        // Records in memory hold decoded texts, so these are converted back; the file branch below
        // never decodes them.
        for (mentrix::RecordField field : mentrix::kRecordFields) {
            if (mentrix::isTextField(field))
                entry.record.textField(field) = toCp1251(entry.record.textField(field));
        }
        return entry;
    }
    ImageRecord entry;
    entry.number = number;
    entry.bytesPresent = bytesPresentAt(number);
    const mentrix::RecordBytes &raw = rawAt(number);
    mentrix::DecodedRecord decoded = mentrix::decodeRecordAsCp1251(raw);
    entry.damage = decoded.damage;
    entry.record = std::move(decoded.record);
    entry.freeBytesUsed = !entry.damage && freeBytesUsed(raw, decoded.used);
    return entry;
}

std::optional<mentrix::RecordRange> TestImage::rangeAt(std::int64_t number) const
{
    if (fd_ < 0) {
        const ImageRecord &entry = records[static_cast<std::size_t>(number - 1)];
        if (entry.damaged())
            return std::nullopt;
        return mentrix::RecordRange::of(entry.record);
    }
    return mentrix::readRange(rawAt(number));
}

std::optional<mentrix::RecordDamage> TestImage::damageAt(std::int64_t number) const
{
    if (fd_ < 0)
        return records[static_cast<std::size_t>(number - 1)].damage;
    // Filled in by readRange when it finds no range.
    mentrix::RecordDamage damage;
    if (mentrix::readRange(rawAt(number), &damage))
        return std::nullopt;
    return damage;
}

std::size_t TestImage::bytesPresentAt(std::int64_t number) const
{
    if (fd_ < 0)
        return records[static_cast<std::size_t>(number - 1)].bytesPresent;
    return static_cast<std::size_t>(std::min(kRecord, size_ - (number - 1) * kRecord));
}

mentrix::TestLayout layoutOf(const TestImage &image)
{
    // Reading the declared count from a file can throw ReadError.
    const std::int16_t declared = image.empty() ? std::int16_t{0} : image.at(1).record.count;
    return mentrix::layoutFor(declared, image.count());
}

// If firstResult is 12, record 11 is question 10 and record 12 is result 1.
std::string describeRecord(const mentrix::TestLayout &layout, std::int64_t number)
{
    if (number == 1)
        return "заголовок";
    if (number < layout.firstResult)
        return "вопрос " + std::to_string(number - 1);
    return "результат " + std::to_string(number - layout.firstResult + 1);
}

}  // namespace tsttool
