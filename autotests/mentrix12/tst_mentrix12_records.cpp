// Decoding and encoding single records, from byte fixtures; the Windows-1251 table.
#include "tstfile/Cp1251.h"
#include "tstfile/Plural.h"
#include "TstFixtures.h"
#include "tstfile/TstRecord.h"
#include "tstfile/Utf8.h"

#include <QSet>
#include <QTest>

#include <iconv.h>

using namespace mentrix;
using fixtures::numberField;
using fixtures::padded;
using fixtures::textField;
using fixtures::toRecord;

// QTest keeps the values of a data column by their meta-type, and damage_data and
// encodeRefuses_data both have a column of RecordField. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(mentrix::RecordField)

namespace {

// Turns a spaced hex dump into raw bytes: hex("FD FF") gives the two bytes 0xFD 0xFF. Lets the
// fixtures be written the way the bytes lie in a record.
QByteArray hex(const char *hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// The question record of the format's worked example, as its first 26 bytes.
const char kWorkedExample[] = "01 00 51 02 00 02 00 C4 E0 03 00 CD E5 F2 00 00 00 00 02 00 00 00 00 00 00 00";

// The decoded side of kWorkedExample; the two have to change together. Texts are held here as
// UTF-8, two bytes for each Cyrillic letter, while the length heads in the bytes count
// Windows-1251, one byte a letter: "Нет" is 6 bytes here and 3 there. Fields left unset must equal
// the zeros of the dump, so the comparison also rests on the defaults of TstRecord.
TstRecord workedExample()
{
    TstRecord record;
    record.text = "Q";
    record.count = 2;
    record.answers[0] = "Да";
    record.answers[1] = "Нет";
    record.scores[0] = 2;
    return record;
}

// One conversion through the system's iconv, a decoder independent of ours; -1 when iconv
// refuses the input.
long long throughIconv(const char *to, const char *from, std::string input)
{
    // iconv_open takes the target first and the source second, the same order as this function's
    // own parameters. A descriptor is opened for each call, so no conversion state passes from one
    // byte to the next.
    const iconv_t cd = ::iconv_open(to, from);
    if (cd == iconv_t(-1))
        qFatal("iconv cannot convert from %s to %s", from, to);
    // Starts at zero because a conversion to Windows-1251 writes just one of the four bytes. Four
    // bytes are also all that one UTF-32 character needs.
    std::uint32_t output = 0;
    // iconv wants a writable char pointer and moves it forward, which is why input is taken by
    // value.
    char *in = input.data(), *out = reinterpret_cast<char *>(&output);
    std::size_t inLeft = input.size(), outLeft = sizeof output;
    // iconv lowers inLeft by what it has consumed; the check below uses it to tell a whole
    // conversion from a partial one.
    const std::size_t done = ::iconv(cd, &in, &inLeft, &out, &outLeft);
    ::iconv_close(cd);
    if (done == std::size_t(-1) || inLeft != 0)
        return -1;
    // The target's first letter picks the reading: "WINDOWS-1251" yields one byte, "UTF-32LE" a
    // whole code point. For the byte 0xC0 the output is 10 04 00 00, read as 0x0410 on a
    // little-endian machine. Any other target name starting with W would also be cut to one byte.
    return to[0] == 'W' ? static_cast<unsigned char>(output & 0xFF) : static_cast<long long>(output);
}


}  // namespace

// QTest runs the private slots in the order declared and calls a test once for each row that its
// namesake ending in _data has added. Three readers of the same bytes are held against each other
// here: decodeRecord takes the whole record, readRange only its range, and scanRanges walks
// several records in a row. They must agree on what is damaged and where, so a change to the
// layout in one of them shows up as a failure in damage, fullRecord or resultApplies.
class TstRecordTest : public QObject {
    Q_OBJECT
private slots:
    void workedExampleDecodes();
    void workedExampleEncodes();
    void smallestRecordOffsets();
    void numbers_data();
    void numbers();
    void fullRecord_data();
    void fullRecord();
    void damage_data();
    void damage();
    void encodeRefuses_data();
    void encodeRefuses();
    void encodeRoundTrip();

    void visibleAnswers_data();
    void visibleAnswers();
    void resultApplies_data();
    void resultApplies();
    void resultText_data();
    void resultText();
    void scanRanges_data();
    void scanRanges();

    void cp1251EveryByteRoundTrips();
    void cp1251AgreesWithIconv();
    void cp1251Characters_data();
    void cp1251Characters();
    void utf8Refused_data();
    void utf8Refused();
    void utf8Forms_data();
    void utf8Forms();
    void counted_data();
    void counted();
};

void TstRecordTest::workedExampleDecodes()
{
    // The free bytes after the fields hold junk: the decoder never reads them.
    const QByteArray bytes = padded(hex(kWorkedExample), char(0xA5));
    // toRecord copies the padded bytes into the fixed-size array that decodeRecord takes.
    const DecodedRecord decoded = decodeRecord(toRecord(bytes));
    QVERIFY(!decoded.damage);
    QCOMPARE(decoded.record, workedExample());
    // Checks the text as characters as well: the three bytes of the last non-empty answer must
    // come out as valid UTF-8, not as raw Windows-1251.
    QCOMPARE(QString::fromStdString(decoded.record.answers[1]), QStringLiteral("Нет"));
}

// The reverse of workedExampleDecodes, with a stricter demand on the tail: junk there is ignored
// on reading, but the writer must leave zeros.
void TstRecordTest::workedExampleEncodes()
{
    const EncodedRecord encoded = encodeRecord(workedExample());
    QCOMPARE(encoded.problem, EncodeProblem::None);
    const QByteArray bytes(reinterpret_cast<const char *>(encoded.bytes.data()), int(encoded.bytes.size()));
    // toHex writes lower-case digits, hence toUpper before the comparison with the dump.
    QCOMPARE(bytes.left(26).toHex(' ').toUpper(), QByteArray(kWorkedExample));
    // The fields end at byte 26, so the other 774 bytes must be zero. A writer that left its
    // buffer unfilled would fail here.
    QCOMPARE(bytes.mid(26), QByteArray(800 - 26, '\0'));
}

void TstRecordTest::smallestRecordOffsets()
{
    // All texts empty: the ten 2-byte heads at 0, 2, ... 18; each number gets its own value.
    QByteArray bytes = textField({}) + numberField(0x0102) + textField({}) + textField({}) + textField({}) + textField({})
                       + numberField(0x0304) + numberField(0x0506) + numberField(0x0708) + numberField(0x090A);
    // Five length heads and five numbers of 2 bytes each. These 20 bytes are the fixed cost of a
    // record, which leaves 800 - 20 = 780 for texts.
    QCOMPARE(bytes.size(), 20);
    QCOMPARE(bytes.toHex(' '), QByteArray("00 00 02 01 00 00 00 00 00 00 00 00 04 03 06 05 08 07 0a 09"));
    // Padding with 0xFF makes a read past byte 19 visible: it would give -1 instead of the
    // expected value.
    const DecodedRecord decoded = decodeRecord(toRecord(padded(bytes, char(0xFF))));
    QVERIFY(!decoded.damage);
    // Count stands at offset 2, between the heading and the answers; the scores follow the four
    // answer heads, at 12, 14, 16 and 18. As no two numbers are alike, a swapped pair or a wrong
    // offset cannot pass unnoticed.
    QCOMPARE(decoded.record.count, std::int16_t(0x0102));
    QCOMPARE(decoded.record.scores[0], std::int16_t(0x0304));
    QCOMPARE(decoded.record.scores[1], std::int16_t(0x0506));
    QCOMPARE(decoded.record.scores[2], std::int16_t(0x0708));
    QCOMPARE(decoded.record.scores[3], std::int16_t(0x090A));
    QVERIFY(decoded.record.text.empty() && decoded.record.answers[3].empty());
}

// Pairs of bytes around the sign and byte-order edges. FD FF is 0xFFFD, or 65533, and 65533 -
// 65536 = -3. The rows for 1 and 256 hold the same two bytes in opposite order, so a reader that
// takes the high byte first fails on both.
void TstRecordTest::numbers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");
    QTest::newRow("FD FF is -3") << hex("FD FF") << -3;
    QTest::newRow("FF FF is -1") << hex("FF FF") << -1;
    QTest::newRow("00 80 is -32768") << hex("00 80") << -32768;
    QTest::newRow("FF 7F is 32767") << hex("FF 7F") << 32767;
    QTest::newRow("01 00 is 1, low byte first") << hex("01 00") << 1;
    QTest::newRow("00 01 is 256") << hex("00 01") << 256;
}

void TstRecordTest::numbers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    // The same two bytes as Count and as each score, behind texts of odd lengths.
    const QByteArray fields = textField("abc") + bytes + textField("d") + textField({}) + textField("ef") + textField({})
                              + bytes + bytes + bytes + bytes;
    // With "abc" as heading, Count starts at the odd offset 5, and the scores start at 18. The
    // decoder therefore has to follow the lengths and cope with numbers that are not aligned.
    const DecodedRecord decoded = decodeRecord(toRecord(padded(fields)));
    QVERIFY(!decoded.damage);
    // score(k) counts from 1, as the field names do, while the scores array counts from 0.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(int(decoded.record.score(k)), value);
    QCOMPARE(int(decoded.record.count), value);
    QCOMPARE(decoded.record.answers[2], std::string("ef"));
}

// Texts that fill the record to its last byte: 780 bytes in one field or 5 × 156 = 780 spread over
// all five. Only the sum matters, not which field holds it.
void TstRecordTest::fullRecord_data()
{
    QTest::addColumn<QList<int>>("lengths");  // of Text, Answer1..answers[3]
    QTest::newRow("780 in the heading") << QList<int>{780, 0, 0, 0, 0};
    QTest::newRow("780 in the last answer") << QList<int>{0, 0, 0, 0, 780};
    QTest::newRow("156 in each") << QList<int>{156, 156, 156, 156, 156};
}

void TstRecordTest::fullRecord()
{
    QFETCH(QList<int>, lengths);
    QByteArray texts[5];
    // Each field gets its own letter, so bytes that end up in a neighbouring field change the
    // result.
    for (int i = 0; i < 5; ++i)
        texts[i] = QByteArray(lengths[i], char('a' + i));
    const QByteArray fields = textField(texts[0]) + numberField(4) + textField(texts[1]) + textField(texts[2])
                              + textField(texts[3]) + textField(texts[4]) + numberField(-1) + numberField(-2)
                              + numberField(-3) + numberField(-4);
    QCOMPARE(fields.size(), 800);  // Score4 takes the last two bytes
    const DecodedRecord decoded = decodeRecord(toRecord(fields));
    QVERIFY(!decoded.damage);
    QCOMPARE(decoded.record.answers[3].size(), std::size_t(lengths[4]));
    QCOMPARE(decoded.record.scores[3], std::int16_t(-4));
    // The light reader must accept a full record too; an end check that is off by one would report
    // damage here.
    QVERIFY(readRange(toRecord(fields)).has_value());
    const RecordBytes whole = toRecord(fields);
    // firstDamaged equal to the number of records, here 1, means that none is damaged.
    QCOMPARE(mentrix::scanRanges(&whole, 1, -1).firstDamaged, std::size_t(1));

    // The writer accepts the same record and puts it into the same bytes.
    const EncodedRecord encoded = encodeRecord(decoded.record);
    // The encoder and the decoder must share one limit. If the encoder were stricter, a record
    // that can be read could not be written back.
    QCOMPARE(encoded.problem, EncodeProblem::None);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(encoded.bytes.data()), 800), fields);

    // One byte more anywhere and it does not fit.
    TstRecord longer = decoded.record;
    // The added character is ASCII, one byte in either encoding, so the sum goes from 780 to
    // exactly 781.
    longer.answers[1] += "x";
    const EncodedRecord refused = encodeRecord(longer);
    QCOMPARE(refused.problem, EncodeProblem::TooLong);
    // textBytes is the sum over all five texts, not the length of the field that grew.
    QCOMPARE(refused.textBytes, std::size_t(781));
    QCOMPARE(QString::fromStdString(refused.message()),
             QStringLiteral("тексты записи занимают 781 байт, а в записи есть место только для 780 байт"));
    // The message inflects its noun by the number: 781 takes "байт", 782 and 792 take "байта", 799
    // takes "байт" again. The additions of 1, 1, 10 and 7 letters are chosen to reach these sums.
    longer.answers[1] += "x";
    QCOMPARE(QString::fromStdString(encodeRecord(longer).message()),
             QStringLiteral("тексты записи занимают 782 байта, а в записи есть место только для 780 байт"));
    longer.answers[1] += "xxxxxxxxxx";
    QVERIFY(QString::fromStdString(encodeRecord(longer).message()).startsWith(QStringLiteral("тексты записи занимают 792 байта,")));
    longer.answers[1] += "xxxxxxx";
    QVERIFY(QString::fromStdString(encodeRecord(longer).message()).startsWith(QStringLiteral("тексты записи занимают 799 байт,")));
}

// Each row names the first field that does not fit and the offset where that field begins, length
// head included. With a heading of 781 bytes, Score4 begins at 2 + 781 + 2 + 4 × 2 + 3 × 2 = 799
// and needs 2 bytes, so it would end at 801. With 784 bytes the four answer heads end at 796,
// Score1 and Score2 fill the rest, and Score3 is the first one out.
void TstRecordTest::damage_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<RecordField>("field");
    QTest::addColumn<int>("offset");
    QTest::newRow("heading of length 0xFFFF") << textField({}, 0xFFFF) << RecordField::Text << 0;
    QTest::newRow("first answer of length 0xFFFF")
        << textField("Q") + numberField(2) + textField({}, 0xFFFF) << RecordField::Answer1 << 5;
    // Offset 14 comes from 3 bytes of heading, 2 of Count and three answers of 3 bytes each.
    QTest::newRow("last answer of length 0xFFFF") << textField("Q") + numberField(2) + textField("a") + textField("b")
                                                          + textField("c") + textField({}, 0xFFFF)
                                                   << RecordField::Answer4 << 14;
    // 2 + 799 = 801, one past the end. One byte less, in the next row, and the heading itself
    // fits, so the damage moves on to Count at 800.
    QTest::newRow("heading one byte too long") << textField({}, 799) << RecordField::Text << 0;
    QTest::newRow("heading of 798 leaves no room for Count") << textField({}, 798) << RecordField::Count << 800;
    QTest::newRow("texts of 781 bytes push Score4 out") << textField({}, 781) << RecordField::Score4 << 799;
    QTest::newRow("texts of 782 bytes push Score4 out") << textField({}, 782) << RecordField::Score4 << 800;
    QTest::newRow("texts of 784 bytes push Score3 out") << textField({}, 784) << RecordField::Score3 << 800;
    // The two texts together make 781 bytes, as in the row with one long heading, so the damage
    // must fall on the same field and offset.
    QTest::newRow("texts of 781 bytes spread over answers")
        << textField(QByteArray(100, 't')) + numberField(0) + textField(QByteArray(681, 'x')) << RecordField::Score4 << 799;
}

void TstRecordTest::damage()
{
    QFETCH(QByteArray, fields);
    QFETCH(RecordField, field);
    QFETCH(int, offset);
    // Length heads only: whatever the declared texts would hold is zeros, inside the record.
    const RecordBytes bytes = toRecord(padded(fields.left(800)));
    const DecodedRecord decoded = decodeRecord(bytes);
    QVERIFY(decoded.damage.has_value());
    QCOMPARE(decoded.damage->field, field);
    QCOMPARE(int(decoded.damage->offset), offset);
    // Ties needed to offset: together they must reach past the record's end, otherwise the field
    // would have fitted.
    QVERIFY(decoded.damage->offset + decoded.damage->needed > 800);
    QCOMPARE(decoded.record, TstRecord{});  // nothing of a damaged record is used

    // The search's light walk finds the same damage.
    RecordDamage rangeDamage;
    // The failed walk returns no range and reports through the pointer; the calls elsewhere in
    // this file leave that pointer out.
    QVERIFY(!readRange(bytes, &rangeDamage).has_value());
    QCOMPARE(rangeDamage.field, field);
    QCOMPARE(int(rangeDamage.offset), offset);
    // And so does the search's scan over records in a row.
    const RecordBytes run[] = {encodeRecord(fixtures::result(0, 10, {"r"})).bytes, bytes};
    // The first record covers 0 to 9 and so matches the total 5; the second is the damaged one. A
    // match found before the damage must survive it, hence lastMatch 0 beside firstDamaged 1.
    const ScanResult scan = mentrix::scanRanges(run, 2, 5);
    QCOMPARE(scan.firstDamaged, std::size_t(1));
    QCOMPARE(scan.lastMatch, std::size_t(0));
}

void TstRecordTest::encodeRefuses_data()
{
    QTest::addColumn<QString>("answer3");
    QTest::addColumn<RecordField>("field");
    QTest::newRow("a character the code page lacks") << QStringLiteral("日本") << RecordField::Answer3;
    QTest::newRow("an emoji") << QStringLiteral("🙂") << RecordField::Answer3;
}

void TstRecordTest::encodeRefuses()
{
    QFETCH(QString, answer3);
    QFETCH(RecordField, field);
    // Starts from a record known to encode and spoils just the third answer, so the refusal can
    // come from nowhere else.
    TstRecord record = workedExample();
    record.answers[2] = answer3.toStdString();
    const EncodedRecord encoded = encodeRecord(record);
    QCOMPARE(encoded.problem, EncodeProblem::NotCp1251);
    QCOMPARE(encoded.field, field);
    // The message has to name the field as the format does, counting from 1: answers[2] is
    // Answer3.
    QVERIFY(QString::fromStdString(encoded.message()).contains(QLatin1String("Answer3")));
}

// Takes a record through encodeRecord and decodeRecord and expects it back unchanged: line breaks,
// letters outside the plain Russian alphabet, an empty answer, a negative count and both ends of
// the 16-bit range.
void TstRecordTest::encodeRoundTrip()
{
    TstRecord record;
    record.text = "Ёлка, «ёжик» и № 5 — €";
    record.count = -7;
    record.answers[0] = "Ответ\r\nв две строки";
    // The length is given because a constructor taking only the literal would stop at the NUL and
    // produce an empty string.
    record.answers[1] = std::string("\0x", 2);  // a NUL is a byte like any other
    record.answers[2] = "Ђђ Ўў Її";
    record.answers[3] = "";
    record.scores[0] = -32768;
    record.scores[1] = 32767;
    record.scores[2] = -1;
    record.scores[3] = 12345;
    const EncodedRecord encoded = encodeRecord(record);
    QCOMPARE(encoded.problem, EncodeProblem::None);
    const DecodedRecord decoded = decodeRecord(encoded.bytes);
    QVERIFY(!decoded.damage);
    QCOMPARE(decoded.record, record);
}

// The count is held between 2 and 4 when it is shown: 1, 0 and negative values give 2, and 5 or
// more gives 4. A record may hold any 16-bit count, so the extremes are tried as well.
void TstRecordTest::visibleAnswers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("visible");
    QTest::newRow("-32768") << -32768 << 2;
    QTest::newRow("-1") << -1 << 2;
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("32767") << 32767 << 4;
}

void TstRecordTest::visibleAnswers()
{
    QFETCH(int, count);
    QFETCH(int, visible);
    QCOMPARE(mentrix::visibleAnswers(std::int16_t(count)), visible);
}

// A range includes its lowest total and excludes its bound: 10 to 20 holds 10 and 19 but not 20.
// It follows that equal or reversed ends hold nothing, and that no range can hold 32767, because
// the bound itself goes no higher.
void TstRecordTest::resultApplies_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("applies");
    QTest::newRow("below the range") << 10 << 20 << 9 << false;
    QTest::newRow("the lowest total applies") << 10 << 20 << 10 << true;
    QTest::newRow("19 applies") << 10 << 20 << 19 << true;
    QTest::newRow("the bound does not") << 10 << 20 << 20 << false;
    QTest::newRow("empty range, bound below") << 20 << 10 << 15 << false;
    QTest::newRow("empty range, bound equal") << 5 << 5 << 5 << false;
    QTest::newRow("signed: -1 in -5..3") << -5 << 3 << -1 << true;
    QTest::newRow("signed: -6 below -5..3") << -5 << 3 << -6 << false;
    QTest::newRow("the whole range holds -32768") << -32768 << 32767 << -32768 << true;
    QTest::newRow("but never 32767") << -32768 << 32767 << 32767 << false;
}

void TstRecordTest::resultApplies()
{
    QFETCH(int, lowest);
    QFETCH(int, bound);
    QFETCH(int, total);
    QFETCH(bool, applies);
    // The fixture puts lowest and bound into the first two scores; that is where RecordRange::of
    // finds them.
    const TstRecord record = fixtures::result(lowest, bound, {"r"});
    QCOMPARE(mentrix::RecordRange::of(record).holds(total), applies);
    // The search's light walk reads the same range.
    const std::optional<RecordRange> range = readRange(encodeRecord(record).bytes);
    QVERIFY(range.has_value());
    QCOMPARE(int(range->lowest), lowest);
    QCOMPARE(int(range->bound), bound);
}

// The four pieces are joined by one space each, and empty pieces are not skipped: "A", "", "", "D"
// gives A, three spaces, D. Nothing is trimmed either, so spaces inside a piece add to the joining
// ones.
void TstRecordTest::resultText_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("text");
    QTest::newRow("one letter each, the middle two empty") << QStringList{"A", "", "", "D"} << "A   D";
    QTest::newRow("four empty pieces") << QStringList{"", "", "", ""} << "   ";
    QTest::newRow("four words") << QStringList{"Вы", "очень", "добрый", "человек."} << "Вы очень добрый человек.";
    QTest::newRow("spaces inside pieces stay") << QStringList{"a ", " b", "", "c"} << "a   b  c";
}

void TstRecordTest::resultText()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, text);
    std::vector<std::string> answers;
    for (const QString &piece : pieces)
        answers.push_back(piece.toStdString());
    QCOMPARE(QString::fromStdString(mentrix::resultText(fixtures::result(0, 1, answers))), text);
}

// The last matching record wins, not the first: for the total 5, both "0 10" and "5 6" apply and
// the answer is index 2. Damage ends the search, so in the row with damage in the middle the third
// record would match but is never reached, and index 0 stays the answer.
void TstRecordTest::scanRanges_data()
{
    // Each record: its range, or "damaged" for a heading that runs past the record.
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("firstDamaged");  // -1: every record whole
    QTest::addColumn<int>("lastMatch");     // -1: none applies
    QTest::newRow("no records") << QStringList{} << 5 << -1 << -1;
    QTest::newRow("the last of two that apply") << QStringList{"0 10", "20 30", "5 6"} << 5 << -1 << 2;
    QTest::newRow("the bound is excluded") << QStringList{"0 10", "10 20"} << 10 << -1 << 1;
    QTest::newRow("none applies") << QStringList{"0 10", "20 10"} << 15 << -1 << -1;
    QTest::newRow("signed ranges") << QStringList{"-32768 -1", "-1 0"} << -2 << -1 << 0;
    QTest::newRow("damage stops the scan") << QStringList{"0 10", "damaged", "0 10"} << 5 << 1 << 0;
    QTest::newRow("damage first") << QStringList{"damaged", "0 10"} << 5 << 0 << -1;
}

void TstRecordTest::scanRanges()
{
    QFETCH(QStringList, records);
    QFETCH(int, total);
    QFETCH(int, firstDamaged);
    QFETCH(int, lastMatch);
    std::vector<RecordBytes> run;
    for (const QString &record : records) {
        if (record == QLatin1String("damaged")) {
            // A heading that claims 0xFFFF bytes cannot fit in 800, so the scan has to stop at
            // this record.
            run.push_back(toRecord(padded(textField({}, 0xFFFF))));
            continue;
        }
        // The split is at the space, so the minus signs of "-32768 -1" stay with their numbers.
        const QStringList range = record.split(QLatin1Char(' '));
        run.push_back(encodeRecord(fixtures::result(range[0].toInt(), range[1].toInt(), {"r"})).bytes);
    }
    const ScanResult scan = mentrix::scanRanges(run.data(), run.size(), total);
    // scanRanges says "none" with the number of records, the table with -1; this translates the
    // second into the first. For an empty run both results must therefore be 0.
    const auto expect = [&](int index) { return index < 0 ? run.size() : std::size_t(index); };
    QCOMPARE(scan.firstDamaged, expect(firstDamaged));
    QCOMPARE(scan.lastMatch, expect(lastMatch));
}

void TstRecordTest::cp1251EveryByteRoundTrips()
{
    // Collects the characters seen so far. A repeated one would mean that two bytes share a
    // character, and then one of them could not be written back.
    QSet<uint> seen;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t character = cp1251ToUnicode(std::uint8_t(byte));
        QVERIFY2(!seen.contains(uint(character)), qPrintable(QString::number(byte, 16)));
        seen.insert(uint(character));
        QCOMPARE(unicodeToCp1251(character), byte);
        // The one-byte string is built with its length, so byte 0 is tested as a real character
        // and not as an empty text.
        const std::string utf8 = cp1251ToUtf8(std::string(1, char(byte)));
        std::string back;
        QVERIFY(utf8ToCp1251(utf8, back));
        QCOMPARE(back, std::string(1, char(byte)));
        // QString decodes the UTF-8 here, which catches an encoder and a decoder that share the
        // same mistake and would still agree with each other.
        QCOMPARE(QString::fromStdString(utf8).toUcs4(), QList<uint>{uint(character)});
    }
}

void TstRecordTest::cp1251AgreesWithIconv()
{
    // All 256 bytes, both ways, against the system's table. 0x98 is the one byte the code
    // page leaves unassigned: iconv refuses it, and here it stands for U+0098 (a row below).
    QStringList differences;
    // Differences are gathered instead of failing at the first, so one run lists every byte that
    // disagrees.
    for (int byte = 0; byte < 256; ++byte) {
        const long long theirs = throughIconv("UTF-32LE", "WINDOWS-1251", std::string(1, char(byte)));
        const char32_t ours = cp1251ToUnicode(std::uint8_t(byte));
        if (byte == 0x98) {
            QCOMPARE(theirs, -1);
            continue;
        }
        if (theirs != static_cast<long long>(ours))
            differences << QStringLiteral("byte %1: U+%2 here, U+%3 in iconv").arg(byte, 2, 16).arg(uint(ours), 4, 16).arg(theirs, 4, 16);
        // Lays the code point out low byte first, as "UTF-32LE" expects: 0x0410 becomes 10 04 00
        // 00.
        std::string utf32(4, '\0');
        for (int i = 0; i < 4; ++i)
            utf32[std::size_t(i)] = char((std::uint32_t(theirs) >> (8 * i)) & 0xFF);
        const long long back = throughIconv("WINDOWS-1251", "UTF-32LE", utf32);
        if (back != unicodeToCp1251(char32_t(theirs)))
            differences << QStringLiteral("U+%1: byte %2 here, %3 in iconv").arg(uint(theirs), 4, 16).arg(unicodeToCp1251(char32_t(theirs))).arg(back);
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

// The letters from А to я run without a gap, 0x350 above their bytes: 0xC0 gives 0x0410 and 0xFF
// gives 0x044F. Ё and ё lie outside that run: 0xA8 + 0x350 would be 0x03F8, not 0x0401. The
// remaining rows pick signs from the irregular part of the upper half.
void TstRecordTest::cp1251Characters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("character");
    QTest::newRow("A") << 0x41 << 0x41u;
    QTest::newRow("А, first capital") << 0xC0 << 0x0410u;
    QTest::newRow("Я") << 0xDF << 0x042Fu;
    QTest::newRow("а") << 0xE0 << 0x0430u;
    QTest::newRow("я, last byte") << 0xFF << 0x044Fu;
    QTest::newRow("Ё") << 0xA8 << 0x0401u;
    QTest::newRow("ё") << 0xB8 << 0x0451u;
    QTest::newRow("№") << 0xB9 << 0x2116u;
    QTest::newRow("«") << 0xAB << 0x00ABu;
    QTest::newRow("»") << 0xBB << 0x00BBu;
    QTest::newRow("—") << 0x97 << 0x2014u;
    QTest::newRow("–") << 0x96 << 0x2013u;
    QTest::newRow("€") << 0x88 << 0x20ACu;
    QTest::newRow("Ђ, first of the upper half") << 0x80 << 0x0402u;
    QTest::newRow("ї, last before А") << 0xBF << 0x0457u;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0u;
    QTest::newRow("unassigned 0x98 stands for itself") << 0x98 << 0x0098u;
    QTest::newRow("Ґ") << 0xA5 << 0x0490u;
    QTest::newRow("ґ") << 0xB4 << 0x0491u;
}

void TstRecordTest::cp1251Characters()
{
    QFETCH(int, byte);
    QFETCH(uint, character);
    QCOMPARE(uint(cp1251ToUnicode(std::uint8_t(byte))), character);
}

// The offset counts bytes of the UTF-8 input, not characters, and points at the start of the bad
// sequence: "Да" takes 4 bytes, so the character after it is refused at 4. The overlong А would
// decode to 0x0410 if its length were not checked, and the last row would give 0x110000, one past
// the highest code point.
void TstRecordTest::utf8Refused_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("badOffset");
    QTest::newRow("Japanese after Russian") << QByteArray("Да日") << 4;
    QTest::newRow("overlong NUL") << QByteArray("\xC0\x80") << 0;
    QTest::newRow("overlong А") << QByteArray("x\xE0\x90\x90") << 1;
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << 0;
    QTest::newRow("a stray continuation byte") << QByteArray("ab\x80") << 2;
    QTest::newRow("cut short") << QByteArray("Ж\xD0") << 2;
    QTest::newRow("not UTF-8 at all") << QByteArray("\xFF") << 0;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0;
}

void TstRecordTest::utf8Refused()
{
    QFETCH(QByteArray, utf8);
    QFETCH(int, badOffset);
    std::string out;
    // No row expects 999, so a refusal that leaves the offset unset fails the comparison.
    std::size_t offset = 999;
    QVERIFY(!utf8ToCp1251(utf8.toStdString(), out, &offset));
    QCOMPARE(int(offset), badOffset);
}

// The first and last character of each sequence length, where a wrong limit in the encoder or the
// decoder would show. 0x7FF still takes two bytes and 0x800 takes three.
void TstRecordTest::utf8Forms_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("NUL") << 0u << QByteArray("\x00", 1);
    QTest::newRow("last of one byte") << 0x7Fu << QByteArray("\x7F");
    QTest::newRow("first of two") << 0x80u << QByteArray("\xC2\x80");
    QTest::newRow("Ж") << 0x416u << QByteArray("\xD0\x96");
    QTest::newRow("last of two") << 0x7FFu << QByteArray("\xDF\xBF");
    QTest::newRow("first of three") << 0x800u << QByteArray("\xE0\xA0\x80");
    QTest::newRow("№") << 0x2116u << QByteArray("\xE2\x84\x96");
    QTest::newRow("last of three") << 0xFFFFu << QByteArray("\xEF\xBF\xBF");
    QTest::newRow("first of four") << 0x10000u << QByteArray("\xF0\x90\x80\x80");
    QTest::newRow("last of four") << 0x10FFFFu << QByteArray("\xF4\x8F\xBF\xBF");
}

void TstRecordTest::utf8Forms()
{
    // Each form both ways, and decoded where it stands after another character.
    QFETCH(uint, character);
    QFETCH(QByteArray, utf8);
    std::string encoded;
    // appendUtf8 adds to the end of the string, so it starts from an empty one here.
    appendUtf8(encoded, char32_t(character));
    QCOMPARE(QByteArray(encoded.data(), qsizetype(encoded.size())), utf8);
    const std::string text = "a" + utf8.toStdString();
    char32_t decoded = 0;
    // The result is the number of bytes read, and 0 means refused. A valid NUL returns 1 and so
    // cannot be mistaken for a refusal.
    QCOMPARE(decodeUtf8At(text, 1, decoded), std::size_t(utf8.size()));
    QCOMPARE(uint(decoded), character);
    // Cut short by one byte, the sequence is refused.
    if (utf8.size() > 1)
        QCOMPARE(decodeUtf8At(std::string_view(text).substr(0, text.size() - 1), 1, decoded), std::size_t(0));
}

// The last digit picks the form: 1 takes the first, 2 to 4 the second, the rest the third. Endings
// from 11 to 14 always take the third, which is why 111 and 112 differ from 121 and 122. A
// negative number keeps its sign and takes the form of its absolute value.
void TstRecordTest::counted_data()
{
    // A noun with three forms, so that each row shows which one is taken.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("0 вопросов");
    QTest::newRow("1") << 1 << QStringLiteral("1 вопрос");
    QTest::newRow("2") << 2 << QStringLiteral("2 вопроса");
    QTest::newRow("4") << 4 << QStringLiteral("4 вопроса");
    QTest::newRow("5") << 5 << QStringLiteral("5 вопросов");
    QTest::newRow("11") << 11 << QStringLiteral("11 вопросов");
    QTest::newRow("12") << 12 << QStringLiteral("12 вопросов");
    QTest::newRow("14") << 14 << QStringLiteral("14 вопросов");
    QTest::newRow("21") << 21 << QStringLiteral("21 вопрос");
    QTest::newRow("22") << 22 << QStringLiteral("22 вопроса");
    QTest::newRow("111") << 111 << QStringLiteral("111 вопросов");
    QTest::newRow("112") << 112 << QStringLiteral("112 вопросов");
    QTest::newRow("121") << 121 << QStringLiteral("121 вопрос");
    QTest::newRow("122") << 122 << QStringLiteral("122 вопроса");
    QTest::newRow("-3") << -3 << QStringLiteral("-3 вопроса");
}

void TstRecordTest::counted()
{
    QFETCH(int, n);
    // QTEST compares with the column named "text" of the current row, so that column needs no
    // QFETCH.
    QTEST(QString::fromStdString(mentrix::counted(n, "вопрос", "вопроса", "вопросов")), "text");
}

// Runs the suite without creating an application object, so tests added here must not need an
// event loop or widgets. The moc file is included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_APPLESS_MAIN(TstRecordTest)
#include "tst_mentrix12_records.moc"
