// Writing test files back as sources: building a dumped file gives the same bytes, for the
// sample tests and for files with odd content; what the source form cannot hold is said in
// a warning (or an error for a damaged record), and building the dump then gives the bytes
// the warning describes.
#include "FormatFixtures.h"
#include "ToolFixtures.h"

#include "authoring/Dump.h"
#include "authoring/Image.h"
#include "authoring/Source.h"
#include "authoring/Text.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tsttool;
using fixtures::encode;
using fixtures::record;
using fixtures::result;
using Records = std::vector<mentrix::TstRecord>;

// Takes tests round the loop of encoding, decoding, dumping and building, and compares bytes with
// bytes. Records become file bytes through encode, decodeImage turns those into an image,
// dumpSource writes the image as source text, and rebuild parses that text and encodes it again.
// The exact cases must also dump without a diagnostic, while the inexact ones must give one given
// message and given bytes. Rows hand whole Records values to the tests, which is why the type is
// declared to Qt's meta-type system here.
Q_DECLARE_METATYPE(Records)

namespace {

// Builds the dump of the bytes; fails the test on any source error.
std::string rebuild(const std::string &source)
{
    // On a source error this returns an empty string after marking the test failed, and the caller
    // keeps running. A caller that goes on to use the bytes has to look for the empty result, as
    // samples() does.
    const ParsedSource parsed = parseSource(source);
    if (!parsed.errors.empty()) {
        qWarning().noquote() << QString::fromStdString(source);
        // qFail is called directly because the QFAIL macro contains a plain return, which does not
        // compile in a function that returns a string.
        QTest::qFail(qPrintable(fixtures::lines(parsed.errors).join(QLatin1Char('\n'))), __FILE__, __LINE__);
        return {};
    }
    return encode(parsed.records);
}

}  // namespace

class DumpTest : public QObject {
    Q_OBJECT
private slots:
    void plainLook_data();
    void plainLook();
    void samples_data();
    void samples();
    void oddFiles_data();
    void oddFiles();
    void inexactFiles_data();
    void inexactFiles();
    void longResultsAreWrapped();
};

// The expected text is compared whole, blank lines included. A question's options are written with
// the score first, so scores {1, 0} give "1:" and "0:". A result's stored upper bound is one past
// its last total: result(0, 2) reads "от 0 до 1". A backslash is doubled, so that it is not read
// back as the start of an escape.
void DumpTest::plainLook_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QString>("source");
    QTest::newRow("the clean test") << fixtures::cleanTest() << QString::fromUtf8(fixtures::kCleanTestSource);
    // What a terminal or an editor would take for something else is written as an escape;
    // the byte 0x98, unassigned in the code page, too, and a Cyrillic letter stays a letter.
    QTest::newRow("escapes") << Records{record("Т\x01е\x7Fс\xC2\x98т", 1), record("\x1B[2J\\в", 2, {"\tа", "б\r"}, {1, 0}),
                                        result(0, 2, {"конец\xC2\x98", "", "", ""})}
                             << QStringLiteral("Тест: Т\\x01е\\x7Fс\\x98т\n"
                                               "\n"
                                               "Вопрос: \\x1B[2J\\\\в\n"
                                               "  1: \\tа\n"
                                               "  0: б\\r\n"
                                               "\n"
                                               "Результат от 0 до 1: конец\\x98\n");
}

void DumpTest::plainLook()
{
    QFETCH(Records, records);
    QFETCH(QString, source);
    // The records pass through their encoded form first, so the dump sees Windows-1251 bytes: the
    // UTF-8 pair C2 98 has become the single byte 0x98 by then.
    const DumpOutcome dump = dumpSource(decodeImage(encode(records)));
    QCOMPARE(fixtures::lines(dump.diagnostics), QStringList());
    QCOMPARE(QString::fromStdString(dump.source), source);
}

void DumpTest::samples_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SAMPLES_SOURCE_DIR));
    const QStringList names = folder.entryList({QStringLiteral("*.tsts")}, QDir::Files, QDir::Name);
    // A wrong or empty folder fails here instead of leaving the test without rows.
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// A sample's own text is not compared with its dump, since the same test can be laid out in
// several ways. What must hold is that the bytes match, and that dumping a second time changes
// nothing.
void DumpTest::samples()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string built = rebuild(file.readAll().toStdString());
    QVERIFY(!built.empty());
    const DumpOutcome dump = dumpSource(decodeImage(built));
    QCOMPARE(fixtures::lines(dump.diagnostics), QStringList());
    QVERIFY(rebuild(dump.source) == built);
    // The dump of the dump's file is the dump itself.
    QCOMPARE(QString::fromStdString(dumpSource(decodeImage(rebuild(dump.source))).source), QString::fromStdString(dump.source));
}

void DumpTest::oddFiles_data()
{
    QTest::addColumn<Records>("records");
    for (const auto &[name, records] : fixtures::oddFiles())
        QTest::newRow(name.c_str()) << records;
}

void DumpTest::oddFiles()
{
    QFETCH(Records, records);
    const std::string bytes = encode(records);
    const DumpOutcome dump = dumpSource(decodeImage(bytes));
    QCOMPARE(fixtures::lines(dump.diagnostics), QStringList());
    const std::string rebuilt = rebuild(dump.source);
    // The source is printed before failing, because the difference in bytes alone would not show
    // which construct was written wrongly.
    if (rebuilt != bytes) {
        qWarning().noquote() << QString::fromStdString(dump.source);
        QFAIL("the dump builds other bytes");
    }
}

void DumpTest::inexactFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("diagnostics");
    QTest::addColumn<QByteArray>("rebuilt");  // what building the dump gives
    // Five records of 800 bytes, 4000 in all. Record n starts at (n - 1) * 800, and the offsets
    // below are counted that way.
    const std::string clean = encode(fixtures::cleanTest());

    // The 100 bytes cut off are zeros in the clean file, so reading the missing ones as zeros
    // restores it exactly.
    QTest::newRow("last record cut short in its free part")
        << fixtures::toBytes(clean.substr(0, clean.size() - 100))
        << QStringList{QStringLiteral("запись 5: запись обрезана концом файла: в ней 700 байт из 800, недостающие прочитаны как нули, "
                                      "и собранный файл будет на 100 байт длиннее")}
        << fixtures::toBytes(clean);
    // The length 2 is given explicitly because a string made from the literal alone would stop at
    // its zero byte. The dump builds a full last record: these two bytes and 798 zeros.
    QTest::newRow("last record of 2 bytes")
        << fixtures::toBytes(clean.substr(0, 4 * 800) + std::string("\x05\x00", 2))
        << QStringList{QStringLiteral("запись 5: запись обрезана концом файла: в ней 2 байта из 800, недостающие прочитаны как нули, "
                                      "и собранный файл будет на 798 байт длиннее")}
        << fixtures::toBytes(clean.substr(0, 4 * 800) + "\x05" + std::string(799, '\0'));
    std::string leftovers = clean;
    // Index 1599 is the last byte of record 2, past its last field. The source has no place for
    // it, so the rebuilt file is the clean one.
    leftovers[2 * 800 - 1] = '\x7F';
    QTest::newRow("bytes left in a record's free part")
        << fixtures::toBytes(leftovers)
        << QStringList{QStringLiteral("запись 2: после последнего поля записи остались ненулевые байты; в исходном тексте их нет, и "
                                      "собранный файл будет отличаться от этого")}
        << fixtures::toBytes(clean);
    QTest::newRow("empty file")
        << QByteArray()
        << QStringList{QStringLiteral("файл: файл пуст; он записан как тест с пустым заголовком, и собранный из этого текста файл "
                                      "будет состоять из одной пустой записи")}
        << fixtures::toBytes(encode({record("", 0)}));
    std::string damaged = clean;
    // Offset 1600 is the start of record 3. In the expected file the same 800 bytes are zeros and
    // the other four records are untouched.
    damaged.replace(2 * 800, 800, fixtures::damagedRecord());
    std::string emptied = clean;
    emptied.replace(2 * 800, 800, std::string(800, '\0'));
    QTest::newRow("damaged question record")
        << fixtures::toBytes(damaged)
        << QStringList{QStringLiteral("запись 3: запись повреждена: поле Answer2 выходит за её 800 байт; в исходном тексте она "
                                      "записана пустой")}
        << fixtures::toBytes(emptied);
}

void DumpTest::inexactFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, diagnostics);
    QFETCH(QByteArray, rebuilt);
    const DumpOutcome dump = dumpSource(decodeImage(file.toStdString()));
    QCOMPARE(fixtures::lines(dump.diagnostics), diagnostics);
    QCOMPARE(fixtures::toBytes(rebuild(dump.source)), rebuilt);
}

void DumpTest::longResultsAreWrapped()
{
    std::string text;  // Windows-1251
    // Each round adds 24 bytes, one per character in this code page, so the loop stops at 720;
    // dropping the final space leaves 719.
    while (text.size() < 700)
        text += toCp1251("слово и ещё одно слово, ");
    text.pop_back();
    // The text is cut over the four strings of one result record. The pieces are Windows-1251,
    // while the fixtures take UTF-8, hence the conversion of each.
    const std::array<std::string, 4> pieces = splitResultText(text);
    Records records{record("т", 1), fixtures::cleanTest()[1],
                    result(0, 2, {mentrix::cp1251ToUtf8(pieces[0]), mentrix::cp1251ToUtf8(pieces[1]),
                                  mentrix::cp1251ToUtf8(pieces[2]), mentrix::cp1251ToUtf8(pieces[3])})};
    const DumpOutcome dump = dumpSource(decodeImage(encode(records)));
    // Split as a QString so that size() counts a Cyrillic letter once; in UTF-8 it would count
    // twice against the limit of 78.
    const QStringList lines = QString::fromStdString(dump.source).split(QLatin1Char('\n'));
    int resultLines = 0;
    for (const QString &line : lines) {
        QVERIFY2(line.size() <= 78, qPrintable(line));
        resultLines += line.contains(QStringLiteral("слово"));
    }
    // 700 / 78 is 8 in whole numbers, a little under what 719 characters need. It shows that the
    // text was really spread over lines and not lost.
    QVERIFY(resultLines >= 700 / 78);
    QVERIFY(rebuild(dump.source) == encode(records));
}

QTEST_APPLESS_MAIN(DumpTest)
#include "tst_tsttool_dump.moc"
