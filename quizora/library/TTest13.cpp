// "Благоразумны ли Вы?": eleven questions answered "Да" or "Нет"; the prudent answer of each
// counts one.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

constexpr Question kQuestions[] = {
    q("Выходите ли Вы из себя по малейшему поводу?", {0, 1}),
    q("Боитесь ли Вы рассердить человека, который физически сильнее Вас?", {1, 0}),
    q("Устраиваете ли Вы сцены, чтобы привлечь к себе внимание?", {0, 1}),
    q("Любите ли Вы ездить на большой скорости, даже если это опасно для жизни?", {0, 1}),
    q("Охотно ли Вы принимаете лекарства, когда болеете?", {0, 1}),
    q("Готовы ли Вы на всё, чтобы добиться того, чего Вам очень хочется?", {0, 1}),
    q("Любите ли Вы часами лежать на солнце?", {0, 1}),
    q("Уверены ли Вы, что когда-нибудь прославитесь?", {0, 1}),
    q("Умеете ли Вы вовремя остановиться, почувствовав, что начинаете проигрывать?", {1, 0}),
    q("Привыкли ли Вы много есть, даже когда не голодны?", {0, 1}),
    q("Любите ли Вы заранее знать, что Вам подарят?", {0, 1}),
};

// The middle verdict shares the first band's bound, so the first band always takes its totals
// and it is never shown: below 8 the reckless verdict, from 8 on the prudent one.
constexpr ResultBand kBands[] = {
    {8,
     "Вы совершенно безрассудны, и Вам всегда всего мало. Из-за этой вечной неудовлетворенности Вы "
     "нередко бываете несчастны. Научитесь радоваться маленьким удовольствиям, которые дарит жизнь, — и "
     "станете спокойнее и благоразумнее."},
    {8,
     "У Вас тонкое чувство меры. Вы знаете свои возможности и не требуете от жизни невозможного, а "
     "легкая экстравагантность придает Вам особое очарование."},
    {30,
     "Вы — само благоразумие: рассудительны, умеренны в своих желаниях, и разочарования Вам не грозят. "
     "Пожалуй, Вам не помешало бы чуть больше живости и напора — это облегчило бы общение с людьми."},
};

// The titles that turn back to navy while this one is hovered.
constexpr std::string_view kNavyOnHover[] = {"Testik8", "Testik9", "Testik10", "Testik12", "Testik13"};

}  // namespace

extern constinit const BuiltInTest TTest13 = {
    .definition =
        {
            .key = "TTest13",
            .title = "Благоразумны ли Вы?",
            .frameCaption = "Благоразумны ли Вы?",
            .description =
                "Одни очень благоразумны и, прежде чем действовать, дважды подумают. Другие несутся по жизни "
                "очертя голову и рискуют всем, не имея никаких гарантий успеха. К каким людям относитесь Вы? "
                "Ответ подскажет этот несложный тест.",
            .slotCount = 2,
            .fixedCaptions = kYesNoCaptions,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = geometryOf(kNarrow, kTwoTops, {89}),
    .placement = {.labelName = "Testik11", .page = 1, .position = 11, .x = 8, .fontPx = 15, .navyOnHover = kNavyOnHover},
};

}  // namespace quizora
