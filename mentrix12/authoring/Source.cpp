/*
 * Cuts UTF-8 source text into numbered lines and feeds them to a Parser, which turns them into
 * test records. A heading, question or result line normally closes the open block, which becomes a
 * record, and opens the next; other lines add to the open block or are reported. The two entry
 * points share readLine: one walks a string held in memory, the other takes a file in blocks and
 * carries an unended line over to the next. Mistakes are logged with their line and column and
 * reading goes on. Parser::finish must come last, since it closes the final block and settles the
 * header's question count.
 */
#include "authoring/Source.h"
#include "authoring/SourceParser.h"

#include "tstfile/Cp1251.h"
#include "authoring/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tsttool {

namespace sourceparser {

// The search for the colon needs no check for failure: classifyLine gives these kinds only to
// lines with a colon after the keyword. Columns count from 1, so for "Тест: Да" the colon is at
// index 4, the text at index 6, and the place gets column 7. If value fails, the block's text
// stays empty.
void Parser::takeText(int line, std::u32string_view text, std::size_t index)
{
    const std::size_t colon = text.find(U':', index);
    block_->places.text = {line, static_cast<int>(skipBlanks(text, colon + 1)) + 1, 0};
    if (auto parsed = value(line, text, colon + 1, text.size()))
        block_->text = *parsed;
}

void Parser::onHeading(int line, std::u32string_view text, std::size_t index)
{
    // The first heading wins. A second one leaves the open block as it is, so the lines that
    // follow still belong to that block.
    if (headingLine_) {
        error(line, index, "второй заголовок: строка «Тест: …» уже есть в строке " + std::to_string(headingLine_));
        return;
    }
    // A heading may still complete an implied header while that header is the open block. Once a
    // question or result has begun, takeText would overwrite the text of that block instead.
    if (implicitHeader_ && (questions_ > 0 || firstResultLine_)) {
        error(line, index, "строка «Тест: …» должна стоять до вопросов и результатов");
        return;
    }
    headingLine_ = line;
    // Calling begin here would close the implied header and make a second header record, so the
    // open one is kept and only its place moves.
    if (implicitHeader_)
        block_->places.block = {line, static_cast<int>(index) + 1, 0};  // the header, begun by the stray line
    else
        begin(Block::Header, line, index);
    takeText(line, text, index);
}

void Parser::onQuestion(int line, std::u32string_view text, std::size_t index)
{
    // The return value is not needed: with or without a heading the question is read, and an
    // implied header is then closed by begin, so it still comes first in the records.
    ensureHeader(line, index);
    // The misplaced question is still opened as a block; otherwise its answers would be taken for
    // result text or stray lines.
    if (firstResultLine_)
        error(line, index, "вопрос после результатов: все вопросы идут до первого результата (строка "
                               + std::to_string(firstResultLine_) + ")");
    begin(Block::Question, line, index);
    ++questions_;
    takeText(line, text, index);
}

// Reads "Результат:" or "Результат от A до B:", then the first piece of the text. Without a range
// on this line, fillResult expects both @Score1 and @Score2.
void Parser::onResult(int line, std::u32string_view text, std::size_t index)
{
    ensureHeader(line, index);
    if (!firstResultLine_)
        firstResultLine_ = line;
    begin(Block::Result, line, index);
    Block &b = *block_;
    // After a mistake in the range the rest of the block is still read, but nothing more is
    // said about the range.
    auto fail = [&b] {
        // Setting hasRange keeps fillResult from also reporting a missing range; lowest and bound
        // stay 0. The open text lets the following lines be read as result text instead of being
        // reported one by one.
        b.hasRange = true;
        b.textOpen = true;
    };
    std::size_t pos;
    wordAt(text, index, pos);  // "Результат"
    pos = skipBlanks(text, pos);
    if (pos < text.size() && text[pos] != U':') {
        std::size_t end;
        if (wordAt(text, pos, end) != U"от") {
            error(line, pos, "диапазон пишется так: «Результат от 0 до 5:»");
            return fail();
        }
        pos = end;
        if (!blanks(line, text, pos, "наименьшая сумма"))
            return fail();
        const auto lowest = number(line, text, pos, "наименьшая сумма результата");
        if (!lowest || !blanks(line, text, pos, "«до»"))
            return fail();
        const std::size_t untilAt = pos;
        if (wordAt(text, pos, end) != U"до") {
            error(line, untilAt, "ожидается «до» и наибольшая сумма, например «Результат от 0 до 5:»");
            return fail();
        }
        pos = end;
        if (!blanks(line, text, pos, "наибольшая сумма"))
            return fail();
        // Kept because number moves pos past the digits, while the message about the limit has to
        // point at where the number starts.
        const std::size_t highestAt = pos;
        const auto highest = number(line, text, pos, "наибольшая сумма результата");
        if (!highest)
            return fail();
        if (*highest > mentrix::kHighestRangeEnd) {
            error(line, highestAt, "наибольшая сумма результата может быть не больше 32766: в файле хранится граница "
                                   "на единицу больше, а она не может превышать 32767");
            return fail();
        }
        pos = skipBlanks(text, pos);
        if (pos >= text.size() || text[pos] != U':') {
            error(line, pos, "после диапазона ожидается двоеточие, а за ним текст результата");
            return fail();
        }
        b.hasRange = true;
        b.lowest = *lowest;
        // The stored bound is one past the highest sum: "от 0 до 5" gives lowest 0 and bound 6.
        // The limit checked above keeps the addition within 16 bits.
        b.bound = static_cast<std::int16_t>(*highest + 1);
    }
    b.textOpen = true;
    b.places.text = {line, static_cast<int>(skipBlanks(text, pos + 1)) + 1, 0};
    // An empty text after the colon is not stored. It would put a leading space before the next
    // line when the lines are joined, and would make settableField refuse @Answer1 to @Answer4.
    if (auto parsed = value(line, text, pos + 1, text.size())) {
        if (!parsed->empty())
            b.resultLines.push_back(*parsed);
    }
}

// Returns a field only when its name is known, a colon follows, the block's own lines do not
// supply it and it has not been set before. On success pos stands just past the colon, where
// onField reads the value.
std::optional<RecordField> Parser::settableField(Block &b, int line, std::u32string_view text, std::size_t index, std::size_t &pos)
{
    pos = index + 1;
    std::string name;
    // The test against 0x80 keeps the name ASCII, so the cast to char loses nothing.
    while (pos < text.size() && text[pos] < 0x80 && (isLetter(text[pos]) || isDigit(text[pos])))
        name.push_back(static_cast<char>(text[pos++]));
    std::optional<RecordField> field;
    // Names match in any letter case, so "@score1" finds Score1; messages then use the spelling
    // from fieldName.
    for (RecordField f : mentrix::kRecordFields) {
        if (folded(name) == folded(mentrix::fieldName(f)))
            field = f;
    }
    if (!field) {
        error(line, index + 1, (name.empty() ? std::string("после «@» ожидается имя поля")
                                             : "неизвестное поле «" + name + "»")
                                   + ": бывают Text, Count, Answer1–Answer4 и Score1–Score4");
        return std::nullopt;
    }
    const std::string fieldName = mentrix::fieldName(*field);
    pos = skipBlanks(text, pos);
    if (pos >= text.size() || text[pos] != U':') {
        error(line, pos, "после имени поля ожидается двоеточие, а за ним значение: «@" + fieldName + ": …»");
        return std::nullopt;
    }
    ++pos;
    // Fields that the block's own lines set cannot be set again.
    const RecordField f = *field;
    // This and the question test below compare enum values, so they depend on the order of
    // RecordField: Text and Count before Answer1, the scores after the answers. A question may
    // therefore set Count but none of the fields from Answer1 on.
    const bool answerText = f >= RecordField::Answer1 && f <= RecordField::Answer4;
    const char *taken = nullptr;
    if (b.kind == Block::Header && f == RecordField::Text)
        taken = "заголовок теста задаёт строка «Тест: …»";
    if (b.kind == Block::Question && f == RecordField::Text)
        taken = "текст вопроса задаёт строка «Вопрос: …»";
    if (b.kind == Block::Question && f >= RecordField::Answer1)
        taken = "ответы и их баллы задают строки ответов вида «2: Да»";
    // fillResult writes the line's range over these two scores, so a value accepted here would be
    // lost.
    if (b.kind == Block::Result && (f == RecordField::Score1 || f == RecordField::Score2) && b.hasRange)
        taken = "диапазон сумм уже задан строкой «Результат от … до …:»";
    // The opposite order cannot arise: a field line closes the result's text for good, so no text
    // line can follow an @Answer field.
    if (b.kind == Block::Result && answerText && !b.resultLines.empty())
        taken = "текст результата уже написан; по частям Answer1–Answer4 его задают только вместо текста";
    if (taken) {
        error(line, index, "поле " + fieldName + " здесь задать нельзя: " + taken);
        return std::nullopt;
    }
    // Line numbers start at 1, so 0 means the field has not been set.
    if (b.fieldLine[slot(f)]) {
        error(line, index, "поле " + fieldName + " уже задано в строке " + std::to_string(b.fieldLine[slot(f)]));
        return std::nullopt;
    }
    return field;
}

void Parser::onField(int line, std::u32string_view text, std::size_t index)
{
    ensureHeader(line, index);
    Block &b = *block_;
    // Done before the field is checked, so even a mistaken "@" line ends a result's text.
    b.textOpen = false;
    std::size_t pos = 0;
    const std::optional<RecordField> field = settableField(b, line, text, index, pos);
    if (!field)
        return;
    if (!mentrix::isTextField(*field)) {
        pos = skipBlanks(text, pos);
        const auto parsed = number(line, text, pos, "значение поля");
        if (!parsed)
            return;
        pos = skipBlanks(text, pos);
        if (pos < text.size()) {
            error(line, pos, "после числа в строке поля не должно быть ничего");
            return;
        }
        b.fieldNumber(*field) = *parsed;
    } else {
        auto parsed = value(line, text, pos, text.size());
        if (!parsed)
            return;
        b.fieldText(*field) = *parsed;
    }
    // Recorded only after the value was read, so a field whose value was wrong can be given again
    // without being called a duplicate.
    b.fieldLine[slot(*field)] = line;
}

// Reached only for lines classified as answers inside a question, so digits and a colon are
// certain to be there and number can fail only on range. "2: Да" stores score 2 and text "Да".
// After a mistake the slot keeps an empty text, and a score of 0.
void Parser::onAnswer(int line, std::u32string_view text, std::size_t index)
{
    Block &b = *block_;
    // A fifth answer is not counted, which keeps k within the four slots.
    if (b.answerLines == 4) {
        error(line, index, "пятый ответ: у вопроса может быть не больше четырёх ответов");
        return;
    }
    // A line with a mistake still counts as an answer, so that the mistake is not reported
    // a second time as a missing answer.
    const auto k = static_cast<std::size_t>(b.answerLines++);
    std::size_t pos = index;
    const auto score = number(line, text, pos, "число баллов");
    if (!score)
        return;
    const std::size_t colon = text.find(U':', pos);
    b.places.answers[k] = {line, static_cast<int>(skipBlanks(text, colon + 1)) + 1, 0};
    auto parsed = value(line, text, colon + 1, text.size());
    if (!parsed)
        return;
    b.answers[k] = *parsed;
    b.scores[k] = *score;
}

void Parser::onOther(int line, std::u32string_view text, std::size_t index, LineKind kind)
{
    // False means this very line was just reported as coming before the heading; going on would
    // report it twice.
    if (!ensureHeader(line, index))
        return;
    Block &b = *block_;
    // Tested before the answer kind, so a line such as "2: Да" within a result's text is taken as
    // text.
    if (b.kind == Block::Result && b.textOpen) {
        if (auto parsed = value(line, text, index, text.size()))
            b.resultLines.push_back(*parsed);
        return;
    }
    if (b.kind == Block::Question && kind == LineKind::Answer) {
        onAnswer(line, text, index);
        return;
    }
    if (b.kind == Block::Question) {
        error(line, index, "ожидается ответ вида «2: Да» — число баллов, двоеточие и текст ответа");
    } else if (b.kind == Block::Header && kind == LineKind::Answer) {
        error(line, index, "ответ без вопроса: перед ответами нужна строка «Вопрос: …»");
    } else if (b.kind == Block::Header) {
        error(line, index, "непонятная строка: после заголовка ожидается вопрос — строка «Вопрос: …»");
    } else {
        error(line, index, "строка вне текста результата: текст кончается пустой строкой или строкой поля «@…», "
                           "а новый блок начинается с «Вопрос:» или «Результат»");
    }
}

void Parser::line(int number, std::u32string_view line)
{
    const std::size_t start = skipBlanks(line, 0);
    const LineKind kind = classifyLine(line);
    switch (kind) {
    case LineKind::Blank:
        // A blank line ends a result's text, while a comment line leaves it open and the text goes
        // on after it.
        if (block_)
            block_->textOpen = false;
        return;
    case LineKind::Comment:
        return;
    case LineKind::Heading:
        onHeading(number, line, start);
        return;
    case LineKind::Question:
        onQuestion(number, line, start);
        return;
    case LineKind::Result:
        onResult(number, line, start);
        return;
    case LineKind::Field:
        onField(number, line, start);
        return;
    case LineKind::Answer:
    case LineKind::Text:
        onOther(number, line, start, kind);
        return;
    }
}

void Parser::finish(int lines)
{
    // Must come first: closing the last block may add the header itself and set headerIndex_ and
    // headerCount_, which are used below.
    finishBlock();
    if (recordCount() == 0) {
        error(lines > 0 ? lines : 1, 0, "в файле нет теста: он начинается со строки «Тест: …» с заголовком");
        return;
    }
    out_.headerIndex = headerIndex_;
    if (headerIndex_ >= 0) {
        // Only a counted number can be too large here; an explicit @Count has already been checked
        // by number, and it takes precedence over the count.
        if (!headerCount_ && questions_ > 32767)
            error(out_.places[headerSlot()].block.line, 0, "вопросов больше 32767: их число не помещается в заголовок");
        out_.records[headerSlot()].count = headerCount_.value_or(static_cast<std::int16_t>(questions_));
    }
}

}  // namespace sourceparser

using sourceparser::Parser;




namespace {

// Reads line number of the source (without its line break) into the parser.
void readLine(Parser &parser, DiagnosticLog &errors, int number, std::string_view raw)
{
    // Lines are split at '\n' alone, so text with CRLF breaks leaves a '\r' at the end of each
    // line.
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    if (number == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF")
        raw.remove_prefix(3);  // a byte order mark
    std::u32string line;
    std::size_t bad = 0;
    // The decoded line stays empty in this case, so the parser sees a blank line, which also ends
    // a result's text.
    if (raw.size() > kLongestLine) {
        // No record holds a text that long; such a line is a binary file or a mistake,
        // and decoding it would cost four times its size.
        Diagnostic d;
        d.place = {number, 1, 0};
        d.message = "строка длиннее " + std::to_string(kLongestLine)
                    + " байт: столько не поместится ни в одну запись; возможно, это не исходный текст теста";
        errors.add(std::move(d));
    } else if (!decodeUtf8(raw, line, &bad)) {
        Diagnostic d;
        d.place = {number, static_cast<int>(bad) + 1, 0};
        d.message = "здесь текст не в кодировке UTF-8: сохраните файл в UTF-8";
        errors.add(std::move(d));
    }
    // A line with bytes that are not UTF-8 is still read, with a '?' for each, so that
    // the lines after it are understood.
    parser.line(number, line);
}

}  // namespace

ParsedSource parseSource(std::string_view text, std::size_t errorsKept)
{
    ParsedSource out;
    out.errors = DiagnosticLog(DiagnosticLog::Order::ByPlace, errorsKept);
    Parser parser(out);
    int number = 0;
    std::size_t pos = 0;
    // A final '\n' does not add an empty line: "a\nb" and "a\nb\n" both count two lines.
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        readLine(parser, out.errors, ++number, text.substr(pos, end - pos));
        pos = end + 1;
    }
    parser.finish(number);
    // Mistakes found at the end of a block are shown in the order of the lines: errors is
    // kept by place.
    return out;
}

bool parseSourceFile(const std::string &path, ParsedSource &out, std::size_t errorsKept, const RecordSink &sink,
                     std::string *problem, FileIdentity *identity)
{
    // Clears what an earlier call left in out. The parser keeps references to out and sink, which
    // therefore have to last through the call.
    out = ParsedSource{};
    out.errors = DiagnosticLog(DiagnosticLog::Order::ByPlace, errorsKept);
    Parser parser(out, &sink);
    int number = 0;
    std::string pending;  // the line not yet ended
    const bool read = readFileInBlocks(path, problem, [&](std::string_view block) {
        std::size_t pos = 0;
        for (;;) {
            const std::size_t end = block.find('\n', pos);
            if (end == std::string_view::npos)
                break;
            if (pending.empty()) {
                readLine(parser, out.errors, ++number, block.substr(pos, end - pos));
            } else {
                pending.append(block.substr(pos, end - pos));
                readLine(parser, out.errors, ++number, pending);
                pending.clear();
            }
            pos = end + 1;
        }
        // A line longer than any record can hold is kept only as far as to tell that.
        const std::string_view rest = block.substr(pos);
        constexpr std::size_t kKept = kLongestLine + 8;  // past the longest, a byte order mark and a '\r' taken off
        // Pending never grows past 65544 bytes here: holding 65000, it takes at most 544 more.
        // Even without a 3-byte mark and a '\r', 65540 bytes remain, above the limit of 65536, so
        // readLine still reports the line as too long.
        pending.append(rest.substr(0, std::min(rest.size(), kKept - std::min(pending.size(), kKept))));
    }, identity);
    // The sink may already have received records by now; finish is not run, so the last block is
    // not delivered and headerIndex stays -1.
    if (!read)
        return false;
    // The last line may lack a '\n'. An empty pending adds no line, so the numbering agrees with
    // parseSource.
    if (!pending.empty())
        readLine(parser, out.errors, ++number, pending);
    parser.finish(number);
    return true;
}

}  // namespace tsttool
