// The player's rules for a web page: the page hands over the bytes of its test file and the
// user's choices; PlayState, the very code the desktop player runs, decides everything, and
// each call answers with what the page shows now, as JSON.
//
// The steps follow the question window: "Далее >>" submits the answer (the total is shown),
// moves to the next question, and after the last one the total is shown once more and the
// result searched.
#include "tstfile/FileNames.h"
#include "JsonText.h"
#include "tstfile/PlayState.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The file lives in the module's own memory file system under a fixed name; messages name
// it as the page was made from.
constexpr const char *kPath = "/test.tst";

struct Page {
    mentrix::PlayState state;
    std::string fileName;  // as lists show it
    std::string stage = "none";
    std::string message;   // the result, the no-result text or the problem
    std::string total;     // the total last shown, as shown; empty before the first answer
    int answers = 0;       // answers given
    std::string view;      // the last answer, kept for the page to read
};

Page &page()
{
    static Page instance;
    return instance;
}

std::string problemText(mentrix::FileError error)
{
    error.path = page().fileName;
    return error.message();
}

void fail(const mentrix::FileError &error)
{
    page().stage = "problem";
    page().message = problemText(error);
}

const char *answer()
{
    Page &p = page();
    const mentrix::PlayState &s = p.state;
    std::string &v = p.view;
    v = "{\"stage\":" + web::jsonString(p.stage);
    v += ",\"heading\":" + web::jsonString(s.runningHeading());
    v += ",\"total\":" + web::jsonString(p.total);
    v += ",\"answers\":" + std::to_string(p.answers);
    v += ",\"message\":" + web::jsonString(p.message);
    if (p.stage == "question") {
        const mentrix::TstRecord &q = s.questionRecord();
        v += ",\"number\":" + std::to_string(s.currentQuestion());
        v += ",\"count\":" + std::to_string(s.questionCount());
        v += ",\"question\":" + web::jsonString(q.text);
        v += ",\"options\":[";
        for (int k = 1; k <= s.visibleOptions(); ++k)
            v += (k > 1 ? "," : "") + web::jsonString(q.answer(k));
        v += "],\"chosen\":" + std::to_string(s.chosenOption());
    }
    v += "}";
    return v.c_str();
}

}  // namespace

extern "C" {

// Starts the test held in bytes; fileName is the name of the file the page was made from.
EMSCRIPTEN_KEEPALIVE const char *playerStart(const std::uint8_t *bytes, int size, const char *fileName)
{
    Page &p = page();
    p = Page();
    p.fileName = mentrix::readableName(fileName);
    std::FILE *file = std::fopen(kPath, "wb");
    bool written = file && std::fwrite(bytes, 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
    if (file && std::fclose(file) != 0)
        written = false;
    if (!written) {
        p.stage = "problem";
        p.message = "Страница не смогла прочитать файл теста «" + p.fileName + "».";
        return answer();
    }
    if (std::optional<mentrix::FileError> error = p.state.chooseFile(kPath)) {
        fail(*error);
        return answer();
    }
    mentrix::FileError error;
    if (p.state.startTest(&error) != mentrix::PlayState::Start::Started) {
        fail(error);
        return answer();
    }
    p.stage = "question";
    return answer();
}

// The user chose option 1..4 (0: none).
EMSCRIPTEN_KEEPALIVE const char *playerChoose(int option)
{
    page().state.chooseOption(option);
    return answer();
}

// "Далее >>": the answer is scored and the total shown; then the next question, or the
// result after the last one.
EMSCRIPTEN_KEEPALIVE const char *playerNext()
{
    Page &p = page();
    if (p.stage != "question")
        return answer();
    const std::optional<mentrix::PlayState::Answer> given = p.state.submitAnswer();
    if (!given)
        return answer();
    ++p.answers;
    p.total = given->totalText;
    mentrix::FileError error;
    switch (p.state.nextQuestion(&error)) {
    case mentrix::PlayState::Step::NextQuestion:
        return answer();
    case mentrix::PlayState::Step::Failed:
        fail(error);
        return answer();
    case mentrix::PlayState::Step::Finished:
        break;
    }
    const mentrix::PlayState::Result result = p.state.findResult();
    switch (result.kind) {
    case mentrix::PlayState::ResultKind::Found:
        p.stage = "result";
        p.message = result.text;
        break;
    case mentrix::PlayState::ResultKind::NoMatch:
        p.stage = "noresult";
        p.message = mentrix::noResultText(p.fileName, p.state.runningTotal());
        break;
    case mentrix::PlayState::ResultKind::Failed:
        fail(result.error);
        break;
    }
    return answer();
}

// «Пройти тест ещё раз»: the same file started afresh on the same state, as the player's
// start does; a choice left from the last question stays where the first question shows it.
EMSCRIPTEN_KEEPALIVE const char *playerAgain()
{
    Page &p = page();
    if (p.state.testFilePath().empty())
        return answer();
    p.stage = "question";
    p.message.clear();
    p.total.clear();
    p.answers = 0;
    mentrix::FileError error;
    if (p.state.startTest(&error) != mentrix::PlayState::Start::Started)
        fail(error);
    return answer();
}

}  // extern "C"
