#include "tstfile/TstRecord.h"

#include "tstfile/Cp1251.h"
#include "tstfile/Plural.h"

#include <algorithm>
#include <cstring>

namespace mentrix {

namespace {

std::uint16_t read16(const RecordBytes &bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int16_t toSigned(std::uint16_t value)
{
    // Two's complement without relying on the implementation's narrowing.
    return value < 0x8000 ? static_cast<std::int16_t>(value) : static_cast<std::int16_t>(static_cast<int>(value) - 0x10000);
}

void write16(RecordBytes &bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Walks the ten fields from the first byte. For each field calls visit(field, offset, size),
// where size is the text's length (texts) or 2 (numbers) and offset is where the text's bytes
// or the number start. Stops at the first field that does not fit and reports it.
template <typename Visit>
bool walkFields(const RecordBytes &bytes, RecordDamage *damage, Visit &&visit)
{
    std::size_t pos = 0;
    for (RecordField field : kRecordFields) {
        if (pos + 2 > kRecordSize) {
            if (damage)
                *damage = {field, pos, 2};
            return false;
        }
        if (isTextField(field)) {
            const std::size_t length = read16(bytes, pos);
            if (pos + 2 + length > kRecordSize) {
                if (damage)
                    *damage = {field, pos, 2 + length};
                return false;
            }
            visit(field, pos + 2, length);
            pos += 2 + length;
        } else {
            visit(field, pos, 2);
            pos += 2;
        }
    }
    return true;
}

}  // namespace

const std::string &TstRecord::textField(RecordField field) const
{
    return field == RecordField::Text ? text : answers[std::size_t(int(field) - int(RecordField::Answer1))];
}

std::string &TstRecord::textField(RecordField field)
{
    return field == RecordField::Text ? text : answers[std::size_t(int(field) - int(RecordField::Answer1))];
}

std::int16_t TstRecord::numberField(RecordField field) const
{
    return field == RecordField::Count ? count : scores[std::size_t(int(field) - int(RecordField::Score1))];
}

void TstRecord::setNumberField(RecordField field, std::int16_t value)
{
    if (field == RecordField::Count)
        count = value;
    else
        scores[std::size_t(int(field) - int(RecordField::Score1))] = value;
}

const char *fieldName(RecordField field)
{
    switch (field) {
    case RecordField::Text: return "Text";
    case RecordField::Count: return "Count";
    case RecordField::Answer1: return "Answer1";
    case RecordField::Answer2: return "Answer2";
    case RecordField::Answer3: return "Answer3";
    case RecordField::Answer4: return "Answer4";
    case RecordField::Score1: return "Score1";
    case RecordField::Score2: return "Score2";
    case RecordField::Score3: return "Score3";
    case RecordField::Score4: return "Score4";
    }
    return "?";
}

bool isTextField(RecordField field)
{
    return field == RecordField::Text || (field >= RecordField::Answer1 && field <= RecordField::Answer4);
}

std::string describeDamage(const RecordDamage &damage)
{
    const bool text = isTextField(damage.field);
    return std::string(text ? "длина текста поля " : "поле ") + fieldName(damage.field)
           + (text ? " выходит за пределы записи" : " не помещается в запись") + " (800 байт)";
}

namespace {

DecodedRecord decodeWith(const RecordBytes &bytes, bool asCp1251)
{
    DecodedRecord decoded;
    TstRecord &r = decoded.record;
    RecordDamage damage;
    const bool whole = walkFields(bytes, &damage, [&](RecordField field, std::size_t offset, std::size_t size) {
        if (!isTextField(field))
            r.setNumberField(field, toSigned(read16(bytes, offset)));
        else if (asCp1251)
            r.textField(field).assign(reinterpret_cast<const char *>(bytes.data() + offset), size);
        else
            appendCp1251AsUtf8(r.textField(field), bytes.data() + offset, size);
        decoded.used = offset + size;
    });
    if (!whole) {
        decoded.record = TstRecord{};
        decoded.damage = damage;
    }
    return decoded;
}

}  // namespace

DecodedRecord decodeRecord(const RecordBytes &bytes) { return decodeWith(bytes, false); }
DecodedRecord decodeRecordAsCp1251(const RecordBytes &bytes) { return decodeWith(bytes, true); }

std::optional<RecordRange> readRange(const RecordBytes &bytes, RecordDamage *damage)
{
    // The same walk as decodeRecord, but the texts are only stepped over: a search visits
    // every result record and decodes the texts of the one it shows.
    RecordRange range;
    const bool whole = walkFields(bytes, damage, [&](RecordField field, std::size_t offset, std::size_t) {
        if (field == RecordField::Score1)
            range.lowest = toSigned(read16(bytes, offset));
        else if (field == RecordField::Score2)
            range.bound = toSigned(read16(bytes, offset));
    });
    if (!whole)
        return std::nullopt;
    return range;
}

ScanResult scanRanges(const RecordBytes *records, std::size_t count, int total)
{
    // A record is whole exactly when the end of its last field, found by adding up the
    // heads and lengths, lies within its 800 bytes: positions only grow, so every field
    // before the last then fits too. Heads are read at a position clamped into the record,
    // so a damaged record is never read outside its bytes; its values are not used. Without
    // branches per field, the walks of several records overlap in the processor, which is
    // what keeps the search close to the speed of reading the file.
    static constexpr std::size_t kLastHead = kRecordSize - 2;
    const auto head = [](const RecordBytes &bytes, std::size_t pos) {
        return static_cast<std::size_t>(read16(bytes, std::min(pos, kLastHead)));
    };
    ScanResult result{count, count};
    for (std::size_t i = 0; i < count; ++i) {
        const RecordBytes &bytes = records[i];
        std::size_t pos = 2 + head(bytes, 0) + 2;  // Text, then Count
        pos += 2 + head(bytes, pos);               // Answer1
        pos += 2 + head(bytes, pos);               // Answer2
        pos += 2 + head(bytes, pos);               // Answer3
        pos += 2 + head(bytes, pos);               // Answer4
        if (pos + 8 > kRecordSize) {               // the four scores do not fit
            result.firstDamaged = i;
            break;
        }
        const RecordRange range{toSigned(read16(bytes, pos)), toSigned(read16(bytes, pos + 2))};
        if (range.holds(total))
            result.lastMatch = i;
    }
    return result;
}

int visibleAnswers(std::int16_t count) { return count >= 4 ? 4 : count >= 3 ? 3 : 2; }

RecordRange RecordRange::inclusive(int from, int to)
{
    constexpr int kLowest = -32768;
    from = std::clamp(from, kLowest, kHighestRangeEnd);
    to = std::clamp(to, kLowest - 1, kHighestRangeEnd);
    return {static_cast<std::int16_t>(from), static_cast<std::int16_t>(std::max(to + 1, from))};
}

std::string resultText(const TstRecord &record)
{
    const auto &a = record.answers;
    std::string text;
    text.reserve(a[0].size() + a[1].size() + a[2].size() + a[3].size() + 3);
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (k > 0)
            text += ' ';
        text += a[k];
    }
    return text;
}

EncodedRecord encodeRecord(const TstRecord &record)
{
    EncodedRecord encoded;
    std::array<std::string, kFieldCount> converted;
    std::size_t total = 0;
    for (RecordField field : kRecordFields) {
        if (!isTextField(field))
            continue;
        std::string &bytes = converted[std::size_t(field)];
        if (!utf8ToCp1251(record.textField(field), bytes)) {
            encoded.problem = EncodeProblem::NotCp1251;
            encoded.field = field;
            return encoded;
        }
        total += bytes.size();
    }
    encoded.textBytes = total;
    if (total > kMaxTextBytes) {
        encoded.problem = EncodeProblem::TooLong;
        return encoded;
    }
    std::size_t pos = 0;
    for (RecordField field : kRecordFields) {
        if (isTextField(field)) {
            const std::string &bytes = converted[std::size_t(field)];
            write16(encoded.bytes, pos, static_cast<std::uint16_t>(bytes.size()));
            std::memcpy(encoded.bytes.data() + pos + 2, bytes.data(), bytes.size());
            pos += 2 + bytes.size();
        } else {
            write16(encoded.bytes, pos, static_cast<std::uint16_t>(record.numberField(field)));
            pos += 2;
        }
    }
    return encoded;
}

std::string EncodedRecord::message() const
{
    switch (problem) {
    case EncodeProblem::None:
        return {};
    case EncodeProblem::NotCp1251:
        return std::string("поле ") + fieldName(field)
               + " содержит символ, которого нет в кодировке Windows-1251, или не является текстом UTF-8";
    case EncodeProblem::TooLong:
        return "тексты записи занимают " + counted(static_cast<long long>(textBytes), "байт", "байта", "байт") + ", а в записи есть место только для "
               + std::to_string(kMaxTextBytes) + " байт";
    }
    return {};
}

}  // namespace mentrix
