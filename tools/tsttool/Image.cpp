/*
 * Cuts the bytes of a test file into fixed-size records, decodes each one and gives it a role.
 * DecodeImage builds the image, LayoutOf derives the layout from its first record and its record
 * count, and DescribeRecord words a record number by that layout.
 */
#include "Image.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tsttool {

TestImage DecodeImage(std::string_view bytes)
{
    TestImage image;
    image.fileSize = static_cast<std::int64_t>(bytes.size());
    // Rounds up, so a cut-short tail counts as a record: with 800-byte records, 1700 bytes make 3,
    // the last holding 100.
    const std::size_t present = (bytes.size() + mentrix::kRecordSize - 1) / mentrix::kRecordSize;
    image.records.reserve(present);
    for (std::size_t i = 0; i < present; ++i) {
        ImageRecord entry;
        entry.number = static_cast<std::int64_t>(i + 1);
        const std::size_t offset = i * mentrix::kRecordSize;
        entry.bytesPresent = std::min(mentrix::kRecordSize, bytes.size() - offset);
        // Starts as zeros, so a short record is decoded as if padded to full size.
        mentrix::RecordBytes raw{};
        std::memcpy(raw.data(), bytes.data() + offset, entry.bytesPresent);
        mentrix::DecodedRecord decoded = mentrix::DecodeRecord(raw);
        entry.damage = decoded.damage;
        entry.record = std::move(decoded.record);
        if (!entry.damage) {
            // Encoding the decoded fields gives the same bytes with zeros after the last
            // field; any difference lies in the free part.
            const mentrix::EncodedRecord again = mentrix::EncodeRecord(entry.record);
            // Compared with the padded copy, so being cut short does not by itself set the flag.
            entry.freeBytesUsed = again.problem != mentrix::EncodeProblem::None || again.bytes != raw;
        }
        image.records.push_back(std::move(entry));
    }
    return image;
}

mentrix::TestLayout LayoutOf(const TestImage &image)
{
    const std::int16_t declared = image.records.empty() ? std::int16_t{0} : image.records.front().record.Count;
    return mentrix::LayoutFor(declared, static_cast<std::int64_t>(image.records.size()));
}

std::string DescribeRecord(const mentrix::TestLayout &layout, std::int64_t number)
{
    if (number == 1)
        return "заголовок";
    // With firstResult 5, record 4 is question 3 and record 5 is result 1.
    if (number < layout.firstResult)
        return "вопрос " + std::to_string(number - 1);
    return "результат " + std::to_string(number - layout.firstResult + 1);
}

}  // namespace tsttool
