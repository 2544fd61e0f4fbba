// "Что Вы за человек?": fifteen questions, every one answered "Часто", "Иногда", "Редко" or
// "Никогда", counting 4, 3, 2 and 1.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

// Builds a question with the captions and scores that all fifteen share, so the scale is changed
// here and nowhere else. Being constexpr, it lets the whole question table be built at compile
// time.
constexpr Question howOften(std::string_view text)
{
    // The lowest answer still counts 1, so no answered question leaves the total unchanged.
    return Question(text, {o("Часто", 4), o("Иногда", 3), o("Редко", 2), o("Никогда", 1)});
}

// Every question is scored in the same direction, with "Часто" the highest. Totals therefore run
// from 15 (all "Никогда") to 60 (all "Часто"), and adding or removing a question shifts both ends.
constexpr Question kQuestions[] = {
    howOften("Удается ли Вам взглянуть на себя со стороны?"),
    howOften("Берут ли над Вами верх эмоции?"),
    howOften("Ищете ли Вы одобрения своих поступков у всех знакомых?"),
    howOften("Боитесь ли Вы остаться в одиночестве?"),
    howOften("Стараетесь ли Вы избегать неловких ситуаций и людей, рядом с которыми Вам не по себе?"),
    howOften("Чувствуете ли Вы, что ход Вашей жизни от Вас не зависит?"),
    howOften("Кажется ли Вам, что подавленное настроение — признак слабости?"),
    howOften("Бывает ли, что Вы сами себе не нравитесь?"),
    howOften("Приходит ли Вам в голову, что по-настоящему хорошие отношения с людьми в принципе невозможны?"),
    howOften("Впадаете ли Вы в депрессию?"),
    howOften("Кажется ли Вам, что Вы отрезаны от окружающего мира?"),
    howOften("Кажется ли Вам, что знакомые отзываются о Вас нелестно?"),
    howOften("Чувствуете ли Вы, что больше ничего не можете дать людям?"),
    howOften("Избегаете ли Вы общения с людьми?"),
    howOften("Бываете ли Вы недовольны собой и подолгу носите в себе раздражение?"),
};

// Each bound belongs to the next band: 15 to 19, 20 to 29, 30 to 44, then 45 to 60. Fifteen times
// "Редко" makes 30 and gets the third verdict, not the second; fifteen times "Иногда" makes 45 and
// gets the last one. The bound 70 is out of reach, so the highest total is covered.
constexpr ResultBand kBands[] = {
    {20,
     "Вы человек рассудительный и довольно осторожный, хотя Вам, возможно, немного недостает "
     "изобретательности и живой искры."},
    {30,
     "Вы здоровый и уравновешенный человек, но в некоторых вопросах и в общении с людьми Вам не хватает "
     "гибкости."},
    {45,
     "Вас часто мучают сомнения и недовольство жизнью. Примите как данность, что идеальных людей не "
     "бывает, и научитесь показывать свои лучшие стороны."},
    {70,
     "Вы всё принимаете слишком близко к сердцу. Пришло время пересмотреть весь свой образ жизни."},
};

// The titles that turn back to navy while this one is hovered.
constexpr std::string_view kNavyOnHover[] = {"Testik9", "Testik10", "Testik11", "Testik13", "Testik14"};

}  // namespace

// There are no fixedCaptions because each question brings its own four captions. The slotCount of
// 4 has to agree with the four options in howOften and with the four entries of kFourTops.
extern constinit const BuiltInTest TTest14 = {
    .definition =
        {
            .key = "TTest14",
            .title = "Что Вы за человек?",
            .frameCaption = "Что Вы за человек?",
            .description = "Отвечайте на вопросы честно, не обманывая себя.",
            .slotCount = 4,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = geometryOf(kNarrow, kFourTops, {430}),
    .placement = {.labelName = "Testik12", .page = 1, .position = 12, .x = 7, .fontPx = 15, .navyOnHover = kNavyOnHover},
};

}  // namespace quizora
