// Test files whose content strays from the ordinary: every field at its edges, texts that
// look like source lines or hold control characters, hidden answers, odd counts. Each is a
// file the writer can produce; written back as a source and built again, each must give the
// same bytes. Shared by the suites of every program that writes both forms.
#pragma once

#include "ToolFixtures.h"

#include "authoring/Text.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

using Records = std::vector<mentrix::TstRecord>;

// Takes the head by value, so appending the results changes only the copy that is returned.
inline Records withResults(Records head, const Records &results)
{
    head.insert(head.end(), results.begin(), results.end());
    return head;
}

// The name of each file and its records.
inline std::vector<std::pair<std::string, Records>> oddFiles()
{
    std::vector<std::pair<std::string, Records>> files;
    auto add = [&files](std::string name, Records records) { files.emplace_back(std::move(name), std::move(records)); };
    // cleanTest() returns a header, two questions and two results in that order, so index 1 is its
    // first question and index 3 its first result.
    const Records clean = cleanTest();
    const mentrix::TstRecord cleanQuestion = clean[1];
    const mentrix::TstRecord cleanResult = clean[3];

    add("all texts empty", Records{record("", 1), record("", 2, {"", ""}), result(0, 1, {})});
    add("only a header", Records{record("Один заголовок", 1)});
    // From here to the entry with five promised questions, the header's count disagrees with the
    // records after it; that last one also has no result at all.
    add("header of zero questions", Records{record("т", 0), cleanQuestion, cleanResult});
    add("header of a negative number of questions", Records{record("т", -3), cleanQuestion, cleanResult, cleanResult});
    add("header promising more than the file holds", Records{record("т", 5), cleanQuestion, cleanQuestion});
    add("header's unread fields", Records{record("т", 1, {"а", "", "в"}, {0, -1, 0, 32767}), cleanQuestion, cleanResult});
    // The two largest magnitudes are the ends of std::int16_t, to which record() casts, so they
    // arrive unchanged. The count in the name tells the six files apart when one fails.
    for (int count : {0, 1, 5, -1, 32767, -32768})
        add("question count " + std::to_string(count), Records{record("т", 1), record("в", count, {"а", "б"}, {1, 2}), cleanResult});
    // Count 2 shows two answers, yet slots 3 and 4 still carry text and scores, which must survive
    // the round trip too.
    add("hidden answers with text and scores", Records{record("т", 1), record("в", 2, {"а", "б", "в", "г"}, {1, 2, 3, -4}), cleanResult});
    add("count 4, answers 3 and 4 empty", Records{record("т", 1), record("в", 4, {"а", "б"}, {1, 2}), cleanResult});
    add("hidden fourth answer that is only a score", Records{record("т", 1), record("в", 3, {"а", "б", "в"}, {1, 2, 3, 7}), cleanResult});
    add("extreme scores", Records{record("т", 1), record("в", 2, {"а", "б"}, {-32768, 32767}), cleanResult});
    // result() takes an exclusive upper bound, so 5 to -32768, 10 to 3 and 7 to 7 contain no
    // total, while the second range holds every 16-bit total but 32767.
    add("result ranges at the ends",
        withResults({record("т", 1), cleanQuestion},
                    {result(5, -32768, {"а"}), result(-32768, 32767, {"б"}), result(10, 3, {"в"}), result(7, 7, {"г"})}));
    // Where one piece ends and the next begins is part of the record's bytes, so empty pieces,
    // inner spaces and outer blanks must each stay in their own slot.
    add("pieces the reader would cut otherwise",
        withResults({record("т", 1), cleanQuestion},
                    {result(0, 1, {"а", "", "б", ""}), result(0, 1, {"а б", "в", "", ""}), result(0, 1, {"", "", "", "г"}),
                     result(0, 1, {" ", "", "", ""}), result(0, 1, {"а", "б", "в", "г д"}), result(0, 1, {" а", "б ", "", "  "})}));
    // result() fills only the pieces and the first two scores, which hold the range; the lines
    // below set the remaining fields by hand.
    mentrix::TstRecord unread = result(0, 4, {"Итог", "теста."});
    unread.text = "не читается";
    unread.count = -7;
    unread.scores[2] = 12;
    unread.scores[3] = -12;
    add("result's unread fields", withResults({record("т", 1), cleanQuestion}, {unread}));
    // The zero byte is added as a char because a literal converted to std::string would stop at
    // it. The pair C2 98 is the UTF-8 form of U+0098.
    const std::string controls = std::string("а\tб\r\nв\\г") + '\0' + "\x01" + "\x7F" + "\xC2\x98" + "д";
    add("control characters, backslash, the byte 0x98",
        Records{record(controls, 1), record(controls, 2, {controls, "\\"}, {1, 0}), result(0, 2, {controls, "", controls, ""})});
    add("blanks at the ends of texts",
        Records{record(" т ", 1), record("\tв\t", 2, {"  а", "б  "}, {1, 0}), result(0, 2, {" начало", "и", "конец ", ""})});
    add("texts that look like other lines",
        withResults({record("# не комментарий", 1), record("@Count: 3", 2, {"Вопрос: нет", "Результат от 1 до 2:"}, {1, 0})},
                    {result(0, 2, {"#1", "@2", "Тест: 3", "Результат: 4"}), result(0, 2, {"Вопрос:", "", "", ""})}));
    std::string tricky;
    for (int i = 0; i < 40; ++i)
        tricky += "Результат от 1 до 2: # @Count: Вопрос: Тест: ";
    // Cuts at the last space at or before byte 700, so no two-byte letter is split. One repetition
    // takes 68 bytes; the eleventh starts at 680 and its first space is at 698, which becomes the
    // length.
    tricky.resize(tricky.rfind(' ', 700));
    // The split works on CP1251 bytes, while records hold UTF-8, hence the conversion here and
    // back again for each piece.
    const std::array<std::string, 4> trickyPieces = tsttool::splitResultText(tsttool::toCp1251(tricky));
    add("long text with keywords where the lines would break",
        withResults({record("т", 1), cleanQuestion},
                    {result(0, 2, {mentrix::cp1251ToUtf8(trickyPieces[0]), mentrix::cp1251ToUtf8(trickyPieces[1]),
                                   mentrix::cp1251ToUtf8(trickyPieces[2]), mentrix::cp1251ToUtf8(trickyPieces[3])})}));
    const std::string ya = "я";
    std::string full;
    for (int i = 0; i < 780; ++i)
        full += ya;
    // Each letter takes two bytes in UTF-8 but one in CP1251, so the substr lengths are doubled to
    // count letters: 400 + 380 and 390 + 390 both come to 780.
    add("texts using all 780 bytes",
        Records{record(full, 1), record(full.substr(0, 400 * 2), 2, {full.substr(0, 380 * 2), ""}, {1, 0}),
                result(0, 1, {full.substr(0, 390 * 2), full.substr(0, 390 * 2)})});
    Records many{record("т", 1), cleanQuestion};
    // Bounds i and i + 1 give each result exactly one total, so the ranges neither overlap nor
    // leave gaps from 0 to 299.
    for (int i = 0; i < 300; ++i)
        many.push_back(result(i, i + 1, {"Результат", std::to_string(i)}));
    add("three hundred results", many);
    return files;
}

}  // namespace fixtures
