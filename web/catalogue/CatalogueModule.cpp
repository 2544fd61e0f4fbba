// The built-in tests for web pages: the catalogue's titles and descriptions, and one run of a
// test through TestRun, the very code quizora's test window runs. Each call answers with what
// the page shows now, as JSON.
#include "library/BuiltInTest.h"
#include "JsonText.h"
#include "engine/TestRun.h"

#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

namespace {

struct Run {
    std::unique_ptr<quizora::TestRun> run;
    int page = 1;  // the catalogue page that lists the test
    std::string view;
};

Run &current()
{
    static Run instance;
    return instance;
}

const char *answer()
{
    Run &r = current();
    std::string &v = r.view;
    if (!r.run) {
        v = "{\"stage\":\"none\"}";
        return v.c_str();
    }
    const quizora::TestRun &run = *r.run;
    const quizora::TestDefinition &d = run.definition();
    static const char *const stages[] = {"question", "finished", "result"};
    v = "{\"stage\":\"" + std::string(stages[static_cast<int>(run.stage())]) + "\"";
    v += ",\"title\":" + web::jsonString(d.title);
    v += ",\"frame\":" + web::jsonString(d.frameCaption);
    v += ",\"page\":" + std::to_string(r.page);
    if (run.stage() == quizora::RunStage::Answering) {
        const quizora::Question &question = run.currentQuestion();
        v += ",\"number\":" + std::to_string(run.questionNumber());
        v += ",\"count\":" + std::to_string(d.questions.size());
        v += ",\"question\":" + web::jsonString(quizora::questionLine(run.questionNumber(), question.text));
        v += ",\"options\":[";
        const auto options = question.options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            std::string caption(d.fixedCaptions.empty() ? options[i].caption
                                : i < d.fixedCaptions.size() ? d.fixedCaptions[i] : std::string_view());
            if (!options[i].continuation.empty())
                caption += " " + std::string(options[i].continuation);
            v += (i > 0 ? "," : "") + web::jsonString(caption);
        }
        v += "]";
    }
    if (run.stage() == quizora::RunStage::ResultShown)
        v += ",\"result\":" + web::jsonString(run.resultText());
    v += "}";
    return v.c_str();
}

}  // namespace

extern "C" {

// The catalogue: every test in catalogue order with its key, page, title and description.
EMSCRIPTEN_KEEPALIVE const char *catalogueList()
{
    static std::string list;
    list = "[";
    bool first = true;
    for (const quizora::BuiltInTest *test : quizora::builtInTests()) {
        list += first ? "{" : ",{";
        first = false;
        list += "\"key\":" + web::jsonString(test->definition.key);
        list += ",\"page\":" + std::to_string(test->placement.page);
        list += ",\"title\":" + web::jsonString(test->definition.title);
        list += ",\"description\":" + web::jsonString(test->definition.description);
        list += "}";
    }
    list += "]";
    return list.c_str();
}

// Starts the test with that key afresh.
EMSCRIPTEN_KEEPALIVE const char *catalogueStart(const char *key)
{
    const quizora::BuiltInTest *test = quizora::findBuiltInTest(key);
    current().run = test ? std::make_unique<quizora::TestRun>(test->definition) : nullptr;
    current().page = test ? test->placement.page : 1;
    return answer();
}

// "Далее >>" with answer slot 1.. checked (0: none), then "Результат".
EMSCRIPTEN_KEEPALIVE const char *catalogueAdvance(int slot)
{
    if (current().run)
        current().run->advance(slot > 0 ? std::optional<int>(slot) : std::nullopt);
    return answer();
}

}  // extern "C"
