// "Счастье.": ten questions answered "Да" or "Нет", each with scores of its own.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

// "Да" earns more in just three questions: the hobby, being envied and the large audience. In the
// other seven "Нет" earns more, so the order within each pair matters. Totals run from 32, the sum
// of the lower scores, to 154, the sum of the higher ones.
constexpr Question kQuestions[] = {
    q("Хотели бы Вы родиться заново и начать жизнь сначала?", {4, 16}),
    q("Есть ли у Вас хобби?", {18, 5}),
    q("Когда у Вас что-то не ладится в работе, можете ли Вы сказать, что такое могло случиться только "
      "с Вами?",
      {6, 12}),
    q("Приятно ли Вам сознавать, что Вам кто-то завидует?", {16, 2}),
    q("Страдает ли Ваше самолюбие, если кто-то считает Вас непривлекательным и скучным человеком?", {3, 12}),
    q("Утешает ли Вас то, что Ваши знакомые сталкиваются с теми же неприятностями, что и Вы?", {2, 16}),
    q("Учащается ли у Вас пульс, когда знакомые или родственники делают дорогие покупки?", {1, 12}),
    q("Часто ли Вы выигрываете в лотерею крупные суммы?", {4, 20}),
    q("Мучительно ли Вам видеть, как кто-то делает что-то лучше, чем Вы?", {2, 16}),
    q("Нравится ли Вам выступать перед большой аудиторией?", {16, 3}),
};

// A bound opens the next band, so the verdicts cover 32 to 59, 60 to 119 and 120 to 154. Answering
// everything with "Да" makes 72 and everything with "Нет" 114, both in the middle band; either
// outer verdict takes a mix of answers.
constexpr ResultBand kBands[] = {
    {60,
     "Похоже, Вы себя не любите. Возьмите себя в руки, поверьте в свои силы и взгляните на "
     "факты: возможно, Вы просто себя недооцениваете."},
    {120,
     "Вы в меру довольны собой: Вы не слишком самоуверенны и не страдаете самовлюбленностью. С чем "
     "Вас и поздравляем!"},
    {250,
     "Вы на редкость довольны собой и своей жизнью. Но не хватает ли Вам критического, более "
     "трезвого взгляда на себя? Спросите об этом своих близких."},
};

// The titles that turn back to navy while this one is hovered.
constexpr std::string_view kNavyOnHover[] = {"Testik2", "Testik4", "Testik5", "Testik7", "Testik8"};

}  // namespace

// The frame caption drops the full stop that the title has, so the two strings are not
// interchangeable. With fixedCaptions set, the questions supply scores alone, and slotCount has to
// stay at the two captions "Да" and "Нет".
extern constinit const BuiltInTest TTest7 = {
    .definition =
        {
            .key = "TTest7",
            .title = "Счастье.",
            .frameCaption = "Счастье",
            .description = "Довольны ли Вы собой и своей жизнью? Давайте проверим.",
            .slotCount = 2,
            .fixedCaptions = kYesNoCaptions,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = maximisable(geometryOf(kNarrow, kTwoTops, {153, 89})),
    .placement = {.labelName = "Testik6", .page = 1, .position = 6, .x = 8, .fontPx = 15, .navyOnHover = kNavyOnHover},
};

}  // namespace quizora
