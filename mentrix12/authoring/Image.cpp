#include "authoring/Image.h"

#include "authoring/Files.h"
#include "tstfile/RegularFile.h"
#include "tstfile/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <unistd.h>

namespace tsttool {

ImageRecord decodeImageRecord(std::int64_t number, std::string_view bytes)
{
    ImageRecord entry;
    entry.number = number;
    entry.bytesPresent = std::min(bytes.size(), mentrix::kRecordSize);
    mentrix::RecordBytes raw{};
    std::memcpy(raw.data(), bytes.data(), entry.bytesPresent);
    mentrix::DecodedRecord decoded = mentrix::decodeRecord(raw);
    entry.damage = decoded.damage;
    entry.record = std::move(decoded.record);
    if (!entry.damage) {
        // Encoding the decoded fields gives the same bytes with zeros after the last
        // field; any difference lies in the free part.
        const mentrix::EncodedRecord again = mentrix::encodeRecord(entry.record);
        entry.freeBytesUsed = again.problem != mentrix::EncodeProblem::None || again.bytes != raw;
    }
    return entry;
}

TestImage decodeImage(std::string_view bytes)
{
    TestImage image;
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
    image.fd_ = opened.fd;
    image.size_ = opened.size;
    return image;
}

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

std::string_view TestImage::bytes(std::int64_t number) const
{
    const std::int64_t offset = (number - 1) * kRecord;
    const auto present = static_cast<std::size_t>(std::min(kRecord, size_ - offset));

    if (blockStart_ == 0 || number < blockStart_ || number >= blockStart_ + kBlock) {
        // Blocks lie at fixed places, so that going through the file backwards reads each
        // once too.
        blockStart_ = 0;
        const std::int64_t start = (number - 1) / kBlock * kBlock + 1;
        const std::int64_t from = (start - 1) * kRecord;
        const auto wanted = static_cast<std::size_t>(std::min(kBlock * kRecord, size_ - from));
        block_.resize(wanted);
        std::size_t done = 0;
        if (mentrix::readAt(fd_, block_.data(), wanted, from, &done) < 0) {
            const int error = errno;
            throw ReadError("не удалось прочитать запись " + std::to_string(start + static_cast<std::int64_t>(done) / kRecord)
                            + ": " + mentrix::systemErrorText(error));
        }
        // A file that shrank after it was opened reads as zeros where it no longer reaches,
        // as the player reads it.
        std::fill(block_.begin() + static_cast<std::ptrdiff_t>(done), block_.end(), '\0');
        blockStart_ = start;
    }
    return std::string_view(block_).substr(static_cast<std::size_t>((number - blockStart_) * kRecord), present);
}

ImageRecord TestImage::at(std::int64_t number) const
{
    if (fd_ < 0)
        return records[static_cast<std::size_t>(number - 1)];
    return decodeImageRecord(number, bytes(number));
}

mentrix::TestLayout layoutOf(const TestImage &image)
{
    const std::int16_t declared = image.empty() ? std::int16_t{0} : image.at(1).record.count;
    return mentrix::layoutFor(declared, image.count());
}

std::string describeRecord(const mentrix::TestLayout &layout, std::int64_t number)
{
    if (number == 1)
        return "заголовок";
    if (number < layout.firstResult)
        return "вопрос " + std::to_string(number - 1);
    return "результат " + std::to_string(number - layout.firstResult + 1);
}

}  // namespace tsttool
