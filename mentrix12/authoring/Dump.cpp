#include "authoring/Dump.h"

#include "authoring/Source.h"
#include "authoring/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <vector>

namespace tsttool {

namespace {

constexpr std::size_t kWidth = 78;  // columns a dumped line keeps within where it can

// The records come with their texts in the file's bytes (TestImage::cp1251At).
std::string escaped(std::string_view cp1251) { return escapeText(cp1251, true); }

// "Тест: заголовок", or "Тест:" alone for an empty one.
std::string keywordLine(const char *keyword, const std::string &cp1251)
{
    return std::string(keyword) + ":" + (cp1251.empty() ? "" : " " + escaped(cp1251)) + "\n";
}

void warn(DiagnosticLog &diagnostics, Severity severity, std::int64_t record, std::string message)
{
    Diagnostic d;
    d.severity = severity;
    d.place.record = record;
    d.message = std::move(message);
    diagnostics.add(std::move(d));
}

void fieldLine(std::string &out, const char *name, const std::string &cp1251)
{
    if (!cp1251.empty())
        out += std::string("@") + name + ": " + escaped(cp1251) + "\n";
}

void fieldLine(std::string &out, const char *name, int value, int usual = 0)  // written unless usual
{
    if (value != usual)
        out += std::string("@") + name + ": " + std::to_string(value) + "\n";
}

// The result text as lines: the first after the result's own line, the others indented.
// It is broken only at single spaces, which the reader puts back, and never before a word
// that would begin a line of another kind.
// characters: the text decoded.
void wrappedText(std::string &out, std::size_t firstColumn, const std::string &escaped, const std::u32string &characters)
{
    // The words, as where each begins in the text and in its characters; the text from a
    // word on is the rest of the line should the line break before that word.
    struct Word {
        std::size_t begin, end, character;
    };
    std::vector<Word> words;
    std::size_t begin = 0, beginCharacter = 0, character = 0;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const bool single = escaped[i] == ' ' && i > begin && escaped[i - 1] != ' ' && i + 1 < escaped.size()
                            && escaped[i + 1] != ' ';
        if (single) {
            words.push_back({begin, i, beginCharacter});
            begin = i + 1;
            beginCharacter = character + 1;
        }
        character += (static_cast<std::uint8_t>(escaped[i]) & 0xC0) != 0x80;
    }
    words.push_back({begin, escaped.size(), beginCharacter});

    std::size_t column = firstColumn;
    bool lineHasWord = false;
    for (const Word &word : words) {
        const std::string_view text = std::string_view(escaped).substr(word.begin, word.end - word.begin);
        const std::size_t size = characterCount(text);
        const bool mayBreak = lineHasWord && column + 1 + size > kWidth
                              && classifyLine(std::u32string_view(characters).substr(word.character)) == LineKind::Text;
        if (mayBreak) {
            out += "\n  ";
            column = 2;
        } else if (lineHasWord) {
            out += ' ';
            ++column;
        }
        out += text;
        column += size;
        lineHasWord = true;
    }
    out += '\n';
}

void header(std::string &out, const ImageRecord &entry, const mentrix::TestLayout &layout)
{
    const mentrix::TstRecord &r = entry.record;
    out += keywordLine("Тест", r.text);
    fieldLine(out, "Count", r.count, static_cast<int>(layout.questionRecords));
    for (int k = 1; k <= 4; ++k)
        fieldLine(out, ("Answer" + std::to_string(k)).c_str(), r.answer(k));
    for (int k = 1; k <= 4; ++k)
        fieldLine(out, ("Score" + std::to_string(k)).c_str(), r.score(k));
}

void question(std::string &out, const ImageRecord &entry)
{
    const mentrix::TstRecord &r = entry.record;
    out += keywordLine("Вопрос", r.text);
    int lines = 2;
    for (int k = 3; k <= 4; ++k) {
        if (!r.answer(k).empty() || r.score(k) != 0)
            lines = k;
    }
    std::size_t width = 0;
    for (int k = 1; k <= lines; ++k)
        width = std::max(width, std::to_string(r.score(k)).size());
    for (int k = 1; k <= lines; ++k) {
        const std::string score = std::to_string(r.score(k));
        out += std::string(2 + width - score.size(), ' ') + score + ":";
        if (!r.answer(k).empty())
            out += " " + escaped(r.answer(k));
        out += "\n";
    }
    if (r.count != lines)
        out += "  @Count: " + std::to_string(r.count) + "\n";
}

void result(std::string &out, const ImageRecord &entry)
{
    const mentrix::TstRecord &r = entry.record;
    const std::array<std::string, 4> &pieces = r.answers;

    // The text the reader would cut into exactly these pieces, if there is one: the pieces
    // joined as the player joins them, without or with the empty pieces at the end.
    std::optional<std::string> text;
    std::size_t used = 4;
    while (used > 1 && pieces[used - 1].empty())
        --used;
    for (std::size_t take : {used, std::size_t{4}}) {
        std::string joined;
        for (std::size_t k = 0; k < take; ++k)
            joined += (k ? " " : "") + pieces[k];
        if (!text && splitResultText(joined) == pieces)
            text = joined;
    }

    std::string head;
    const mentrix::RecordRange stored = mentrix::RecordRange::of(r);
    if (stored.bound != -32768) {
        head = "Результат от " + std::to_string(stored.from()) + " до " + std::to_string(stored.to()) + ":";
    } else {
        head = "Результат:";  // no inclusive bound below -32768: the range goes in fields
    }
    out += head;
    if (text && !text->empty()) {
        // A text that fits stays on the result's line; a longer one begins on a line of its
        // own, unless that line would be taken for another kind.
        const std::string escaped = escapeText(*text, true);
        std::u32string characters;
        decodeUtf8(escaped, characters);
        if (characterCount(head) + 1 + characters.size() > kWidth && classifyLine(characters) == LineKind::Text) {
            out += "\n  ";
            wrappedText(out, 2, escaped, characters);
        } else {
            out += ' ';
            wrappedText(out, characterCount(head) + 1, escaped, characters);
        }
    } else {
        out += '\n';
    }
    if (r.scores[1] == -32768)
        out += "@Score1: " + std::to_string(r.scores[0]) + "\n@Score2: -32768\n";
    if (!text) {
        for (int k = 1; k <= 4; ++k)
            fieldLine(out, ("Answer" + std::to_string(k)).c_str(), r.answer(k));
    }
    fieldLine(out, "Text", r.text);
    fieldLine(out, "Count", r.count);
    fieldLine(out, "Score3", r.scores[2]);
    fieldLine(out, "Score4", r.scores[3]);
}

}  // namespace

void dumpSource(const TestImage &image, std::ostream &stream, DiagnosticLog &diagnostics)
{
    const mentrix::TestLayout layout = layoutOf(image);
    if (image.empty()) {
        warn(diagnostics, Severity::Warning, 0,
             "файл пуст; он записан как тест с пустым заголовком, и собранный из этого текста файл будет "
             "состоять из одной пустой записи");
        stream << "Тест:\n";
        return;
    }
    std::string out;  // the source of one record, written out before the next is made
    for (std::int64_t number = 1; number <= image.count(); ++number) {
        const ImageRecord entry = image.cp1251At(number);
        if (entry.number > 1)
            out += '\n';
        if (entry.damaged()) {
            warn(diagnostics, Severity::Error, entry.number,
                 "запись повреждена: поле " + std::string(mentrix::fieldName(entry.damage->field))
                     + " выходит за её 800 байт; в исходном тексте она записана пустой");
            out += "# Запись " + std::to_string(entry.number) + " повреждена и записана здесь пустой.\n";
        }
        if (entry.freeBytesUsed)
            warn(diagnostics, Severity::Warning, entry.number,
                 "после последнего поля записи остались ненулевые байты; в исходном тексте их нет, и собранный "
                 "файл будет отличаться от этого");
        if (entry.partial())
            warn(diagnostics, Severity::Warning, entry.number,
                 "запись обрезана концом файла: в ней " + counted(static_cast<long long>(entry.bytesPresent), "байт", "байта", "байт")
                     + " из 800, недостающие прочитаны как нули, и собранный файл будет на "
                     + counted(static_cast<long long>(mentrix::kRecordSize - entry.bytesPresent), "байт", "байта", "байт")
                     + " длиннее");
        if (entry.number == 1)
            header(out, entry, layout);
        else if (entry.number < layout.firstResult)
            question(out, entry);
        else
            result(out, entry);
        stream << out;
        out.clear();
    }
}

DumpOutcome dumpSource(const TestImage &image)
{
    DumpOutcome outcome;
    std::ostringstream source;
    DiagnosticLog log(DiagnosticLog::Order::Found, kEveryDiagnostic);
    dumpSource(image, source, log);
    outcome.source = source.str();
    outcome.diagnostics = log.kept();
    return outcome;
}

}  // namespace tsttool
