// Test files made from a stream of bytes (a seeded generator in the suites, the fuzzer's
// input in the fuzz target), shaped so that what the check looks at happens often: ranges in a
// narrow window that overlap, hide each other and leave gaps, scores near the ends of the
// totals, headers that announce another number of questions, damaged records, bytes left in
// a record's free part and a last record cut short.
#pragma once

#include "tstfile/TstRecord.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace tsttool::reference {

template <typename NextByte>
std::int16_t randomScore(NextByte &next)
{
    const std::uint8_t kind = next();
    const int value = next();
    if (kind < 12)
        return static_cast<std::int16_t>(kind & 1 ? 32767 - value : -32768 + value);
    return static_cast<std::int16_t>(value % 13 - 4);
}

template <typename NextByte>
mentrix::TstRecord randomRecord(NextByte &next, bool result)
{
    static const char *const kWords[] = {"Вопрос", "ответ", "тест:", "12:", "@поле", "#", "", " ", "а\nб", "x\\y", "\t"};
    mentrix::TstRecord r;
    const auto text = [&] {
        std::string t;
        for (int n = next() % 4; n > 0; --n)
            t += std::string(n < 3 ? " " : "") + kWords[next() % 11];
        return t;
    };
    r.text = next() % 4 == 0 ? text() : std::string();
    r.count = static_cast<std::int16_t>(next() % 7 - 1);
    for (std::string &a : r.answers)
        a = next() % 3 == 0 ? std::string() : text();
    for (std::int16_t &s : r.scores)
        s = randomScore(next);
    if (result) {
        const int lowest = next() % 16 - 3;
        r.scores[0] = static_cast<std::int16_t>(next() % 16 == 0 ? randomScore(next) : lowest);
        r.scores[1] = static_cast<std::int16_t>(next() % 16 == 0 ? randomScore(next) : lowest + next() % 7 - 1);
    }
    return r;
}

// A whole file of at most `limit` records.
template <typename NextByte>
std::string randomTestFile(NextByte &next, int limit)
{
    const int records = next() % limit;
    const int questions = next() % 6;
    std::string file;
    for (int i = 0; i < records; ++i) {
        mentrix::TstRecord r = randomRecord(next, i > questions);
        if (i == 0)
            r.count = static_cast<std::int16_t>(next() % 8 == 0 ? next() % 9 - 1 : questions);
        mentrix::EncodedRecord encoded = mentrix::encodeRecord(r);
        const std::uint8_t fault = next();
        if (fault < 6)  // a length that runs past the record
            encoded.bytes[0] = 0xFF, encoded.bytes[1] = 0x03;
        else if (fault < 14)  // a byte in the free part
            encoded.bytes[mentrix::kRecordSize - 1 - next() % 40] = static_cast<std::uint8_t>(next() | 1);
        file.append(reinterpret_cast<const char *>(encoded.bytes.data()), encoded.bytes.size());
    }
    if (!file.empty() && next() % 8 == 0)
        file.resize(file.size() - 1 - next() % 799);
    return file;
}

}  // namespace tsttool::reference
