// The kinds of a source's lines and the result text cut into the four pieces of a record.
#include "authoring/Source.h"

#include "authoring/Text.h"

namespace tsttool {

LineKind classifyLine(std::u32string_view line)
{
    const std::size_t start = skipBlanks(line, 0);
    if (start == line.size())
        return LineKind::Blank;
    const char32_t first = line[start];
    if (first == U'#')
        return LineKind::Comment;
    if (first == U'@')
        return LineKind::Field;
    std::size_t end;
    const std::u32string word = wordAt(line, start, end);
    if (word == U"тест" || word == U"вопрос") {
        const std::size_t pos = skipBlanks(line, end);
        if (pos < line.size() && line[pos] == U':')
            return word == U"тест" ? LineKind::Heading : LineKind::Question;
        return LineKind::Text;
    }
    if (word == U"результат") {
        const std::size_t pos = skipBlanks(line, end);
        if (pos < line.size() && line[pos] == U':')
            return LineKind::Result;
        // "Результат от …" and also a range written some other way ("Результат 0-5:"), so
        // that the mistake is reported instead of being taken for text.
        std::size_t after;
        if (pos > end && pos < line.size() && (wordAt(line, pos, after) == U"от" || isSign(line[pos]) || isDigit(line[pos])))
            return LineKind::Result;
        return LineKind::Text;
    }
    std::size_t pos = start;
    if (isSign(line[pos]))
        ++pos;
    if (pos < line.size() && isDigit(line[pos])) {
        while (pos < line.size() && isDigit(line[pos]))
            ++pos;
        pos = skipBlanks(line, pos);
        if (pos < line.size() && line[pos] == U':')
            return LineKind::Answer;
    }
    return LineKind::Text;
}

std::array<std::string, 4> splitResultText(std::string_view text)
{
    std::array<std::string, 4> pieces;
    std::vector<std::size_t> spaces;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            spaces.push_back(i);
    }
    std::vector<std::size_t> cuts;
    if (spaces.size() <= 3) {
        cuts = spaces;
    } else {
        // Cut k (1 to 3) at the space nearest to k quarters of the text, among those that
        // leave room for the cuts after it; of two equally near, the earlier.
        const std::size_t m = spaces.size();
        const auto length = static_cast<long long>(text.size());
        std::size_t from = 0;
        for (int k = 1; k <= 3; ++k) {
            const std::size_t last = m - static_cast<std::size_t>(4 - k);
            std::size_t best = from;
            for (std::size_t i = from; i <= last; ++i) {
                const long long distance = std::llabs(4 * static_cast<long long>(spaces[i]) - k * length);
                const long long bestDistance = std::llabs(4 * static_cast<long long>(spaces[best]) - k * length);
                if (distance < bestDistance)
                    best = i;
                else if (distance > bestDistance)
                    break;  // the spaces only go further from the mark from here on
            }
            cuts.push_back(spaces[best]);
            from = best + 1;
        }
    }
    std::size_t begin = 0;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        pieces[k] = std::string(text.substr(begin, cuts[k] - begin));
        begin = cuts[k] + 1;
    }
    pieces[cuts.size()] = std::string(text.substr(begin));
    return pieces;
}

}  // namespace tsttool
