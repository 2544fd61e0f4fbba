// Reading the source form of a test: the records it makes, the ways of writing the same
// thing, escapes, result texts and their pieces, fields, the record's text budget, and every
// mistake the reader reports, with its line and column.
#include "ToolFixtures.h"

#include "authoring/Source.h"
#include "authoring/Text.h"

#include <QTest>

using namespace tsttool;

// Feeds small test sources, written as text, to the reader and compares the records, error lines
// and places it returns with values spelled out by hand. Sources that should be read without
// errors go through parseClean and are then checked by record index: the heading is record 0, the
// questions follow it and the results come last. Sources with mistakes are compared as text of the
// form LINE:COLUMN: message. Three helpers are also tested by themselves: splitResultText,
// classifyLine and the limit on how many errors are kept. Q_DECLARE_METATYPE lets a whole record
// stand in a column of a data table, which the rows for fields need.
Q_DECLARE_METATYPE(mentrix::TstRecord)

namespace {

// The lowest possible sum is -2 + 0 = -2 and the highest 2 + 1 = 3, so the ranges -2 to 0 and 1 to
// 3 cover every sum without a gap. Whatever is changed here has to be changed in plainRecords too,
// which spells out the same test as records.
const char kPlain[] =
    "# Проверочный тест\n"
    "Тест: Хорошо ли Вы спите?\n"
    "\n"
    "Вопрос: Сколько часов Вы спите?\n"
    "  2: Восемь и больше\n"
    "  0: Шесть-семь\n"
    " -2: Меньше шести\n"
    "\n"
    "Вопрос: Легко ли Вы засыпаете?\n"
    "  1: Да\n"
    "  0: Нет\n"
    "\n"
    "Результат от -2 до 0: Вам стоит больше спать.\n"
    "Результат от 1 до 3: Вы высыпаетесь.\n";

// The records expected from kPlain, in file order. The heading's count is the number of questions,
// 2, and a question's count is its number of answers, 3 and then 2.
std::vector<mentrix::TstRecord> plainRecords()
{
    using fixtures::record;
    using fixtures::result;
    // A result keeps its lower bound as written and its upper bound plus one: "от -2 до 0" becomes
    // -2 and 1, "от 1 до 3" becomes 1 and 4. Its text is cut at spaces into four pieces. The last
    // text has a single space, so two of its pieces stay empty.
    return {record("Хорошо ли Вы спите?", 2),
            record("Сколько часов Вы спите?", 3, {"Восемь и больше", "Шесть-семь", "Меньше шести"}, {2, 0, -2}),
            record("Легко ли Вы засыпаете?", 2, {"Да", "Нет"}, {1, 0}),
            result(-2, 1, {"Вам", "стоит", "больше", "спать."}),
            result(1, 4, {"Вы", "высыпаетесь.", "", ""})};
}

// Errors are printed as a warning and do not fail the test here, since QVERIFY cannot be used in a
// function that returns a value. The caller has to check that errors is empty before it looks at
// the records; the warning then tells what went wrong.
ParsedSource parseClean(const QString &source)
{
    ParsedSource parsed = fixtures::parse(source);
    if (!parsed.errors.empty())
        qWarning().noquote() << fixtures::lines(parsed.errors).join(QLatin1Char('\n'));
    return parsed;
}

// A source of one question whose question text is the given line's text.
QString withQuestion(const QString &question)
{
    // The text goes in as it is, so escapes in it are left for the reader. The heading takes
    // record 0, which puts the question at record 1, where escapes() looks for it.
    return QStringLiteral("Тест: т\nВопрос: ") + question + QStringLiteral("\n 1: а\n 0: б\nРезультат от 0 до 1: р\n");
}

}  // namespace

// Qt Test calls a slot once for every row its _data partner adds, with the row's values fetched by
// column name. The class has no members that hold data, so no slot depends on another having run
// before it.
class SourceTest : public QObject {
    Q_OBJECT
private slots:
    void readsATest();
    void errorsKeptAreTheFirstByLine();
    void sameTestWrittenOtherwise_data();
    void sameTestWrittenOtherwise();
    void scores_data();
    void scores();
    void escapes_data();
    void escapes();
    void resultText_data();
    void resultText();
    void splitKeepsTheText_data();
    void splitKeepsTheText();
    void fields_data();
    void fields();
    void textBudget_data();
    void textBudget();
    void lineKinds_data();
    void lineKinds();
    void errors_data();
    void errors();
    void tooManyQuestions();
    void placesOfParts();
};

// Goes record by record instead of comparing the two vectors at once, so that a failure names the
// first record that differs and shows what was read.
void SourceTest::readsATest()
{
    const ParsedSource parsed = parseClean(QString::fromUtf8(kPlain));
    QVERIFY(parsed.errors.empty());
    const std::vector<mentrix::TstRecord> expected = plainRecords();
    // This has to come before the loop, which indexes parsed.records up to the expected size. A
    // failed QCOMPARE returns from the function, so the loop never runs past the end of a shorter
    // result.
    QCOMPARE(parsed.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!(parsed.records[i] == expected[i]))
            QFAIL(qPrintable(QStringLiteral("record %1 differs: «%2» count %3 «%4|%5|%6|%7» %8 %9")
                                 .arg(i + 1)
                                 .arg(QString::fromStdString(parsed.records[i].text))
                                 .arg(parsed.records[i].count)
                                 .arg(QString::fromStdString(parsed.records[i].answers[0]), QString::fromStdString(parsed.records[i].answers[1]),
                                      QString::fromStdString(parsed.records[i].answers[2]), QString::fromStdString(parsed.records[i].answers[3]))
                                 .arg(parsed.records[i].scores[0])
                                 .arg(parsed.records[i].scores[1])));
    }
}

// The rows edit copies of the plain source, and all are expected to give the records of
// plainRecords. QString::replace leaves a string unchanged when it does not find what it seeks, so
// the strings sought here have to follow any change in the wording or spacing of kPlain.
void SourceTest::sameTestWrittenOtherwise_data()
{
    QTest::addColumn<QString>("source");
    const QString plain = QString::fromUtf8(kPlain);
    QString crlf = plain;
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QTest::newRow("CR LF line ends") << crlf;
    // U+FEFF takes the bytes EF BB BF in UTF-8. The plain source begins with a comment, so the
    // mark has to be put aside before that line can be recognised by its leading hash.
    QTest::newRow("byte order mark") << QString(QChar(0xFEFF)) + plain;
    QString upper = plain;
    // The colon is part of what is sought, which keeps the word "тест" in the opening comment out
    // of the replacement. The result keyword gets two spaces before its "от" as well, so the
    // blanks between the two words may be more than one.
    upper.replace(QStringLiteral("Тест:"), QStringLiteral("ТЕСТ :")).replace(QStringLiteral("Вопрос:"), QStringLiteral("вопрос:"));
    upper.replace(QStringLiteral("Результат от"), QStringLiteral("РЕЗУЛЬТАТ  ОТ"));
    QTest::newRow("keywords in any case, blanks before the colon") << upper;
    QString tabs = plain;
    tabs.replace(QLatin1String("  2:"), QLatin1String("\t2:\t")).replace(QLatin1String("Да\n"), QLatin1String("Да \t\n"));
    QTest::newRow("tabs and trailing blanks") << tabs;
    QString comments = plain;
    comments.replace(QLatin1String("  0: Шесть-семь\n"), QLatin1String("  # a comment between answers\n\n  0: Шесть-семь\n"));
    comments += QLatin1String("   # a comment at the end");
    QTest::newRow("comments and blank lines inside a question, no final line break") << comments;
    QString continued = plain;
    // The comment line neither enters the text nor ends it, and the indents are dropped. The two
    // remaining lines join with one space into "Вам стоит больше спать.", which then splits into
    // the same four pieces as the text written on one line.
    continued.replace(QStringLiteral("Результат от -2 до 0: Вам стоит больше спать.\n"),
                      QStringLiteral("Результат от -2 до 0:\n  Вам стоит\n# a comment inside the text\n    больше спать.\n"));
    QTest::newRow("result text on lines of its own") << continued;
}

void SourceTest::sameTestWrittenOtherwise()
{
    QFETCH(QString, source);
    const ParsedSource parsed = parseClean(source);
    QVERIFY(parsed.errors.empty());
    // One comparison of the whole vectors is enough here, because readsATest reports in detail
    // where the plain source itself goes wrong.
    QVERIFY(parsed.records == plainRecords());
}

void SourceTest::scores_data()
{
    // The text written stands at the very start of an answer line, before ": а". The two extremes
    // are those of a signed 16-bit number; the values just beyond them are among the rows of
    // errors_data.
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("value");
    QTest::newRow("plus") << QStringLiteral("+3") << 3;
    QTest::newRow("hyphen-minus") << QStringLiteral("-3") << -3;
    // U+2212 has no place in Windows-1251, and errors_data expects it to be refused inside an
    // answer's text. As the sign of a score it is read as a minus and leaves no character to
    // encode.
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u22123") << -3;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    // A leading zero does not make the number octal: 007 is plain 7, and zeros in front do not
    // count towards the size of a number.
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("lowest") << QStringLiteral("-32768") << -32768;
    QTest::newRow("highest") << QStringLiteral("32767") << 32767;
    QTest::newRow("blank before the colon") << QStringLiteral("5 ") << 5;
}

void SourceTest::scores()
{
    QFETCH(QString, written);
    QFETCH(int, value);
    // The source stops after its question, so this also relies on a test without results being
    // read without an error. The score tried belongs to the first answer, hence scores[0] of
    // record 1.
    const ParsedSource parsed = parseClean(QStringLiteral("Тест: т\nВопрос: в\n") + written + QStringLiteral(": а\n 0: б\n"));
    QVERIFY(parsed.errors.empty());
    QCOMPARE(int(parsed.records.at(1).scores[0]), value);
}

void SourceTest::escapes_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text");
    // In these rows the doubled backslash is C++ spelling: the source holds a backslash and the
    // letter n, and the record's text a real line break.
    QTest::newRow("line break") << QStringLiteral("одна\\nдругая") << QStringLiteral("одна\nдругая");
    QTest::newRow("CR LF") << QStringLiteral("а\\r\\nб") << QStringLiteral("а\r\nб");
    QTest::newRow("tab") << QStringLiteral("а\\tб") << QStringLiteral("а\tб");
    QTest::newRow("backslash") << QStringLiteral("C:\\\\Тесты") << QStringLiteral("C:\\Тесты");
    // Blanks at the ends of a line are trimmed while the escape still stands there as four
    // characters. The raw space next to each escape is then inside the text and stays, so either
    // side ends up with two spaces: one escaped and one raw.
    QTest::newRow("spaces kept at the ends") << QStringLiteral("\\x20 а \\x20") << QStringLiteral("  а  ");
    // The two digits are a Windows-1251 code, not a Unicode one: C0 is the capital А and E0 the
    // small а. As Unicode code points they would be Latin letters with a grave accent.
    QTest::newRow("byte in hex, either case") << QStringLiteral("\\xC0\\xe0") << QStringLiteral("Аа");
    // Windows-1251 gives this byte no character. It comes back as the control character U+0098, so
    // a record holding the byte still has a text form.
    QTest::newRow("the unassigned byte 0x98") << QStringLiteral("\\x98") << QString(QChar(0x98));
    // The text must not end at the zero. Both std::string and QString carry their length, so the
    // comparison covers the letter after it too.
    QTest::newRow("zero byte") << QStringLiteral("а\\x00б") << QStringLiteral("а") + QChar(0) + QStringLiteral("б");
    QTest::newRow("raw no-break space and dashes stay") << QStringLiteral("5\u00A0минут — «да» – нет…")
                                                        << QStringLiteral("5\u00A0минут — «да» – нет…");
    // A hash opens a comment and an at sign a field only when it is the first thing on a line
    // after blanks, so neither needs an escape within a text.
    QTest::newRow("hash and at sign inside") << QStringLiteral("№ 5, #1 и @2") << QStringLiteral("№ 5, #1 и @2");
}

void SourceTest::escapes()
{
    QFETCH(QString, written);
    QFETCH(QString, text);
    const ParsedSource parsed = parseClean(withQuestion(written));
    QVERIFY(parsed.errors.empty());
    QCOMPARE(QString::fromStdString(parsed.records.at(1).text), text);
}

void SourceTest::resultText_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("pieces");
    // The text is 24 characters long with spaces at offsets 4, 8, 12 and 19, and its quarters fall
    // at 6, 12 and 18. It is cut at 4, 12 and 19, which leaves the space at 8 inside the second
    // piece.
    QTest::newRow("text on the result line") << QStringLiteral("Результат от 0 до 1: Один два три четыре пять\n")
                                             << QStringList{"Один", "два три", "четыре", "пять"};
    // Blanks at the start and end of a continuation line are dropped before joining, which gives
    // "Один два три". Two spaces allow two cuts, and the fourth piece is empty.
    QTest::newRow("lines joined by single spaces")
        << QStringLiteral("Результат от 0 до 1: Один\n   два   \n\tтри\n")
        << QStringList{"Один", "два", "три", ""};
    QTest::newRow("blank line ends the text")
        << QStringLiteral("Результат от 0 до 1: а\n\nРезультат от 1 до 2: б\n") << QStringList{"а", "", "", ""};
    QTest::newRow("no text") << QStringLiteral("Результат от 0 до 1:\n") << QStringList{"", "", "", ""};
    // Within a question "2: 1 в нашу пользу" would be an answer worth 2. Inside a result's text it
    // is joined on like any other line, giving "Счёт 2: 1 в нашу пользу", cut at offsets 7, 11 and
    // 16.
    QTest::newRow("a line of digits and a colon is text here")
        << QStringLiteral("Результат от 0 до 1: Счёт\n2: 1 в нашу пользу\n")
        << QStringList{"Счёт 2:", "1 в", "нашу", "пользу"};
    // Each of the two spaces becomes a cut, so the piece between them is empty. Joining the pieces
    // with single spaces gives both spaces back; dropping the empty piece would lose one.
    QTest::newRow("double spaces are kept") << QStringLiteral("Результат от 0 до 1: а  б\n")
                                            << QStringList{"а", "", "б", ""};
}

void SourceTest::resultText()
{
    QFETCH(QString, block);
    QFETCH(QStringList, pieces);
    const ParsedSource parsed = parseClean(QStringLiteral("Тест: т\nВопрос: в\n 1: а\n 0: б\n") + block);
    QVERIFY(parsed.errors.empty());
    const mentrix::TstRecord &r = parsed.records.at(2);
    // The extra parentheses keep the commas inside the braces from being taken by the preprocessor
    // as separators of the macro's arguments.
    QCOMPARE((QStringList{QString::fromStdString(r.answers[0]), QString::fromStdString(r.answers[1]), QString::fromStdString(r.answers[2]), QString::fromStdString(r.answers[3])}), pieces);
}

void SourceTest::splitKeepsTheText_data()
{
    // The limit on a piece's length tells where the cuts fell without fixing their exact places.
    // It is in bytes of Windows-1251, where a character takes one byte, so it can be worked out
    // from the number of characters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("longestPiece");  // at most
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one word") << QStringLiteral("Отлично!") << 8;
    QTest::newRow("exactly three spaces") << QStringLiteral("а б в г") << 1;
    // Four spaces for three cuts, so one space stays inside a piece. If that were one of the two
    // inner spaces, a piece such as "а б" of three characters would come out; the limit of 2
    // allows a leftover space only at an end of the text.
    QTest::newRow("spaces at both ends") << QStringLiteral(" а б в ") << 2;
    // Three of the five spaces are taken by the cuts and two are left over. The limit of 1 means
    // that no piece may hold both of them.
    QTest::newRow("only spaces") << QStringLiteral("     ") << 1;
    const QString words = QStringLiteral("Вы спите хорошо и просыпаетесь бодрым, потому что ложитесь вовремя и "
                                         "не пьёте кофе на ночь, а спальню проветриваете даже зимой.");
    // The sentence has 127 characters, so a piece may have at most 127 / 4 + 12 = 43: a quarter of
    // the text, with some room for reaching a space between words.
    QTest::newRow("a sentence, cut near its quarters") << words << int(words.size() / 4 + 12);
    // The quarters of these 306 characters all fall inside the long word, where there is no space
    // to cut at. The three spaces at the front have to serve, which leaves the long word whole as
    // the last piece.
    QTest::newRow("one long word and short ones") << QStringLiteral("а б в ") + QString(300, QChar(0x44F)) << 300;
}

void SourceTest::splitKeepsTheText()
{
    QFETCH(QString, text);
    QFETCH(int, longestPiece);
    // The splitter works on the encoded bytes, not on UTF-8, so the text is converted first and
    // the joined pieces are converted back for the comparison.
    const std::string bytes = toCp1251(text.toStdString());
    const std::array<std::string, 4> pieces = splitResultText(bytes);
    // The spaces cut at are not stored in the pieces, so they are put back here, three of them
    // whatever the text was.
    const std::string joined = pieces[0] + ' ' + pieces[1] + ' ' + pieces[2] + ' ' + pieces[3];
    // With fewer than three spaces some of the joining spaces were never in the text and trail
    // after it: "Отлично!" has none, so three are added at its end. From three spaces up the
    // joined text must equal the original exactly.
    const qsizetype spaces = text.count(QLatin1Char(' '));
    if (spaces >= 3)
        QCOMPARE(QString::fromStdString(mentrix::cp1251ToUtf8(joined)), text);  // the player shows exactly the text
    else
        QCOMPARE(QString::fromStdString(mentrix::cp1251ToUtf8(joined)), text + QString(3 - spaces, QLatin1Char(' ')));
    for (const std::string &piece : pieces)
        QVERIFY2(int(piece.size()) <= longestPiece, piece.c_str());
}

void SourceTest::fields_data()
{
    using fixtures::record;
    QTest::addColumn<QString>("source");
    // The number of the record to look at, counted from the heading as 0.
    QTest::addColumn<int>("index");
    QTest::addColumn<mentrix::TstRecord>("expected");
    const QString question = QStringLiteral("Вопрос: в\n 1: а\n 2: б\n");
    // A count given as a field stands as written, 7 here, although one question follows. Answer2
    // begins with an escaped space because a raw one after the colon would be taken as a blank
    // before the value.
    QTest::newRow("header fields")
        << QStringLiteral("Тест: т\n@Count: 7\n@Answer2: \\x20x\n@Score4: -5\n") + question << 0
        << record("т", 7, {"", " x"}, {0, 0, 0, -5});
    // The count of 2 does not cut the answers down: all four and their scores stay in the record.
    // The field's name is in small letters here, so its case does not matter.
    QTest::newRow("question count other than its answers")
        << QStringLiteral("Тест: т\nВопрос: в\n 1: а\n 2: б\n 3: в\n 4: г\n  @count: 2\n") << 1
        << record("в", 2, {"а", "б", "в", "г"}, {1, 2, 3, 4});
    // The range line fills the first two scores with 1 and 2 + 1 = 3, and the fields add the rest
    // of the record without disturbing them.
    QTest::newRow("result fields the player does not read")
        << QStringLiteral("Тест: т\n") + question + QStringLiteral("Результат от 1 до 2: р\n@Text: т\n@Count: 3\n@Score3: 9\n@Score4: -9\n")
        << 2 << record("т", 3, {"р"}, {1, 3, 9, -9});
    // Score2 is stored exactly as given, without the one that a range line adds to its upper
    // bound. An upper value far below the lower one is accepted too, so fields can express ranges
    // that make no sense as sums.
    QTest::newRow("range in fields")
        << QStringLiteral("Тест: т\n") + question + QStringLiteral("Результат: р\n@Score1: 5\n@Score2: -32768\n") << 2
        << record("", 0, {"р"}, {5, -32768});
    // Pieces given one by one are not split again: "а б" keeps its space, and Answer2, which is
    // not given, stays empty. The range from 0 to 0 is stored as 0 and 1.
    QTest::newRow("pieces in fields")
        << QStringLiteral("Тест: т\n") + question + QStringLiteral("Результат от 0 до 0:\n@Answer1: а б\n@Answer3: в\n") << 2
        << record("", 0, {"а б", "", "в"}, {0, 1});
}

void SourceTest::fields()
{
    QFETCH(QString, source);
    QFETCH(int, index);
    QFETCH(mentrix::TstRecord, expected);
    const ParsedSource parsed = parseClean(source);
    QVERIFY(parsed.errors.empty());
    const mentrix::TstRecord &r = parsed.records.at(std::size_t(index));
    // The parts are compared one at a time so that a failure prints the values that differ; a
    // plain comparison of two records would say only that they are unequal.
    QCOMPARE(QString::fromStdString(r.text), QString::fromStdString(expected.text));
    QCOMPARE(r.count, expected.count);
    QCOMPARE((QStringList{QString::fromStdString(r.answers[0]), QString::fromStdString(r.answers[1]), QString::fromStdString(r.answers[2]), QString::fromStdString(r.answers[3])}),
             (QStringList{QString::fromStdString(expected.answers[0]), QString::fromStdString(expected.answers[1]), QString::fromStdString(expected.answers[2]), QString::fromStdString(expected.answers[3])}));
    QCOMPARE((QList<int>{r.scores[0], r.scores[1], r.scores[2], r.scores[3]}),
             (QList<int>{expected.scores[0], expected.scores[1], expected.scores[2], expected.scores[3]}));
}

void SourceTest::textBudget_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");  // empty: builds
    // This letter takes one byte in Windows-1251 and two in UTF-8. A budget counted in bytes of
    // the source would therefore refuse half as many letters as the rows here allow.
    const QString ya = QString(QChar(0x44F));
    const auto letters = [&](int n) { return ya.repeated(n); };
    QTest::newRow("780 bytes in the heading") << QStringLiteral("Тест: ") + letters(780) + QStringLiteral("\n") << QString();
    QTest::newRow("781 bytes in the heading")
        << QStringLiteral("Тест: ") + letters(781) + QStringLiteral("\n")
        << QStringLiteral("1:1: тексты заголовка занимают 781 байт — на 1 байт больше, чем помещается в запись (780)");
    // The budget is shared by the question and its answers: 400 + 200 + 180 = 780, exactly full.
    // No single text comes near the limit.
    QTest::newRow("780 bytes over a question and its answers")
        << QStringLiteral("Тест: т\nВопрос: ") + letters(400) + QStringLiteral("\n 1: ") + letters(200) + QStringLiteral("\n 0: ")
               + letters(180) + QStringLiteral("\n")
        << QString();
    // 400 + 1 for the escaped line break, 200, and 180 + 3 for the escaped spaces make 784.
    // Counted as written, the escapes would take 2 and 12 characters instead of 1 and 3. The error
    // stands at the question's own line, the third because of the blank one before it.
    QTest::newRow("784 bytes over a question and its answers, escapes count as one")
        << QStringLiteral("Тест: т\n\nВопрос: ") + letters(400) + QStringLiteral("\\n\n 1: ") + letters(200)
               + QStringLiteral("\n 0: ") + letters(180) + QStringLiteral("\\x20\\x20\\x20\n")
        << QStringLiteral("3:1: тексты вопроса занимают 784 байта — на 4 байта больше, чем помещается в запись (780)");
    // A result text is cut at three spaces, which the pieces do not store: 782 characters
    // with three spaces take 779 bytes.
    QTest::newRow("result of 782 characters, three of them spaces")
        << QStringLiteral("Тест: т\nВопрос: в\n 1: а\n 0: б\nРезультат от 0 до 1: ") + letters(200) + QStringLiteral(" ")
               + letters(200) + QStringLiteral(" ") + letters(200) + QStringLiteral(" ") + letters(179) + QStringLiteral("\n")
        << QString();
    // The text has no space to cut at, so its 700 bytes all count, and the 90 of the Text field
    // come on top: 790. The place given is the result's line and not that of the field which went
    // over.
    QTest::newRow("result text with its record's Text over the budget")
        << QStringLiteral("Тест: т\nВопрос: в\n 1: а\n 0: б\nРезультат от 0 до 1: ") + letters(700)
               + QStringLiteral("\n@Text: ") + letters(90) + QStringLiteral("\n")
        << QStringLiteral("5:1: тексты результата занимают 790 байт — на 10 байт больше, чем помещается в запись (780)");
}

void SourceTest::textBudget()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    const ParsedSource parsed = fixtures::parse(source);
    if (error.isEmpty()) {
        // The lines are compared with an empty list, so that a failure prints the unexpected
        // errors.
        QCOMPARE(fixtures::lines(parsed.errors), QStringList());
        // What the reader accepts, the writer can write.
        for (const mentrix::TstRecord &r : parsed.records)
            QCOMPARE(int(mentrix::encodeRecord(r).problem), int(mentrix::EncodeProblem::None));
    } else {
        QCOMPARE(fixtures::lines(parsed.errors), QStringList{error});
    }
}

void SourceTest::lineKinds_data()
{
    // The kinds are passed as int because LineKind is not declared to the meta-type system here; a
    // failure therefore shows two numbers.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::newRow("blank") << QStringLiteral(" \t ") << int(LineKind::Blank);
    // The leading hash decides before any keyword is looked for, so a question can be commented
    // out.
    QTest::newRow("comment") << QStringLiteral("  # Вопрос: нет") << int(LineKind::Comment);
    QTest::newRow("heading") << QStringLiteral("Тест : т") << int(LineKind::Heading);
    QTest::newRow("a longer word is text") << QStringLiteral("Тесты: разные") << int(LineKind::Text);
    QTest::newRow("question") << QStringLiteral("ВОПРОС:") << int(LineKind::Question);
    QTest::newRow("question word without a colon") << QStringLiteral("Вопрос не в этом") << int(LineKind::Text);
    QTest::newRow("result with a range") << QStringLiteral("Результат от 1 до 2:") << int(LineKind::Result);
    QTest::newRow("result without a range") << QStringLiteral("Результат:") << int(LineKind::Result);
    // The range is malformed, yet the line is still taken as a result. That is what lets the
    // reader say how a range is written, as a row of errors_data expects, instead of treating the
    // line as stray text.
    QTest::newRow("result with a range written otherwise") << QStringLiteral("Результат 0-5:") << int(LineKind::Result);
    QTest::newRow("the word in prose") << QStringLiteral("Результат не заставит ждать") << int(LineKind::Text);
    // "отличный" begins with "от", which must not be taken for the start of a range: the word has
    // to end there.
    QTest::newRow("the word and a longer word") << QStringLiteral("Результат отличный") << int(LineKind::Text);
    QTest::newRow("answer") << QStringLiteral(" -12 : а") << int(LineKind::Answer);
    QTest::newRow("a number without a colon") << QStringLiteral("12 минут") << int(LineKind::Text);
    QTest::newRow("field") << QStringLiteral("@Count: 1") << int(LineKind::Field);
}

void SourceTest::lineKinds()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    // The line is passed as UTF-32, one element for each code point, without its line break.
    QCOMPARE(int(classifyLine(line.toStdU32String())), kind);
}

void SourceTest::errors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");  // LINE:COLUMN: message
    const QString head = QStringLiteral("Тест: т\n");
    const QString question = QStringLiteral("Вопрос: в\n 1: а\n 0: б\n");
    const QString test = head + question;

    QTest::newRow("empty source") << QString() << QStringLiteral("1:1: в файле нет теста: он начинается со строки «Тест: …» с заголовком");
    // The error is placed at the last line. The final line break does not begin a third one.
    QTest::newRow("comments only") << QStringLiteral("# один\n# два\n")
                                   << QStringLiteral("2:1: в файле нет теста: он начинается со строки «Тест: …» с заголовком");
    QTest::newRow("text before the heading")
        << QStringLiteral("\nЗаголовок теста\n") + test
        << QStringLiteral("2:1: тест начинается со строки «Тест: …» с его заголовком; до неё бывают только пустые строки и комментарии");
    // Both errors are expected, joined by a bar in errors(): the misplaced question does not stop
    // the reader, which goes on to the late heading and reports that as well.
    QTest::newRow("heading after a question") << QStringLiteral("Вопрос: в\n 1: а\n 0: б\nТест: т\n")
                                              << QStringLiteral("1:1: тест начинается со строки «Тест: …» с его заголовком; до "
                                                                "неё бывают только пустые строки и комментарии")
                                                     + QStringLiteral("|4:1: строка «Тест: …» должна стоять до вопросов и результатов");
    QTest::newRow("second heading") << test + QStringLiteral("  Тест: ещё\n")
                                    << QStringLiteral("5:3: второй заголовок: строка «Тест: …» уже есть в строке 1");
    QTest::newRow("question after results") << test + QStringLiteral("Результат от 0 до 1: р\n") + question
                                            << QStringLiteral("6:1: вопрос после результатов: все вопросы идут до первого результата (строка 5)");
    QTest::newRow("question without answers") << head + QStringLiteral("Вопрос: в\n\nВопрос: г\n 1: а\n 0: б\n")
                                              << QStringLiteral("2:1: у вопроса нет ни одного ответа, а нужно от двух до четырёх");
    QTest::newRow("question with one answer") << head + QStringLiteral("Вопрос: в\n 1: а\n")
                                              << QStringLiteral("2:1: у вопроса только один ответ, а нужно от двух до четырёх");
    QTest::newRow("fifth answer") << head + QStringLiteral("Вопрос: в\n1: а\n2: б\n3: в\n4: г\n 5: д\n")
                                  << QStringLiteral("7:2: пятый ответ: у вопроса может быть не больше четырёх ответов");
    QTest::newRow("answer without its score") << test + QStringLiteral("  Третий ответ\n")
                                              << QStringLiteral("5:3: ожидается ответ вида «2: Да» — число баллов, двоеточие и текст ответа");
    QTest::newRow("answer before any question") << head + QStringLiteral(" 1: а\n") + question
                                                << QStringLiteral("2:2: ответ без вопроса: перед ответами нужна строка «Вопрос: …»");
    QTest::newRow("stray line after the heading") << head + QStringLiteral("Описание теста\n") + question
                                                  << QStringLiteral("2:1: непонятная строка: после заголовка ожидается вопрос — строка «Вопрос: …»");
    QTest::newRow("text after a blank line ends the result")
        << test + QStringLiteral("Результат от 0 до 1: р\n\nпродолжение\n")
        << QStringLiteral("7:1: строка вне текста результата: текст кончается пустой строкой или строкой поля «@…», а новый "
                          "блок начинается с «Вопрос:» или «Результат»");
    QTest::newRow("score above 32767") << head + QStringLiteral("Вопрос: в\n 32768: а\n 0: б\n")
                                       << QStringLiteral("3:2: число 32768 не помещается в файл: допустимы числа от -32768 до 32767");
    // The message gives the number without its padding zeros, and the place is that of its sign.
    QTest::newRow("score below -32768") << head + QStringLiteral("Вопрос: в\n 1: а\n -0000032769: б\n")
                                        << QStringLiteral("4:2: число -32769 не помещается в файл: допустимы числа от -32768 до 32767");
    // The number is too large even for 64 bits, yet the message repeats it in full, so it must not
    // be turned into an overflowing integer on the way.
    QTest::newRow("huge score") << head + QStringLiteral("Вопрос: в\n 1: а\n 99999999999999999999: б\n")
                                << QStringLiteral("4:2: число 99999999999999999999 не помещается в файл: допустимы числа от -32768 до 32767");
    QTest::newRow("character outside Windows-1251") << head + QStringLiteral("Вопрос: в\n 1: а − б\n 0: б\n")
                                                    << QStringLiteral("3:7: символ «−» (U+2212) нельзя записать в кодировке Windows-1251");
    QTest::newRow("invisible character named by its code")
        << QStringLiteral("Тест: а\u200Bб\n") + question
        << QStringLiteral("1:8: символ (U+200B) нельзя записать в кодировке Windows-1251");
    // Two UTF-16 units make up this character, but it is reported as one code point, U+1F600. It
    // stands at column 11: six letters, the colon, a space, the letter and another space come
    // before it.
    QTest::newRow("character beyond the basic plane") << QStringLiteral("Тест: т\nВопрос: в 😀\n 1: а\n 0: б\n")
                                                      << QStringLiteral("2:11: символ «😀» (U+1F600) нельзя записать в кодировке Windows-1251");
    QTest::newRow("unknown escape") << QStringLiteral("Тест: C:\\Temp\n") + question
                                    << QStringLiteral("1:9: непонятное сочетание «\\T»: после обратной косой черты бывают только n, r, "
                                                      "t, x с двумя цифрами или ещё одна обратная косая черта");
    QTest::newRow("backslash at the end of a line") << QStringLiteral("Тест: т \\\n") + question
                                                    << QStringLiteral("1:9: непонятное сочетание «\\»: после обратной косой черты "
                                                                      "бывают только n, r, t, x с двумя цифрами или ещё одна обратная "
                                                                      "косая черта");
    QTest::newRow("short hex escape") << QStringLiteral("Тест: \\x2\n") + question
                                      << QStringLiteral("1:7: после «\\x» нужны две шестнадцатеричные цифры — код символа в "
                                                        "Windows-1251, например «\\x20»");
    // 32767 is itself a valid number, but the stored bound would be 32767 + 1 = 32768, which a
    // signed 16-bit field cannot hold. The column is that of the bound, not of the line's start.
    QTest::newRow("inclusive bound 32767") << test + QStringLiteral("Результат от 0 до 32767: р\n")
                                           << QStringLiteral("5:19: наибольшая сумма результата может быть не больше 32766: в файле "
                                                             "хранится граница на единицу больше, а она не может превышать 32767");
    // Column 20 is one past the last character, where the colon should have been.
    QTest::newRow("range without a colon") << test + QStringLiteral("Результат от 0 до 5\n")
                                           << QStringLiteral("5:20: после диапазона ожидается двоеточие, а за ним текст результата");
    QTest::newRow("range written with a dash") << test + QStringLiteral("Результат 0-5: р\n")
                                               << QStringLiteral("5:11: диапазон пишется так: «Результат от 0 до 5:»");
    QTest::newRow("range without «до»") << test + QStringLiteral("Результат от 0 по 5: р\n")
                                        << QStringLiteral("5:16: ожидается «до» и наибольшая сумма, например «Результат от 0 до 5:»");
    QTest::newRow("no blank after «от»") << test + QStringLiteral("Результат от0 до 5: р\n")
                                         << QStringLiteral("5:13: ожидается пробел, а за ним наименьшая сумма");
    QTest::newRow("bound that is not a number") << test + QStringLiteral("Результат от ноля до 5: р\n")
                                                << QStringLiteral("5:14: ожидается наименьшая сумма результата — целое число");
    QTest::newRow("result without a range") << test + QStringLiteral("Результат: р\n")
                                            << QStringLiteral("5:1: у результата нет диапазона сумм: напишите, например, «Результат от 0 до 5:»");
    QTest::newRow("unknown field") << head + QStringLiteral("@Score5: 1\n") + question
                                   << QStringLiteral("2:2: неизвестное поле «Score5»: бывают Text, Count, Answer1–Answer4 и Score1–Score4");
    QTest::newRow("field without a name") << head + QStringLiteral("@: 1\n") + question
                                          << QStringLiteral("2:2: после «@» ожидается имя поля: бывают Text, Count, Answer1–Answer4 и Score1–Score4");
    QTest::newRow("field without a colon") << head + QStringLiteral("@Count 1\n") + question
                                           << QStringLiteral("2:8: после имени поля ожидается двоеточие, а за ним значение: «@Count: …»");
    QTest::newRow("field number that is not a number") << head + QStringLiteral("@Count: много\n") + question
                                                       << QStringLiteral("2:9: ожидается значение поля — целое число");
    QTest::newRow("something after a field's number") << head + QStringLiteral("@Score1: 1 2\n") + question
                                                      << QStringLiteral("2:12: после числа в строке поля не должно быть ничего");
    QTest::newRow("heading's own text as a field") << head + QStringLiteral("@Text: ещё\n") + question
                                                   << QStringLiteral("2:1: поле Text здесь задать нельзя: заголовок теста задаёт строка «Тест: …»");
    QTest::newRow("question's own text as a field") << test + QStringLiteral("@Text: ещё\n")
                                                    << QStringLiteral("5:1: поле Text здесь задать нельзя: текст вопроса задаёт строка «Вопрос: …»");
    // The question has two answers and leaves the third score unused, but setting it by a field is
    // refused all the same.
    QTest::newRow("answer as a field") << test + QStringLiteral("@Score3: 1\n")
                                       << QStringLiteral("5:1: поле Score3 здесь задать нельзя: ответы и их баллы задают строки ответов вида «2: Да»");
    QTest::newRow("range twice") << test + QStringLiteral("Результат от 0 до 1: р\n@Score2: 5\n")
                                 << QStringLiteral("6:1: поле Score2 здесь задать нельзя: диапазон сумм уже задан строкой «Результат от … до …:»");
    QTest::newRow("pieces and a text") << test + QStringLiteral("Результат от 0 до 1: р\n@Answer2: ещё\n")
                                       << QStringLiteral("6:1: поле Answer2 здесь задать нельзя: текст результата уже написан; по "
                                                         "частям Answer1–Answer4 его задают только вместо текста");
    // The two spellings are the same field, and the message uses the standard one. The second
    // setting is the error; the message points back to the first.
    QTest::newRow("field twice") << head + QStringLiteral("@Count: 1\n@COUNT: 2\n") + question
                                 << QStringLiteral("3:1: поле Count уже задано в строке 2");
    QTest::newRow("not UTF-8") << head + QStringLiteral("Вопрос: ab\xFF\n 1: а\n 0: б\n")
                               << QStringLiteral("2:11: здесь текст не в кодировке UTF-8: сохраните файл в UTF-8");
}

void SourceTest::errors()
{
    // parseSource is called directly because the input of one row is not valid UTF-8, which a
    // QString could not carry through.
    QFETCH(QString, source);
    QFETCH(QString, error);
    QByteArray bytes = source.toUtf8();
    // U+00FF takes these two bytes in UTF-8. The replacement runs on every row, so a new row
    // cannot use that letter for its own sake.
    bytes.replace("\xC3\xBF", "\xFF");  // the row "not UTF-8" wants a lone byte 0xFF
    const ParsedSource parsed = parseSource(bytes.toStdString());
    QCOMPARE(fixtures::lines(parsed.errors).join(QLatin1Char('|')), error);
}

void SourceTest::tooManyQuestions()
{
    QString source = QStringLiteral("Тест: т\n");
    // One question more than the largest count a signed 16-bit field holds, 32767.
    for (int i = 0; i < 32768; ++i)
        source += QStringLiteral("Вопрос: в\n1: а\n0: б\n");
    ParsedSource parsed = fixtures::parse(source);
    QCOMPARE(fixtures::lines(parsed.errors), QStringList{QStringLiteral("1:1: вопросов больше 32767: их число не помещается в заголовок")});

    // With its number given, the header may promise fewer questions than there are.
    source.replace(QStringLiteral("Тест: т\n"), QStringLiteral("Тест: т\n@Count: 5\n"));
    parsed = fixtures::parse(source);
    QVERIFY(parsed.errors.empty());
    QCOMPARE(int(parsed.records.front().count), 5);
}

void SourceTest::placesOfParts()
{
    // The uneven blanks make each column differ from what a tidy source would give. A tab counts
    // as one column: the answer's text is at 6 after the tab, the digit, the colon and two spaces.
    // Places run parallel to the records, three of each.
    const ParsedSource parsed = parseClean(QStringLiteral("Тест:   т\n\n  Вопрос: в\n\t1:  а\n 0: б\nРезультат от 0 до 1:\n  р\n"));
    QVERIFY(parsed.errors.empty());
    QCOMPARE(parsed.places.size(), std::size_t(3));
    QCOMPARE(parsed.places[0].text.column, 9);
    QCOMPARE(parsed.places[1].block.line, 3);
    QCOMPARE(parsed.places[1].block.column, 3);
    QCOMPARE(parsed.places[1].answers[0].line, 4);
    QCOMPARE(parsed.places[1].answers[0].column, 6);
    QCOMPARE(parsed.places[1].answers[1].line, 5);
    QCOMPARE(parsed.places[2].block.line, 6);
}

void SourceTest::errorsKeptAreTheFirstByLine()
{
    // Errors are found out of the order of their lines: a bad answer line at once, a text too
    // long for the record above it when the question ends. The ones kept are still the first
    // by line, and every one is counted.
    std::string text = "Тест: много ошибок\n\n";
    std::string tooLong;
    for (int i = 0; i < 800; ++i)
        tooLong += "я";
    for (int i = 0; i < 150; ++i)
        text += "Вопрос: " + tooLong + "\n  x: не ответ\n  1: а\n  0: б\n\n";
    const ParsedSource every = parseSource(text);
    // Two errors for each of the 150 questions; this holds as long as parseSource, called without
    // a limit, keeps at least 300.
    QCOMPARE(every.errors.size(), std::size_t(300));
    QVERIFY(every.errors[0].place.line == 3 && every.errors[1].place.line == 4);
    for (const std::size_t kept : {std::size_t(1), std::size_t(7), std::size_t(100)}) {
        const ParsedSource some = parseSource(text, kept);
        // total() goes on counting errors that are not kept, so it stays at 300 whatever the limit
        // is, while size() is the number kept.
        QCOMPARE(some.errors.total(), every.errors.total());
        QCOMPARE(some.errors.size(), kept);
        QCOMPARE(fixtures::lines(some.errors), fixtures::lines(every.errors).mid(0, int(kept)));
    }
}

// No application object is created, as none of the tests needs an event loop. The moc output is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(SourceTest)
#include "tst_tsttool_source.moc"
