// Small builders for test files: raw records byte by byte (for the decoder and for damaged
// files) and whole files written through the writer.
#pragma once

#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixtures {

// A text field: its 2-byte length and its bytes (already Windows-1251).
inline QByteArray textField(const QByteArray &bytes, int declaredLength = -1)
{
    const int length = declaredLength < 0 ? bytes.size() : declaredLength;
    QByteArray field;
    field.append(char(length & 0xFF)).append(char((length >> 8) & 0xFF));
    return field + bytes;
}

// A number field, little-endian two's complement.
inline QByteArray numberField(int value)
{
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    QByteArray field;
    field.append(char(bits & 0xFF)).append(char(bits >> 8));
    return field;
}

// Pads a record's fields to its 800 bytes with fill.
inline QByteArray padded(QByteArray fields, char fill = 0)
{
    if (fields.size() < int(mentrix::kRecordSize))
        fields.append(QByteArray(int(mentrix::kRecordSize) - fields.size(), fill));
    return fields;
}

inline mentrix::RecordBytes toRecord(const QByteArray &bytes)
{
    mentrix::RecordBytes record{};
    for (int i = 0; i < bytes.size() && i < int(record.size()); ++i)
        record[std::size_t(i)] = std::uint8_t(bytes[i]);
    return record;
}

inline mentrix::TstRecord header(const std::string &heading, int questions)
{
    mentrix::TstRecord record;
    record.text = heading;
    record.count = std::int16_t(questions);
    return record;
}

inline mentrix::TstRecord question(const std::string &text, int count, const std::vector<std::string> &answers,
                                   const std::vector<int> &scores)
{
    mentrix::TstRecord record;
    record.text = text;
    record.count = std::int16_t(count);
    std::string *fields[] = {&record.answers[0], &record.answers[1], &record.answers[2], &record.answers[3]};
    std::int16_t *numbers[] = {&record.scores[0], &record.scores[1], &record.scores[2], &record.scores[3]};
    for (std::size_t i = 0; i < answers.size() && i < 4; ++i)
        *fields[i] = answers[i];
    for (std::size_t i = 0; i < scores.size() && i < 4; ++i)
        *numbers[i] = std::int16_t(scores[i]);
    return record;
}

inline mentrix::TstRecord result(int lowest, int bound, const std::vector<std::string> &pieces)
{
    mentrix::TstRecord record = question({}, 0, pieces, {lowest, bound});
    return record;
}

inline std::string native(const QString &path) { return QFile::encodeName(path).toStdString(); }

// Writes bytes to dir/name and returns the path.
inline QString writeBytes(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

// Writes records through the writer to dir/name and returns the path.
inline QString writeTest(const QString &dir, const QString &name, const std::vector<mentrix::TstRecord> &records)
{
    const QString path = QDir(dir).filePath(name);
    std::string problem;
    if (!mentrix::writeTestFile(native(path), records, &problem))
        qFatal("cannot write the fixture %s: %s", qPrintable(path), problem.c_str());
    return path;
}

}  // namespace fixtures
