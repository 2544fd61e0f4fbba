#include "authoring/Source.h"

#include "tstfile/Cp1251.h"
#include "authoring/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tsttool {

namespace {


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

using mentrix::RecordField;

// The slot of a field in the block's per-field arrays: its place in the record.
constexpr std::size_t slot(RecordField field) { return static_cast<std::size_t>(field); }

std::string folded(std::string_view ascii)
{
    std::string folded;
    for (char c : ascii)
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c);
    return folded;
}

struct Block {
    enum Kind { Header, Question, Result } kind = Header;
    RecordPlaces places;
    std::string text;  // Windows-1251 here and below
    std::array<std::string, 4> answers{};
    std::array<std::int16_t, 4> scores{};
    int answerLines = 0;
    bool hasRange = false;
    std::int16_t lowest = 0;
    std::int16_t bound = 0;
    std::vector<std::string> resultLines;
    bool textOpen = false;  // a result's text goes on on the next line
    std::int64_t errorsBefore = 0;  // errors reported before the block began
    // Fields set with "@Name:", and the line of each.
    std::array<int, mentrix::kFieldCount> fieldLine{};
    std::array<std::optional<std::string>, mentrix::kFieldCount> fieldTexts;
    std::array<std::optional<std::int16_t>, mentrix::kFieldCount> fieldNumbers;

    std::optional<std::string> &fieldText(RecordField field) { return fieldTexts[slot(field)]; }
    std::optional<std::int16_t> &fieldNumber(RecordField field) { return fieldNumbers[slot(field)]; }
};

class Parser {
public:
    // sink: records go to it as they are read, and only the header stays in out (see
    // parseSourceFile).
    explicit Parser(ParsedSource &out, const RecordSink *sink = nullptr) : out_(out), sink_(sink) {}

    void line(int number, std::u32string_view line);
    void finish(int lines);

private:
    void error(int line, std::size_t index, std::string message)
    {
        Diagnostic d;
        d.severity = Severity::Error;
        d.place.line = line;
        d.place.column = static_cast<int>(index) + 1;
        d.message = std::move(message);
        out_.errors.add(std::move(d));
    }

    // The text between from and to: blanks around it dropped, escapes replaced, converted
    // to Windows-1251. Nothing when it holds an error, which is then reported.
    std::optional<std::string> value(int line, std::u32string_view text, std::size_t from, std::size_t to);
    // A signed 16-bit number at pos; pos moves past it.
    std::optional<std::int16_t> number(int line, std::u32string_view text, std::size_t &pos, const char *what);
    // Expects a blank and skips all blanks; reports when there is none.
    bool blanks(int line, std::u32string_view text, std::size_t &pos, const char *next);

    // The line before the heading that is neither blank nor a comment: reported once, then
    // read as though a heading had come first, so that its other mistakes show as well.
    bool ensureHeader(int line, std::size_t index);
    void finishBlock();
    // The record a block makes: its texts (Text, Answer1..answers[3], in Windows-1251) and numbers.
    using RecordTexts = std::array<std::string, 1 + mentrix::kAnswerSlots>;
    void fillHeader(Block &b, RecordTexts &texts, mentrix::TstRecord &record);
    void fillQuestion(Block &b, RecordTexts &texts, mentrix::TstRecord &record);
    void fillResult(Block &b, RecordTexts &texts, mentrix::TstRecord &record);
    // The field a "@Name:" line names, or nothing when it cannot be set there (reported).
    std::optional<RecordField> settableField(Block &b, int line, std::u32string_view text, std::size_t index, std::size_t &pos);
    void begin(Block::Kind kind, int line, std::size_t index);

    // The text after the keyword's colon becomes the block's text.
    void takeText(int line, std::u32string_view text, std::size_t index);
    void onHeading(int line, std::u32string_view text, std::size_t index);
    void onQuestion(int line, std::u32string_view text, std::size_t index);
    void onResult(int line, std::u32string_view text, std::size_t index);
    void onField(int line, std::u32string_view text, std::size_t index);
    void onAnswer(int line, std::u32string_view text, std::size_t index);
    void onOther(int line, std::u32string_view text, std::size_t index, LineKind kind);

    ParsedSource &out_;
    const RecordSink *sink_;
    std::size_t streamed_ = 0;  // records given to sink_
    std::size_t recordCount() const { return sink_ ? streamed_ : out_.records.size(); }
    // Where the header's record stands in out_.
    std::size_t headerSlot() const { return sink_ ? 0 : static_cast<std::size_t>(headerIndex_); }
    std::optional<Block> block_;
    int headingLine_ = 0;
    bool implicitHeader_ = false;
    int questions_ = 0;
    int firstResultLine_ = 0;
    std::optional<std::int16_t> headerCount_;
    int headerIndex_ = -1;
};

std::optional<std::string> Parser::value(int line, std::u32string_view text, std::size_t from, std::size_t to)
{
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
        const char32_t next = i + 1 < to ? text[i + 1] : 0;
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
            bytes.push_back(static_cast<char>(hex(i + 2) * 16 + hex(i + 3)));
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
        if (value < 1000000)
            value = value * 10 + (text[pos] - U'0');
        digits.push_back(static_cast<char>(text[pos]));
        ++pos;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767) {
        while (digits.size() > 1 && digits.front() == '0')
            digits.erase(digits.begin());
        error(line, start, std::string("число ") + (negative ? "-" : "") + digits
                               + " не помещается в файл: допустимы числа от -32768 до 32767");
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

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
    finishBlock();
    block_.emplace();
    block_->kind = kind;
    block_->places.block = {line, static_cast<int>(index) + 1, 0};
    block_->errorsBefore = out_.errors.errors();
}

void Parser::fillHeader(Block &b, RecordTexts &texts, mentrix::TstRecord &record)
{
    texts[0] = b.text;
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k) {
        texts[std::size_t(k)] = b.fieldText(mentrix::answerField(k)).value_or(std::string());
        record.setScore(k, b.fieldNumber(mentrix::scoreField(k)).value_or(0));
    }
    headerCount_ = b.fieldNumber(RecordField::Count);
    headerIndex_ = static_cast<int>(recordCount());
}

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
    record.count = b.fieldNumber(RecordField::Count).value_or(static_cast<std::int16_t>(b.answerLines));
}

void Parser::fillResult(Block &b, RecordTexts &texts, mentrix::TstRecord &record)
{
    if (!b.hasRange && !(b.fieldNumber(RecordField::Score1) && b.fieldNumber(RecordField::Score2)))
        error(b.places.block.line, static_cast<std::size_t>(b.places.block.column - 1),
              "у результата нет диапазона сумм: напишите, например, «Результат от 0 до 5:»");
    texts[0] = b.fieldText(RecordField::Text).value_or(std::string());
    bool byFields = false;
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
        byFields = byFields || b.fieldText(mentrix::answerField(k)).has_value();
    if (byFields) {
        for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
            texts[std::size_t(k)] = b.fieldText(mentrix::answerField(k)).value_or(std::string());
    } else {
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
    if (b.hasRange) {
        record.setScore(1, b.lowest);
        record.setScore(2, b.bound);
    }
}

void Parser::finishBlock()
{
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
    std::size_t total = 0;
    for (const std::string &t : texts)
        total += t.size();
    if (total > mentrix::kMaxTextBytes)
        error(b.places.block.line, static_cast<std::size_t>(b.places.block.column - 1),
              std::string("тексты ") + what + " занимают " + counted(static_cast<long long>(total), "байт", "байта", "байт")
                  + " — на " + counted(static_cast<long long>(total - mentrix::kMaxTextBytes), "байт", "байта", "байт")
                  + " больше, чем помещается в запись (" + std::to_string(mentrix::kMaxTextBytes) + ")");
    record.text = mentrix::cp1251ToUtf8(texts[0]);
    for (int k = 1; k <= mentrix::kAnswerSlots; ++k)
        record.setAnswer(k, mentrix::cp1251ToUtf8(texts[std::size_t(k)]));
    if (sink_) {
        (*sink_)(streamed_, record);
        if (static_cast<int>(streamed_) == headerIndex_) {  // the header's count is set at the end
            out_.records.push_back(std::move(record));
            out_.places.push_back(b.places);
        }
        ++streamed_;
    } else {
        out_.records.push_back(std::move(record));
        out_.places.push_back(b.places);
    }
    block_.reset();
}

void Parser::takeText(int line, std::u32string_view text, std::size_t index)
{
    const std::size_t colon = text.find(U':', index);
    block_->places.text = {line, static_cast<int>(skipBlanks(text, colon + 1)) + 1, 0};
    if (auto parsed = value(line, text, colon + 1, text.size()))
        block_->text = *parsed;
}

void Parser::onHeading(int line, std::u32string_view text, std::size_t index)
{
    if (headingLine_) {
        error(line, index, "второй заголовок: строка «Тест: …» уже есть в строке " + std::to_string(headingLine_));
        return;
    }
    if (implicitHeader_ && (questions_ > 0 || firstResultLine_)) {
        error(line, index, "строка «Тест: …» должна стоять до вопросов и результатов");
        return;
    }
    headingLine_ = line;
    if (implicitHeader_)
        block_->places.block = {line, static_cast<int>(index) + 1, 0};  // the header, begun by the stray line
    else
        begin(Block::Header, line, index);
    takeText(line, text, index);
}

void Parser::onQuestion(int line, std::u32string_view text, std::size_t index)
{
    ensureHeader(line, index);
    if (firstResultLine_)
        error(line, index, "вопрос после результатов: все вопросы идут до первого результата (строка "
                               + std::to_string(firstResultLine_) + ")");
    begin(Block::Question, line, index);
    ++questions_;
    takeText(line, text, index);
}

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
        b.bound = static_cast<std::int16_t>(*highest + 1);
    }
    b.textOpen = true;
    b.places.text = {line, static_cast<int>(skipBlanks(text, pos + 1)) + 1, 0};
    if (auto parsed = value(line, text, pos + 1, text.size())) {
        if (!parsed->empty())
            b.resultLines.push_back(*parsed);
    }
}

std::optional<RecordField> Parser::settableField(Block &b, int line, std::u32string_view text, std::size_t index, std::size_t &pos)
{
    pos = index + 1;
    std::string name;
    while (pos < text.size() && text[pos] < 0x80 && (isLetter(text[pos]) || isDigit(text[pos])))
        name.push_back(static_cast<char>(text[pos++]));
    std::optional<RecordField> field;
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
    const bool answerText = f >= RecordField::Answer1 && f <= RecordField::Answer4;
    const char *taken = nullptr;
    if (b.kind == Block::Header && f == RecordField::Text)
        taken = "заголовок теста задаёт строка «Тест: …»";
    if (b.kind == Block::Question && f == RecordField::Text)
        taken = "текст вопроса задаёт строка «Вопрос: …»";
    if (b.kind == Block::Question && f >= RecordField::Answer1)
        taken = "ответы и их баллы задают строки ответов вида «2: Да»";
    if (b.kind == Block::Result && (f == RecordField::Score1 || f == RecordField::Score2) && b.hasRange)
        taken = "диапазон сумм уже задан строкой «Результат от … до …:»";
    if (b.kind == Block::Result && answerText && !b.resultLines.empty())
        taken = "текст результата уже написан; по частям Answer1–Answer4 его задают только вместо текста";
    if (taken) {
        error(line, index, "поле " + fieldName + " здесь задать нельзя: " + taken);
        return std::nullopt;
    }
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
    b.fieldLine[slot(*field)] = line;
}

void Parser::onAnswer(int line, std::u32string_view text, std::size_t index)
{
    Block &b = *block_;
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
    if (!ensureHeader(line, index))
        return;
    Block &b = *block_;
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
    finishBlock();
    if (recordCount() == 0) {
        error(lines > 0 ? lines : 1, 0, "в файле нет теста: он начинается со строки «Тест: …» с заголовком");
        return;
    }
    out_.headerIndex = headerIndex_;
    if (headerIndex_ >= 0) {
        if (!headerCount_ && questions_ > 32767)
            error(out_.places[headerSlot()].block.line, 0, "вопросов больше 32767: их число не помещается в заголовок");
        out_.records[headerSlot()].count = headerCount_.value_or(static_cast<std::int16_t>(questions_));
    }
}

}  // namespace



namespace {

// Reads line number of the source (without its line break) into the parser.
void readLine(Parser &parser, DiagnosticLog &errors, int number, std::string_view raw)
{
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    if (number == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF")
        raw.remove_prefix(3);  // a byte order mark
    std::u32string line;
    std::size_t bad = 0;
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
        pending.append(rest.substr(0, std::min(rest.size(), kKept - std::min(pending.size(), kKept))));
    }, identity);
    if (!read)
        return false;
    if (!pending.empty())
        readLine(parser, out.errors, ++number, pending);
    parser.finish(number);
    return true;
}

}  // namespace tsttool
