// Small builders for the tsttool suites: records, raw record bytes for what a writer would
// never produce (damaged records, bytes in the free part), and readable diagnostics.
#pragma once

#include "tstfile/Cp1251.h"
#include "authoring/Diagnostic.h"
#include "authoring/Image.h"
#include "authoring/Source.h"
#include "tsttool/Tool.h"
#include "tstfile/TstFile.h"
#include "tstfile/TstRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fixtures {

inline mentrix::TstRecord record(const std::string &text, int count, const std::vector<std::string> &answers = {},
                                 const std::vector<int> &scores = {})
{
    mentrix::TstRecord r;
    r.text = text;
    r.count = std::int16_t(count);
    std::string *texts[] = {&r.answers[0], &r.answers[1], &r.answers[2], &r.answers[3]};
    std::int16_t *numbers[] = {&r.scores[0], &r.scores[1], &r.scores[2], &r.scores[3]};
    for (std::size_t i = 0; i < answers.size() && i < 4; ++i)
        *texts[i] = answers[i];
    for (std::size_t i = 0; i < scores.size() && i < 4; ++i)
        *numbers[i] = std::int16_t(scores[i]);
    return r;
}

// A result record: the range lowest <= T < bound and the four pieces of its text.
inline mentrix::TstRecord result(int lowest, int bound, const std::vector<std::string> &pieces)
{
    return record({}, 0, pieces, {lowest, bound});
}

// A clean two-question test: totals 0..3, results 0..1 and 2..3.
// The source form of cleanTest(), as dump writes it and build reads it.
inline constexpr char kCleanTestSource[] = "Тест: Проверка\n"
                                           "\n"
                                           "Вопрос: Первый вопрос?\n"
                                           "  1: Да\n"
                                           "  0: Нет\n"
                                           "\n"
                                           "Вопрос: Второй вопрос?\n"
                                           "  2: Часто\n"
                                           "  1: Иногда\n"
                                           "  0: Никогда\n"
                                           "\n"
                                           "Результат от 0 до 1: Мало баллов.\n"
                                           "\n"
                                           "Результат от 2 до 3: Много баллов.\n";

inline std::vector<mentrix::TstRecord> cleanTest()
{
    return {record("Проверка", 2),
            record("Первый вопрос?", 2, {"Да", "Нет"}, {1, 0}),
            record("Второй вопрос?", 3, {"Часто", "Иногда", "Никогда"}, {2, 1, 0}),
            result(0, 2, {"Мало", "баллов.", "", ""}),
            result(2, 4, {"Много", "баллов.", "", ""})};
}

inline std::string encode(const std::vector<mentrix::TstRecord> &records) { return mentrix::encodeTestFile(records).value(); }
inline QByteArray toBytes(const std::string &bytes) { return QByteArray(bytes.data(), qsizetype(bytes.size())); }

// A whole file's bytes, or "(missing)" when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Writes a whole file; false when it could not.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A device of the test's own at path, so that a write the program should refuse, had the
// refusal gone, lands in the test's folder and never on the system's devices: as root a
// character device with the numbers of the null device, otherwise (no device can be made)
// a FIFO, which is no regular file either.
inline bool makeDevice(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 || ::mkfifo(name.constData(), 0600) == 0;
}

// Raw fields, for records the writer would not make.
inline std::string textField(const std::string &cp1251, int declaredLength = -1)
{
    const int length = declaredLength < 0 ? int(cp1251.size()) : declaredLength;
    return std::string{char(length & 0xFF), char((length >> 8) & 0xFF)} + cp1251;
}
inline std::string numberField(int value)
{
    const auto bits = std::uint16_t(std::int16_t(value));
    return std::string{char(bits & 0xFF), char(bits >> 8)};
}
inline std::string padded(std::string fields, char fill = 0)
{
    fields.resize(mentrix::kRecordSize, fill);
    return fields;
}

// A record whose Answer2 claims more bytes than the record holds.
inline std::string damagedRecord()
{
    return padded(textField("") + numberField(0) + textField("") + textField("", 900));
}

inline QString where(const tsttool::Diagnostic &d)
{
    if (d.place.line)
        return QStringLiteral("%1:%2").arg(d.place.line).arg(d.place.column);
    return d.place.record ? QStringLiteral("запись %1").arg(d.place.record) : QStringLiteral("файл");
}

// "LINE:COLUMN: message" (or "запись N: message") for each diagnostic, to compare and to show.
inline QStringList lines(const tsttool::Diagnostics &diagnostics)
{
    QStringList lines;
    for (const tsttool::Diagnostic &d : diagnostics)
        lines << where(d) + QStringLiteral(": ") + QString::fromStdString(d.message);
    return lines;
}
inline QStringList lines(const tsttool::DiagnosticLog &diagnostics) { return lines(diagnostics.kept()); }

inline tsttool::ParsedSource parse(const QString &source) { return tsttool::parseSource(source.toStdString()); }

}  // namespace fixtures
