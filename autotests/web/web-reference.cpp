// The desktop side of the browser suite: what the player's PlayState and quizora's TestRun
// give for an answer sequence, the fixtures the pages are made from, and a page made of any
// bytes (tsttool web refuses damaged files; the suite still plays them as the player would).
//
//   web-reference play FILE.tst A1,A2,...   A = option clicked before "Далее >>", 0 for none;
//                                           "/" goes on with «Пройти тест ещё раз»
//   web-reference quiz KEY S1,S2,...        S = the slot checked before "Далее >>"
//   web-reference catalogue                 the built-in tests in catalogue order
//   web-reference fixtures FOLDER           odd/, damaged/ and generated/ test files
//   web-reference page FILE.tst OUT.html    the page of any bytes, unchecked
//
// play and quiz print one JSON object: the questions shown with their answers, the total
// after each answer (play), and how the run ended with the text shown.
#include "library/BuiltInTest.h"
#include "tstfile/Cp1251.h"
#include "tstfile/FileNames.h"
#include "tstfile/PlayState.h"
#include "PlayerPage.h"
#include "engine/TestRun.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// JSON strings written here, apart from the pages' own writer: U+0000..U+001F escaped,
// everything else (valid UTF-8 from the decoder) as it is.
std::string jsonText(const std::string &text)
{
    std::string out = "\"";
    // The loop reads unsigned char because UTF-8 bytes from 0x80 up would be negative in a signed
    // char and would fall into the escape branch as if below 0x20.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7F) {
            // The escape is six characters plus the terminator, so eight bytes are enough; c is at
            // most 0x7F in this branch.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Splits a comma list into integers. Empty items are dropped rather than read as 0, so "1,,2"
// gives two numbers and an unanswered question has to be written as 0. Each item must begin with
// an integer, because std::stoi throws otherwise.
std::vector<int> numbers(const std::string &list)
{
    std::vector<int> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(std::stoi(item));
    return out;
}

// Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string baseName(const std::string &path) { return path.substr(path.rfind('/') + 1); }

// One run through the chosen file's test on the state, as the question window plays it; the JSON of its
// questions, answers and totals, and how it ended.
std::string run(mentrix::PlayState &state, const std::string &shownName, const std::vector<int> &actions)
{
    // Takes the error by value, so putting the shown name in place of the path changes only this
    // copy and the message built from it.
    auto problem = [&](mentrix::FileError error) {
        error.path = shownName;
        return error.message();
    };
    // Doubles as the loop guard: "question" means the run is still open, and any other value ends
    // the loop below. If the actions run out first, the stage stays "question" and the message
    // stays empty.
    std::string end = "question", text;
    std::string steps;
    mentrix::FileError error;
    // Each run begins with startTest, which is what lets play() call run() again on the same state
    // for a repeat.
    if (state.startTest(&error) != mentrix::PlayState::Start::Started) {
        end = "problem";
        text = problem(error);
    }
    for (std::size_t i = 0; end == "question" && i < actions.size(); ++i) {
        // The question and its options are written out before submitAnswer and nextQuestion move
        // the state on.
        const mentrix::TstRecord &q = state.questionRecord();
        steps += steps.empty() ? "{" : ",{";
        steps += "\"question\":" + jsonText(q.text) + ",\"options\":[";
        for (int k = 1; k <= state.visibleOptions(); ++k)
            steps += (k > 1 ? "," : "") + jsonText(q.answer(k));
        // Read before this step's action is applied, so "chosen" reports what was already selected
        // when the question came up, not the option the action picks.
        steps += "],\"chosen\":" + std::to_string(state.chosenOption());
        // Action 0 makes no call, so whatever selection the state already holds is what gets
        // submitted.
        if (actions[i] > 0)
            state.chooseOption(actions[i]);
        const std::optional<mentrix::PlayState::Answer> answer = state.submitAnswer();
        // When submitAnswer returns no answer, the total is written as an empty string, so each
        // step has the same members.
        steps += ",\"total\":" + jsonText(answer ? answer->totalText : "") + "}";
        // Inside this switch, continue goes to the next pass of the for loop, while break leaves
        // only the switch. Finished is therefore the one case that reaches the result lookup
        // below.
        switch (state.nextQuestion(&error)) {
        case mentrix::PlayState::Step::NextQuestion:
            continue;
        case mentrix::PlayState::Step::Failed:
            end = "problem";
            text = problem(error);
            // The loop condition now sees "problem" and stops, so the remaining actions are
            // ignored.
            continue;
        case mentrix::PlayState::Step::Finished:
            break;
        }
        // All three branches below replace "question" in the stage, so a finished run also ignores
        // any actions left over.
        const mentrix::PlayState::Result result = state.findResult();
        if (result.kind == mentrix::PlayState::ResultKind::Found) {
            end = "result";
            text = result.text;
        } else if (result.kind == mentrix::PlayState::ResultKind::NoMatch) {
            end = "noresult";
            text = mentrix::noResultText(shownName, state.runningTotal());
        } else {
            end = "problem";
            text = problem(result.error);
        }
    }
    // Returns object members without the surrounding braces, so play() can place them in the outer
    // object or wrap them as an element of "again".
    return "\"steps\":[" + steps + "],\"stage\":" + jsonText(end) + ",\"message\":" + jsonText(text);
}

// ACTIONS of one run; "/" starts the next run on the same state («Пройти тест ещё раз»).
int play(const std::string &path, const std::string &actions)
{
    const std::string shownName = mentrix::readableName(baseName(path));
    mentrix::PlayState state;
    std::string first;
    if (std::optional<mentrix::FileError> chosen = state.chooseFile(path)) {
        mentrix::FileError error = *chosen;
        error.path = shownName;
        // Has the same members as the text run() returns. When it is set, run() is never called
        // and each requested run prints this same problem.
        first = "\"steps\":[],\"stage\":\"problem\",\"message\":" + jsonText(error.message());
    }
    // Starts with one empty run, so an empty action string still starts the test once and reports
    // its opening stage. "1,2/3" becomes two runs, "1,2" and "3".
    std::vector<std::string> runs(1);
    for (char c : actions) {
        if (c == '/')
            runs.emplace_back();
        else
            runs.back() += c;
    }
    std::cout << "{";
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // The body is built before runningHeading() is read below, so for a file that was accepted
        // the heading is taken after the first run has started the test.
        const std::string body = !first.empty() ? first : run(state, shownName, numbers(runs[r]));
        // The first run's members go straight into the outer object and open the "again" array;
        // later runs become its elements. With a single run the array is closed empty.
        if (r == 0)
            std::cout << "\"heading\":" << jsonText(state.runningHeading()) << "," << body << ",\"again\":[";
        else
            std::cout << (r > 1 ? "," : "") << "{" << body << "}";
    }
    std::cout << "]}\n";
    return 0;
}

// Plays a built-in test and prints its JSON. An unknown key writes only to stderr and returns 2,
// so stdout stays empty.
int quiz(const std::string &key, const std::vector<int> &slots)
{
    const quizora::BuiltInTest *test = quizora::findBuiltInTest(key);
    if (!test) {
        std::cerr << "web-reference: no test " << key << "\n";
        return 2;
    }
    const quizora::TestDefinition &d = test->definition;
    quizora::TestRun run(d);
    std::string steps;
    // Stops when the test leaves the Answering stage or the slots run out; in the second case the
    // stage printed is "question" with an empty message.
    for (std::size_t i = 0; run.stage() == quizora::RunStage::Answering && i < slots.size(); ++i) {
        const quizora::Question &q = run.currentQuestion();
        steps += steps.empty() ? "{" : ",{";
        steps += "\"question\":" + jsonText(quizora::questionLine(run.questionNumber(), q.text)) + ",\"options\":[";
        const auto options = q.options();
        for (std::size_t k = 0; k < options.size(); ++k) {
            // Fixed captions, when the test has them, replace the options' own captions slot by
            // slot, so that list needs at least as many entries as the question has options.
            std::string caption(d.fixedCaptions.empty() ? options[k].caption : d.fixedCaptions[k]);
            if (!options[k].continuation.empty())
                caption += " " + std::string(options[k].continuation);
            steps += (k > 0 ? "," : "") + jsonText(caption);
        }
        steps += "]}";
        // The slot is passed on unchanged; 0 has no special meaning here, unlike in play.
        run.advance(slots[i]);
    }
    std::string stage = "question", text;
    if (run.stage() == quizora::RunStage::Finished) {
        // Finished comes one step before the result: this extra advance without a slot has to
        // happen before resultText() is read.
        run.advance(std::nullopt);  // "Результат"
        stage = "result";
        text = std::string(run.resultText());
    }
    // "count" and "slots" describe the whole definition, with the number of options for each
    // question, however few questions this run answered.
    std::cout << "{\"title\":" << jsonText(std::string(d.title)) << ",\"count\":" << d.questions.size() << ",\"slots\":[";
    for (std::size_t i = 0; i < d.questions.size(); ++i)
        std::cout << (i ? "," : "") << d.questions[i].options().size();
    std::cout << "],\"steps\":[" << steps << "],\"stage\":" << jsonText(stage) << ",\"message\":" << jsonText(text) << "}\n";
    return 0;
}

int catalogue()
{
    std::cout << "[";
    bool first = true;
    for (const quizora::BuiltInTest *test : quizora::builtInTests()) {
        std::cout << (first ? "" : ",") << "{\"key\":" << jsonText(std::string(test->definition.key))
                  << ",\"page\":" << test->placement.page << ",\"title\":" << jsonText(std::string(test->definition.title))
                  << ",\"description\":" << jsonText(std::string(test->definition.description)) << "}";
        first = false;
    }
    std::cout << "]\n";
    return 0;
}

// --- fixtures, byte by byte ---

void putNumber(std::string &record, int value)
{
    // Stored as 16-bit two's complement, low byte first: -2 becomes 0xFFFE and is written as FE
    // FF. The unsigned type keeps the shift below from dragging in sign bits.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    record += char(bits & 0xFF);
    record += char(bits >> 8);
}

// Writes a two-byte length and then the text in CP1251. The length counts converted bytes, so "Да"
// is stored with length 2, not its 4 UTF-8 bytes. A declared value of 0 or more replaces only the
// length, not the bytes, which is how damagedRecord() makes its false claim.
void putText(std::string &record, const std::string &utf8, int declared = -1)
{
    std::string bytes;
    mentrix::utf8ToCp1251(utf8, bytes);
    putNumber(record, declared < 0 ? int(bytes.size()) : declared);
    record += bytes;
}

// One shape serves for header, question and result records. record() fills missing answers and
// scores up to four with empty texts and zeros, and ignores entries past the fourth.
struct Fields {
    std::string text;
    int count = 0;
    std::vector<std::string> answers;
    std::vector<int> scores;
};

// The order of writes is the file layout: text, count, four answers, four scores, then zeros.
// "Вопрос" with count 2, answers "Да" and "Нет" and two scores takes 8 + 2 + 13 + 8 = 31 bytes
// before the padding.
std::string record(const Fields &f)
{
    std::string r;
    putText(r, f.text);
    putNumber(r, f.count);
    for (std::size_t k = 0; k < 4; ++k)
        putText(r, k < f.answers.size() ? f.answers[k] : "");
    for (std::size_t k = 0; k < 4; ++k)
        putNumber(r, k < f.scores.size() ? f.scores[k] : 0);
    // resize cuts as well as pads, so fields longer than kRecordSize would lose their tail, scores
    // first.
    r.resize(mentrix::kRecordSize, '\0');
    return r;
}

std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A result keeps its text in the first answer and its range in the first two scores. The fixtures
// treat the upper bound as exclusive: 20 and 21 are labelled as exactly twenty.
Fields result(int lowest, int bound, const std::string &text) { return {"", 0, {text}, {lowest, bound}}; }

// A record whose first text claims more bytes than the record holds.
std::string damagedRecord()
{
    std::string r;
    putText(r, "Повреждённая запись", 900);
    // Padded to full size so that the records after it still begin at a multiple of kRecordSize.
    r.resize(mentrix::kRecordSize, '\0');
    return r;
}

// Binary mode keeps the line-end bytes inside texts unchanged. The flush makes a late write error
// show in the return value, and a failed open gives false too.
bool write(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out.flush());
}

// Records follow one another with no separator; the first is the header, holding the title and the
// number of questions.
std::string file(std::initializer_list<Fields> records)
{
    std::string bytes;
    for (const Fields &f : records)
        bytes += record(f);
    return bytes;
}

int fixtures(const std::string &folder)
{
    const std::vector<std::string> yesNo{"Да", "Нет"};
    // The &= below still evaluates each write, so one failure does not stop the remaining files
    // from being made; it only turns the exit code into 2.
    bool ok = true;
    // Has to come first, since ofstream does not create folders. Folders that already exist are
    // accepted, and a real failure throws instead of clearing ok.
    for (const char *part : {"/odd", "/damaged", "/generated"})
        std::filesystem::create_directories(folder + part);
    // Odd but whole: the page must play them exactly as the player does.
    ok &= write(folder + "/odd/markup.tst",
                file({{"<b>Тест</b> & <i>разметка</i>", 2},
                      {"<img src=x onerror=alert(1)>", 3, {"<script>alert(2)</script>", "&amp; \"кавычки\" 'апострофы'", "</label><b>жирный</b>"}, {1, 2, 3}},
                      {"<!-- комментарий --> <style>*{display:none}</style>", 2, yesNo, {5, 0}},
                      result(0, 100, "<a href=\"http://example.org/\">ссылка</a> <svg onload=alert(3)>")}));
    // The scores of answers past the count are far larger than the others, such as 400 and 800
    // beside 3 and 5, so a hidden answer that got counted would stand out in the total.
    ok &= write(folder + "/odd/hidden-choice.tst",
                file({{"Скрытые ответы", 4},
                      {"Четыре ответа", 4, {"первый", "второй", "третий", "четвёртый"}, {1, 2, 40, 80}},
                      {"Два ответа, хотя у третьего и четвёртого есть баллы", 2, {"первый", "второй", "скрытый", "скрытый"}, {3, 5, 400, 800}},
                      {"Три ответа (Count 3)", 3, {"а", "б", "в", "г"}, {-1, -2, -3, 1000}},
                      {"Count ниже двух показывает два ответа", -7, {"один", "два", "три"}, {7, 9, 11}},
                      result(-10000, 10000, "Сумма в пределах ±10000")}));
    ok &= write(folder + "/odd/no-questions.tst",
                file({{"Ноль вопросов в заголовке", 0}, {"Единственный вопрос", 2, yesNo, {2, -2}},
                      result(-2, 0, "Отрицательная сумма"), result(0, 3, "Положительная сумма")}));
    // The header asks for five questions, but only two follow and there are no result records.
    ok &= write(folder + "/odd/missing-questions.tst",
                file({{"Заявлено пять вопросов, в файле два", 5}, {"Первый", 2, yesNo, {1, 0}}, {"Второй", 3, {"а", "б", "в"}, {1, 2, 3}}}));
    // Two "плюс" answers add up to 60000, past the 32767 a score can hold, and the last question
    // then moves the total by 0, 1 or -1 from there. The last result lies inside the range of the
    // one before it, so high totals match both.
    ok &= write(folder + "/odd/clamped.tst",
                file({{"Сумма упирается в границы", 4},
                      {"Много", 2, {"плюс", "минус"}, {30000, -30000}},
                      {"Ещё", 2, {"плюс", "минус"}, {30000, -30000}},
                      {"И ещё", 2, {"плюс", "минус"}, {32767, -32768}},
                      {"Последний", 4, {"0", "1", "-1", "max"}, {0, 1, -1, 32767}},
                      result(-32768, -100, "Очень мало"), result(-100, 100, "Около нуля"), result(100, 32767, "Много"),
                      result(32000, 32767, "Почти предел (последний подходящий результат)")}));
    // The totals can only be 0, 10 or 20, and the single result covers 20 alone, so the other two
    // lead to the "noresult" stage.
    ok &= write(folder + "/odd/no-result.tst",
                file({{"Результатов на все суммы нет", 2}, {"Первый", 2, yesNo, {10, 0}}, {"Второй", 2, yesNo, {10, 0}},
                      result(20, 21, "Только ровно двадцать")}));
    // The 700 letters take 700 bytes in the record but 1400 in UTF-8. The last result is written
    // as plain Fields because result() can fill only one answer, and here texts and gaps
    // alternate.
    ok &= write(folder + "/odd/texts.tst",
                file({{"Табуляция\tи перевод\r\nстроки", 1},
                      {repeated("Ж", 700), 2, {"   пробелы   ", ""}, {1, 2}},
                      result(-5, 5, "Первый\tкусок"), {"", 0, {"а", "", "в", ""}, {0, 5}}}));
    ok &= write(folder + "/odd/empty-texts.tst", file({{"", 1}, {"", 2, {}, {3, 4}}, result(0, 10, "")}));
    // A last record cut short: its missing bytes read as zeros.
    {
        std::string bytes = file({{"Обрезанный файл", 1}, {"Вопрос", 2, yesNo, {1, 2}}, result(0, 5, "Готово")});
        // The result's own data takes the first 26 bytes of its record, and everything after that
        // is zero padding.
        bytes.resize(bytes.size() - 700);
        ok &= write(folder + "/odd/cut-short.tst", bytes);
    }
    // Damaged: tsttool web refuses them; their pages show the player's message.
    ok &= write(folder + "/damaged/empty.tst", "");
    ok &= write(folder + "/damaged/damaged-header.tst", damagedRecord() + record({"Вопрос", 2, yesNo, {1, 2}}));
    ok &= write(folder + "/damaged/damaged-question.tst",
                record({"Второй вопрос повреждён", 3}) + record({"Первый", 2, yesNo, {1, 2}}) + damagedRecord()
                    + record({"Третий", 2, yesNo, {1, 2}}));
    // The answers score 1 or 2, both in the range of the last result, so the match lies behind the
    // damaged record.
    ok &= write(folder + "/damaged/damaged-result.tst",
                record({"Повреждён результат", 1}) + record({"Вопрос", 2, yesNo, {1, 2}}) + record(result(0, 1, "Ноль"))
                    + damagedRecord() + record(result(1, 3, "Один или два")));
    // Generated: random tests of every shape the player accepts.
    std::mt19937 random(20270102);
    // phrase() picks with a remainder of 12, so that number has to change together with this list.
    const char *words[] = {"Вы", "часто", "любите", "утро", "дом", "работа", "друзья", "отдых", "чай", "книги", "море", "город"};
    auto phrase = [&](int length) {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += (i ? " " : "") + std::string(words[random() % 12]);
        return text;
    };
    // All files draw from one generator with a fixed seed, so adding or removing a single draw
    // changes everything generated after it.
    for (int n = 1; n <= 6; ++n) {
        std::string bytes;
        // One to nine questions. The number is drawn before the header is written, so the header
        // matches the records that follow.
        const int questions = 1 + int(random() % 9);
        bytes += record({"Случайный тест " + std::to_string(n) + ": " + phrase(3), questions});
        for (int q = 1; q <= questions; ++q) {
            // The count runs from -2 to 5, going below two and above four on purpose of range,
            // while all four answers and scores are filled whatever it is.
            Fields f{phrase(2 + int(random() % 8)) + "?", int(random() % 8) - 2, {}, {}};
            for (int k = 0; k < 4; ++k) {
                f.answers.push_back(phrase(1 + int(random() % 3)));
                // Scores run from -20 to 20, so nine questions can reach 180 either way, well
                // outside the result ranges below.
                f.scores.push_back(int(random() % 41) - 20);
            }
            bytes += record(f);
        }
        // Zero to four results, so a file may have none, and the ranges may overlap or leave gaps.
        const int results = int(random() % 5);
        for (int r = 0; r < results; ++r) {
            // The lower bound is -40 to 40 and the upper one lies 1 to 40 above it, so no range is
            // empty.
            const int lowest = int(random() % 81) - 40;
            bytes += record(result(lowest, lowest + 1 + int(random() % 40), phrase(4 + int(random() % 6)) + "."));
        }
        ok &= write(folder + "/generated/random-" + std::to_string(n) + ".tst", bytes);
    }
    return ok ? 0 : 2;
}

int page(const std::string &path, const std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    // Copies the raw bytes without skipping whitespace. An empty file inserts nothing and sets
    // failbit on the stream, but str() still returns an empty string for the page.
    bytes << in.rdbuf();
    return write(out, web::playerPage(bytes.str(), baseName(path))) ? 0 : 2;
}

}  // namespace

// A command is chosen by its name together with the exact number of arguments; anything else
// prints the usage and returns 2, the same code the commands use for failure.
int main(int argc, char **argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    // The actions are passed on as text because play() first splits them at "/"; quiz has no
    // repeats, so its list is parsed here.
    if (a.size() == 3 && a[0] == "play")
        return play(a[1], a[2]);
    if (a.size() == 3 && a[0] == "quiz")
        return quiz(a[1], numbers(a[2]));
    if (a.size() == 1 && a[0] == "catalogue")
        return catalogue();
    if (a.size() == 2 && a[0] == "fixtures")
        return fixtures(a[1]);
    if (a.size() == 3 && a[0] == "page")
        return page(a[1], a[2]);
    std::cerr << "usage: web-reference play FILE A,.. | quiz KEY S,.. | fixtures FOLDER | page FILE OUT\n";
    return 2;
}
