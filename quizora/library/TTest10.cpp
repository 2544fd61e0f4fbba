// "Приятно ли с Вами общаться?": eleven questions answered "Да" or "Нет"; questions 4 and 5
// count nothing whatever the answer, every other "Да" counts one.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

// In each pair the first number is the score for "Да" and the second the score for "Нет", the
// order of kYesNoCaptions. Nine of the eleven questions can add a point, so totals run from 0 to
// 9. Changing a pair moves that range, and the band bounds below have to be checked against it.
constexpr Question kQuestions[] = {
    q("Вы предпочитаете слушать, а не говорить?", {1, 0}),
    q("Вы всегда найдете, о чем поговорить, даже с незнакомым человеком?", {1, 0}),
    q("Вы всегда внимательно слушаете собеседника?", {1, 0}),
    q("Вы любите давать советы?", {0, 0}),
    q("Если тема разговора Вам неинтересна, Вы дадите это понять собеседнику?", {0, 0}),
    q("Вас раздражает, когда Вас не слушают?", {1, 0}),
    q("У Вас есть собственное мнение по любому вопросу?", {1, 0}),
    q("Если тема разговора Вам незнакома, Вы станете его поддерживать?", {1, 0}),
    q("Вы любите быть в центре внимания?", {1, 0}),
    q("Есть ли хотя бы три области, в которых Вы по-настоящему хорошо разбираетесь?", {1, 0}),
    q("Вы хороший оратор?", {1, 0}),
};

// A bound is the first total its band no longer takes. Totals 0 to 2 get the first verdict and 3
// to 8 the second. The third needs all nine scoring questions answered "Да": one "Нет" among them
// gives 8 and falls back to the second. The bound 12 lies above the highest total, so every total
// finds a band.
constexpr ResultBand kBands[] = {
    {3,
     "Молчаливы Вы или, наоборот, так разговорчивы, что от Вас стараются держаться подальше, — общаться с Вами "
     "не всегда приятно, а порой и нелегко. Задумайтесь над этим."},
    {9,
     "Возможно, Вы не слишком общительны, но почти всегда остаетесь внимательным и приятным собеседником. "
     "Когда Вы не в духе, Вы бываете рассеянны, но и тогда не требуете к себе особого внимания."},
    {12,
     "Общаться с Вами — одно удовольствие, и друзьям без Вас, пожалуй, просто не обойтись. Вот только "
     "не играете ли Вы порой роль, будто на сцене?"},
};

// The titles that turn back to navy while this one is hovered.
constexpr std::string_view kNavyOnHover[] = {"Testik5", "Testik6", "Testik7", "Testik9", "Testik10"};

}  // namespace

// A const object at namespace scope is local to its file by default; extern lets other files link
// to this one. The key and the label name are numbered separately: TTest10 stands eighth on page 1
// under the label Testik8, so neither number can be worked out from the other.
extern constinit const BuiltInTest TTest10 = {
    .definition =
        {
            .key = "TTest10",
            .title = "Приятно ли с Вами общаться?",
            .frameCaption = "Приятно ли с Вами общаться?",
            .description =
                "Общительный человек — еще не обязательно приятный собеседник: иные за несколько минут успевают "
                "наскучить всем вокруг. А приятно ли общаться с Вами?",
            .slotCount = 2,
            .fixedCaptions = kYesNoCaptions,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = geometryOf(kNarrow, kTwoTops, {89}),
    .placement = {.labelName = "Testik8", .page = 1, .position = 8, .x = 8, .fontPx = 15, .navyOnHover = kNavyOnHover},
};

}  // namespace quizora
