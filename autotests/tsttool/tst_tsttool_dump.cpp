// Writing test files back as sources: building a dumped file gives the same bytes, for the
// sample tests and for files with odd content; what the source form cannot hold is said in
// a warning (or an error for a damaged record), and building the dump then gives the bytes
// the warning describes.
#include "ToolFixtures.h"

#include "Dump.h"
#include "Image.h"
#include "Source.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tsttool;
using fixtures::Encode;
using fixtures::Record;
using fixtures::Result;
using Records = std::vector<mentrix::TstRecord>;

Q_DECLARE_METATYPE(Records)

namespace {

// Builds the dump of the bytes; fails the test on any source error.
std::string Rebuild(const std::string &source)
{
    const ParsedSource parsed = ParseSource(source);
    if (!parsed.errors.empty()) {
        qWarning().noquote() << QString::fromStdString(source);
        QTest::qFail(qPrintable(fixtures::Lines(parsed.errors).join(QLatin1Char('\n'))), __FILE__, __LINE__);
        return {};
    }
    return Encode(parsed.records);
}

Records WithResults(Records head, const Records &results)
{
    head.insert(head.end(), results.begin(), results.end());
    return head;
}

}  // namespace

class DumpTest : public QObject {
    Q_OBJECT
private slots:
    void plainLook();
    void samples_data();
    void samples();
    void oddFiles_data();
    void oddFiles();
    void inexactFiles_data();
    void inexactFiles();
    void longResultsAreWrapped();
};

void DumpTest::plainLook()
{
    const DumpOutcome dump = DumpSource(DecodeImage(Encode(fixtures::CleanTest())));
    QVERIFY(dump.diagnostics.empty());
    QCOMPARE(QString::fromStdString(dump.source), QString::fromUtf8(fixtures::kCleanTestSource));
}

void DumpTest::samples_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SAMPLES_SOURCE_DIR));
    const QStringList names = folder.entryList({QStringLiteral("*.tsts")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void DumpTest::samples()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string built = Rebuild(file.readAll().toStdString());
    QVERIFY(!built.empty());
    const DumpOutcome dump = DumpSource(DecodeImage(built));
    QCOMPARE(fixtures::Lines(dump.diagnostics), QStringList());
    QVERIFY(Rebuild(dump.source) == built);
    // The dump of the dump's file is the dump itself.
    QCOMPARE(QString::fromStdString(DumpSource(DecodeImage(Rebuild(dump.source))).source), QString::fromStdString(dump.source));
}

void DumpTest::oddFiles_data()
{
    QTest::addColumn<Records>("records");
    const Records clean = fixtures::CleanTest();
    const mentrix::TstRecord question = clean[1];
    const mentrix::TstRecord result = clean[3];

    QTest::newRow("all texts empty") << Records{Record("", 1), Record("", 2, {"", ""}), Result(0, 1, {})};
    QTest::newRow("only a header") << Records{Record("Один заголовок", 1)};
    QTest::newRow("header of zero questions") << Records{Record("т", 0), question, result};
    QTest::newRow("header of a negative number of questions") << Records{Record("т", -3), question, result, result};
    QTest::newRow("header promising more than the file holds") << Records{Record("т", 5), question, question};
    QTest::newRow("header's unread fields") << Records{Record("т", 1, {"а", "", "в"}, {0, -1, 0, 32767}), question, result};
    for (int count : {0, 1, 5, -1, 32767, -32768})
        QTest::newRow(qPrintable(QStringLiteral("question count %1").arg(count)))
            << Records{Record("т", 1), Record("в", count, {"а", "б"}, {1, 2}), result};
    QTest::newRow("hidden answers with text and scores")
        << Records{Record("т", 1), Record("в", 2, {"а", "б", "в", "г"}, {1, 2, 3, -4}), result};
    QTest::newRow("count 4, answers 3 and 4 empty") << Records{Record("т", 1), Record("в", 4, {"а", "б"}, {1, 2}), result};
    QTest::newRow("hidden fourth answer that is only a score")
        << Records{Record("т", 1), Record("в", 3, {"а", "б", "в"}, {1, 2, 3, 7}), result};
    QTest::newRow("extreme scores") << Records{Record("т", 1), Record("в", 2, {"а", "б"}, {-32768, 32767}), result};
    QTest::newRow("result ranges at the ends")
        << WithResults({Record("т", 1), question},
                       {Result(5, -32768, {"а"}), Result(-32768, 32767, {"б"}), Result(10, 3, {"в"}), Result(7, 7, {"г"})});
    QTest::newRow("pieces the reader would cut otherwise")
        << WithResults({Record("т", 1), question},
                       {Result(0, 1, {"а", "", "б", ""}), Result(0, 1, {"а б", "в", "", ""}), Result(0, 1, {"", "", "", "г"}),
                        Result(0, 1, {" ", "", "", ""}), Result(0, 1, {"а", "б", "в", "г д"}),
                        Result(0, 1, {" а", "б ", "", "  "})});
    mentrix::TstRecord unread = Result(0, 4, {"Итог", "теста."});
    unread.Text = "не читается";
    unread.Count = -7;
    unread.Score3 = 12;
    unread.Score4 = -12;
    QTest::newRow("result's unread fields") << WithResults({Record("т", 1), question}, {unread});
    const std::string controls = std::string("а\tб\r\nв\\г") + '\0' + "\x01" + "\x7F" + "\xC2\x98" + "д";
    QTest::newRow("control characters, backslash, the byte 0x98")
        << Records{Record(controls, 1), Record(controls, 2, {controls, "\\"}, {1, 0}), Result(0, 2, {controls, "", controls, ""})};
    QTest::newRow("blanks at the ends of texts")
        << Records{Record(" т ", 1), Record("\tв\t", 2, {"  а", "б  "}, {1, 0}), Result(0, 2, {" начало", "и", "конец ", ""})};
    QTest::newRow("texts that look like other lines")
        << WithResults({Record("# не комментарий", 1), Record("@Count: 3", 2, {"Вопрос: нет", "Результат от 1 до 2:"}, {1, 0})},
                       {Result(0, 2, {"#1", "@2", "Тест: 3", "Результат: 4"}), Result(0, 2, {"Вопрос:", "", "", ""})});
    std::string tricky;
    for (int i = 0; i < 40; ++i)
        tricky += "Результат от 1 до 2: # @Count: Вопрос: Тест: ";
    tricky.resize(tricky.rfind(' ', 700));
    const std::array<std::string, 4> trickyPieces = SplitResultText(ToCp1251(tricky));
    QTest::newRow("long text with keywords where the lines would break")
        << WithResults({Record("т", 1), question},
                       {Result(0, 2, {mentrix::Cp1251ToUtf8(trickyPieces[0]), mentrix::Cp1251ToUtf8(trickyPieces[1]),
                                      mentrix::Cp1251ToUtf8(trickyPieces[2]), mentrix::Cp1251ToUtf8(trickyPieces[3])})});
    const std::string ya = "я";
    std::string full;
    for (int i = 0; i < 780; ++i)
        full += ya;
    QTest::newRow("texts using all 780 bytes")
        << Records{Record(full, 1), Record(full.substr(0, 400 * 2), 2, {full.substr(0, 380 * 2), ""}, {1, 0}),
                   Result(0, 1, {full.substr(0, 390 * 2), full.substr(0, 390 * 2)})};
    Records many{Record("т", 1), question};
    for (int i = 0; i < 300; ++i)
        many.push_back(Result(i, i + 1, {"Результат", std::to_string(i)}));
    QTest::newRow("three hundred results") << many;
}

void DumpTest::oddFiles()
{
    QFETCH(Records, records);
    const std::string bytes = Encode(records);
    const DumpOutcome dump = DumpSource(DecodeImage(bytes));
    QCOMPARE(fixtures::Lines(dump.diagnostics), QStringList());
    const std::string rebuilt = Rebuild(dump.source);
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
    const std::string clean = Encode(fixtures::CleanTest());

    QTest::newRow("last record cut short in its free part")
        << fixtures::ToBytes(clean.substr(0, clean.size() - 100))
        << QStringList{QStringLiteral("запись 5: запись обрезана концом файла: в ней 700 байт из 800, недостающие прочитаны как нули, "
                                      "и собранный файл будет на 100 байт длиннее")}
        << fixtures::ToBytes(clean);
    QTest::newRow("last record of 2 bytes")
        << fixtures::ToBytes(clean.substr(0, 4 * 800) + std::string("\x05\x00", 2))
        << QStringList{QStringLiteral("запись 5: запись обрезана концом файла: в ней 2 байта из 800, недостающие прочитаны как нули, "
                                      "и собранный файл будет на 798 байт длиннее")}
        << fixtures::ToBytes(clean.substr(0, 4 * 800) + "\x05" + std::string(799, '\0'));
    std::string leftovers = clean;
    leftovers[2 * 800 - 1] = '\x7F';
    QTest::newRow("bytes left in a record's free part")
        << fixtures::ToBytes(leftovers)
        << QStringList{QStringLiteral("запись 2: после последнего поля записи остались ненулевые байты; в исходном тексте их нет, и "
                                      "собранный файл будет отличаться от этого")}
        << fixtures::ToBytes(clean);
    QTest::newRow("empty file")
        << QByteArray()
        << QStringList{QStringLiteral("файл: файл пуст; он записан как тест с пустым заголовком, и собранный из этого текста файл "
                                      "будет состоять из одной пустой записи")}
        << fixtures::ToBytes(Encode({Record("", 0)}));
    std::string damaged = clean;
    damaged.replace(2 * 800, 800, fixtures::DamagedRecord());
    std::string emptied = clean;
    emptied.replace(2 * 800, 800, std::string(800, '\0'));
    QTest::newRow("damaged question record")
        << fixtures::ToBytes(damaged)
        << QStringList{QStringLiteral("запись 3: запись повреждена: поле Answer2 выходит за её 800 байт; в исходном тексте она "
                                      "записана пустой")}
        << fixtures::ToBytes(emptied);
}

void DumpTest::inexactFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, diagnostics);
    QFETCH(QByteArray, rebuilt);
    const DumpOutcome dump = DumpSource(DecodeImage(file.toStdString()));
    QCOMPARE(fixtures::Lines(dump.diagnostics), diagnostics);
    QCOMPARE(fixtures::ToBytes(Rebuild(dump.source)), rebuilt);
}

void DumpTest::longResultsAreWrapped()
{
    std::string text;  // Windows-1251
    while (text.size() < 700)
        text += ToCp1251("слово и ещё одно слово, ");
    text.pop_back();
    const std::array<std::string, 4> pieces = SplitResultText(text);
    Records records{Record("т", 1), fixtures::CleanTest()[1],
                    Result(0, 2, {mentrix::Cp1251ToUtf8(pieces[0]), mentrix::Cp1251ToUtf8(pieces[1]),
                                  mentrix::Cp1251ToUtf8(pieces[2]), mentrix::Cp1251ToUtf8(pieces[3])})};
    const DumpOutcome dump = DumpSource(DecodeImage(Encode(records)));
    const QStringList lines = QString::fromStdString(dump.source).split(QLatin1Char('\n'));
    int resultLines = 0;
    for (const QString &line : lines) {
        QVERIFY2(line.size() <= 78, qPrintable(line));
        resultLines += line.contains(QStringLiteral("слово"));
    }
    QVERIFY(resultLines >= 700 / 78);
    QVERIFY(Rebuild(dump.source) == Encode(records));
}

QTEST_APPLESS_MAIN(DumpTest)
#include "tst_tsttool_dump.moc"
