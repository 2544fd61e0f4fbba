// The source reader's values, numbers and blocks: how a line's text becomes a field, and
// how a finished block becomes its record.
#include "authoring/SourceParser.h"

#include "tstfile/Cp1251.h"
#include "authoring/Text.h"

#include <algorithm>
#include <cstdlib>

namespace tsttool::sourceparser {

namespace {

// Takes hex digits from the lowest up, putting each in front, and pads to four: 0x41 gives
// "U+0041", while 0x1F600 keeps its five digits.
std::string codePoint(char32_t c)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (char32_t rest = c; rest != 0 || digits.size() < 4; rest >>= 4)
        digits.insert(digits.begin(), kHex[rest & 0xF]);
    return "U+" + digits;
}

// Characters that may be quoted in a message as they are: nothing that moves the cursor,
// turns the writing direction or hides itself.
bool quotable(char32_t c)
{
    if (c < 0xA0)
        return c >= 0x20 && c < 0x7F;
    return !(c >= 0x200B && c <= 0x200F) && !(c >= 0x2028 && c <= 0x202E) && !(c >= 0x2060 && c <= 0x206F)
           && c != 0xFEFF && !(c >= 0xFFF0 && c <= 0xFFFF) && !(c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace

// "я" becomes "«я» (U+044F)"; a character that is not quotable is named by its code point alone,
// so it cannot disturb the message.
std::string characterName(char32_t c)
{
    std::string name;
    if (quotable(c)) {
        name = "«";
        appendUtf8(name, c);
        name += "» ";
    }
    return name + "(" + codePoint(c) + ")";
}

// Only A to Z change, independent of the locale; other bytes pass through as they are.
std::string folded(std::string_view ascii)
{
    std::string folded;
    for (char c : ascii)
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c);
    return folded;
}

// Stops at the first character it cannot convert, so a text yields one error at most. A text of
// blanks alone gives an empty string, not nothing; callers rely on that difference to tell an
// empty text from a mistake.
std::optional<std::string> Parser::value(int line, std::u32string_view text, std::size_t from, std::size_t to)
{
    // Blanks are trimmed before escapes are replaced, so a space written as "\x20" at either end
    // survives.
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    std::string bytes;
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = text[i];
        if (c != U'\\') {
            const int byte = mentrix::unicodeToCp1251(c);
            if (byte < 0) {
                error(line, i, "символ " + characterName(c) + " нельзя записать в кодировке Windows-1251");
                return std::nullopt;
            }
            bytes.push_back(static_cast<char>(byte));
            continue;
        }
        // 0 stands for no next character: a backslash at the very end matches none of the escapes
        // and is reported by the last branch.
        const char32_t next = i + 1 < to ? text[i + 1] : 0;
        // Returns -1 at or past the end of the range, so a cut-off "\x4" is reported rather than
        // read beyond the text.
        auto hex = [&](std::size_t at) -> int {
            if (at >= to)
                return -1;
            const char32_t h = text[at];
            if (isDigit(h))
                return static_cast<int>(h - U'0');
            if (h >= U'a' && h <= U'f')
                return static_cast<int>(h - U'a' + 10);
            if (h >= U'A' && h <= U'F')
                return static_cast<int>(h - U'A' + 10);
            return -1;
        };
        if (next == U'\\') {
            bytes.push_back('\\');
        } else if (next == U'n') {
            bytes.push_back('\n');
        } else if (next == U'r') {
            bytes.push_back('\r');
        } else if (next == U't') {
            bytes.push_back('\t');
        } else if (next == U'x' && hex(i + 2) >= 0 && hex(i + 3) >= 0) {
            // The byte goes in directly, without a check that Windows-1251 has a character for it:
            // "\x98" gives 9 * 16 + 8 = 152.
            bytes.push_back(static_cast<char>(hex(i + 2) * 16 + hex(i + 3)));
            // Passes the two digits; the increment after the branches passes the letter, and the
            // loop's own passes the last character of the escape.
            i += 2;
        } else if (next == U'x') {
            error(line, i, "после «\\x» нужны две шестнадцатеричные цифры — код символа в Windows-1251, например «\\x20»");
            return std::nullopt;
        } else {
            std::string shown = "\\";
            if (next != 0 && quotable(next))
                appendUtf8(shown, next);
            error(line, i, "непонятное сочетание «" + shown
                               + "»: после обратной косой черты бывают только n, r, t, x с двумя цифрами или ещё одна "
                                 "обратная косая черта");
            return std::nullopt;
        }
        ++i;
    }
    return bytes;
}

// Does not skip blanks, so the caller places pos on the sign or first digit. Errors point to that
// start even though pos has moved on.
std::optional<std::int16_t> Parser::number(int line, std::u32string_view text, std::size_t &pos, const char *what)
{
    const std::size_t start = pos;
    bool negative = false;
    if (pos < text.size() && isSign(text[pos]))
        negative = text[pos++] != U'+';
    if (pos >= text.size() || !isDigit(text[pos])) {
        error(line, start, std::string("ожидается ") + what + " — целое число");
        return std::nullopt;
    }
    std::int64_t value = 0;
    std::string digits;
    while (pos < text.size() && isDigit(text[pos])) {
        // Growth stops once the value reaches a million, so any run of digits stays far from
        // overflow and still fails the range check. "12345678" stops at 1234567, while digits
        // keeps the whole number for the message.
        if (value < 1000000)
            value = value * 10 + (text[pos] - U'0');
        digits.push_back(static_cast<char>(text[pos]));
        ++pos;
    }
    // Negated before the range check, so -32768 is accepted although 32768 is not.
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767) {
        // Leading zeros are dropped from the message, with at least one digit kept: "0040000" is
        // shown as 40000.
        while (digits.size() > 1 && digits.front() == '0')
            digits.erase(digits.begin());
        error(line, start, std::string("число ") + (negative ? "-" : "") + digits
                               + " не помещается в файл: допустимы числа от -32768 до 32767");
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

// At least one blank is required, so "0до 5" is refused, which skipBlanks alone would let through.
// On failure pos does not move.
bool Parser::blanks(int line, std::u32string_view text, std::size_t &pos, const char *next)
{
    if (pos >= text.size() || !isBlank(text[pos])) {
        error(line, pos, std::string("ожидается пробел, а за ним ") + next);
        return false;
    }
    pos = skipBlanks(text, pos);
    return true;
}

bool Parser::ensureHeader(int line, std::size_t index)
{
    // Once a header was begun, by a heading or by a stray line, some block stays open until
    // finish; the handlers depend on this when they dereference block_ after this call.
    if (block_ || headingLine_ || implicitHeader_)
        return true;
    error(line, index, "тест начинается со строки «Тест: …» с его заголовком; до неё бывают только пустые строки и "
                       "комментарии");
    implicitHeader_ = true;
    begin(Block::Header, line, index);
    return false;
}

void Parser::begin(Block::Kind kind, int line, std::size_t index)
{
    // The previous block has to become a record before emplace replaces it.
    finishBlock();
    block_.emplace();
    block_->kind = kind;
    block_->places.block = {line, static_cast<int>(index) + 1, 0};
    // Taken after finishBlock, so errors found while closing the previous block do not count
    // against this one and silence its own check for missing answers.
    block_->errorsBefore = out_.errors.errors();
}

// Answers and scores of a header come from "@" fields alone. The count is only remembered here,
// because finish may have to fill in the number of questions, unknown until the end.
void Parser::fillHeader(Block &b, RecordTexts &texts, mentrix::TstRecord &record)
{
    texts[0] = b.text;
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k) {
        texts[std::size_t(k)] = b.fieldText(mentrix::answerField(k)).value_or(std::string());
        record.setScore(k, b.fieldNumber(mentrix::scoreField(k)).value_or(0));
    }
    headerCount_ = b.fieldNumber(RecordField::Count);
    // The record has not been added yet, so the current count is the index it will get.
    // finishBlock compares against it to keep the header when streaming.
    headerIndex_ = static_cast<int>(recordCount());
}

// Unused slots keep an empty text and score 0. The place's column already counts from 1, and error
// adds 1 again, hence the subtraction in the call.
void Parser::fillQuestion(Block &b, RecordTexts &texts, mentrix::TstRecord &record)
{
    // After a mistake inside the question its lines may well have been meant as answers.
    if (b.answerLines < 2 && out_.errors.errors() == b.errorsBefore)
        error(b.places.block.line, static_cast<std::size_t>(b.places.block.column - 1),
              b.answerLines == 0 ? "у вопроса нет ни одного ответа, а нужно от двух до четырёх"
                                 : "у вопроса только один ответ, а нужно от двух до четырёх");
    texts[0] = b.text;
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k) {
        texts[std::size_t(k)] = b.answers[std::size_t(k - 1)];
        record.setScore(k, b.scores[std::size_t(k - 1)]);
    }
    // Without @Count the number of answer lines is used, including lines that had a mistake.
    record.count = b.fieldNumber(RecordField::Count).value_or(static_cast<std::int16_t>(b.answerLines));
}

// The range comes from the result line or from both score fields. @Score2 is stored as given, with
// nothing added, so "@Score2: 6" matches "до 5" on the line.
void Parser::fillResult(Block &b, RecordTexts &texts, mentrix::TstRecord &record)
{
    if (!b.hasRange && !(b.fieldNumber(RecordField::Score1) && b.fieldNumber(RecordField::Score2)))
        error(b.places.block.line, static_cast<std::size_t>(b.places.block.column - 1),
              "у результата нет диапазона сумм: напишите, например, «Результат от 0 до 5:»");
    // The visible text of a result goes into the four answer slots; this one is filled by @Text
    // alone.
    texts[0] = b.fieldText(RecordField::Text).value_or(std::string());
    bool byFields = false;
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
        byFields = byFields || b.fieldText(mentrix::answerField(k)).has_value();
    // One @Answer field is enough to switch all four pieces to the fields, those not given staying
    // empty. No text is lost, since settableField refuses these fields once text was read.
    if (byFields) {
        for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
            texts[std::size_t(k)] = b.fieldText(mentrix::answerField(k)).value_or(std::string());
    } else {
        // Lines are joined by single spaces, then cut again without regard to where they ended: "a
        // b" and "c d" become "a b c d" and the pieces a, b, c and d.
        std::string joined;
        for (std::size_t i = 0; i < b.resultLines.size(); ++i)
            joined += (i ? " " : "") + b.resultLines[i];
        const std::array<std::string, 4> pieces = splitResultText(joined);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            texts[1 + k] = pieces[k];
    }
    record.count = b.fieldNumber(RecordField::Count).value_or(0);
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
        record.setScore(k, b.fieldNumber(mentrix::scoreField(k)).value_or(0));
    // Must follow the loop above, which sets both scores to 0 when the range came from the line.
    if (b.hasRange) {
        record.setScore(1, b.lowest);
        record.setScore(2, b.bound);
    }
}

void Parser::finishBlock()
{
    // Nothing is open when the first heading arrives or when the source held only blanks and
    // comments.
    if (!block_)
        return;
    Block &b = *block_;
    mentrix::TstRecord record;
    RecordTexts texts;
    const char *what = b.kind == Block::Header ? "заголовка" : b.kind == Block::Question ? "вопроса" : "результата";
    if (b.kind == Block::Header)
        fillHeader(b, texts, record);
    else if (b.kind == Block::Question)
        fillQuestion(b, texts, record);
    else
        fillResult(b, texts, record);
    // Measured in Windows-1251, one byte per character, before the conversion to UTF-8 below,
    // where a Cyrillic letter takes two.
    std::size_t total = 0;
    for (const std::string &t : texts)
        total += t.size();
    if (total > mentrix::kMaxTextBytes)
        error(b.places.block.line, static_cast<std::size_t>(b.places.block.column - 1),
              std::string("тексты ") + what + " занимают " + counted(static_cast<long long>(total), "байт", "байта", "байт")
                  + " — на " + counted(static_cast<long long>(total - mentrix::kMaxTextBytes), "байт", "байта", "байт")
                  + " больше, чем помещается в запись (" + std::to_string(mentrix::kMaxTextBytes) + ")");
    // Reached even when the texts are too long, so the record still takes its index and later
    // records keep theirs.
    record.text = mentrix::cp1251ToUtf8(texts[0]);
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
        record.setAnswer(k, mentrix::cp1251ToUtf8(texts[std::size_t(k)]));
    if (sink_) {
        (*sink_)(streamed_, record);
        // The header is moved into out only after the sink has seen it, and finish later sets the
        // count on this kept copy.
        if (static_cast<int>(streamed_) == headerIndex_) {  // the header's count is set at the end
            out_.records.push_back(std::move(record));
            out_.places.push_back(b.places);
        }
        ++streamed_;
    } else {
        out_.records.push_back(std::move(record));
        out_.places.push_back(b.places);
    }
    // Leaves nothing open, so a further call adds no second record.
    block_.reset();
}

}  // namespace tsttool::sourceparser
