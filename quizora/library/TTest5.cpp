// "Самооценка.": fifteen statements, each answered with how often it holds. Only "Очень
// часто" (4) and "Часто" (3) count; the three rarer answers score nothing.
#include "library/BuiltInTest.h"

namespace quizora {

namespace {

// Gives all fifteen statements the same five answers in the same order, from most to least
// frequent, so a slot means the same thing throughout the test.
constexpr Question howOften(std::string_view statement)
{
    // The scale jumps from 3 to 0 with nothing between, so an "Иногда" counts no more than a
    // "Никогда".
    return Question(statement,
                     {o("Очень часто", 4), o("Часто", 3), o("Иногда", 0), o("Редко", 0), o("Никогда", 0)});
}

// Every statement expresses a worry or self-doubt, so a high total means low self-esteem. A
// statement of the opposite sense could not use howOften as it is, because its scores would pull
// the total the wrong way.
constexpr Question kQuestions[] = {
    howOften("Я волнуюсь понапрасну."),
    howOften("Мне хочется, чтобы друзья меня подбадривали."),
    howOften("Я боюсь выглядеть глупо."),
    howOften("Я беспокоюсь о своем будущем."),
    howOften("Мне кажется, что окружающие выглядят гораздо лучше, чем я."),
    howOften("Мне жаль, что многие меня не понимают."),
    howOften("Я чувствую, что не умею как следует разговаривать с людьми."),
    howOften("Люди ждут от меня очень многого."),
    howOften("Я чувствую себя скованно."),
    howOften("Мне кажется, что со мной непременно должно случиться что-то неприятное."),
    howOften("Меня волнует, как ко мне относятся окружающие."),
    howOften("Мне кажется, что люди говорят обо мне за моей спиной."),
    howOften("Я чувствую себя незащищенным (незащищенной)."),
    howOften("Мне не с кем поделиться своими мыслями."),
    howOften("Люди мало интересуются моими достижениями."),
};

// Totals run from 0 to 60 and a bound belongs to the band after it. Three times "Часто" makes 9
// and stays in the first band; turning one of them into "Очень часто" makes 10 and moves to the
// second. Ten times "Часто" makes 30 and reaches the third, which has no upper limit in practice
// because 90 cannot be scored.
constexpr ResultBand kBands[] = {
    {10,
     "Вам стоит избавиться от чувства превосходства над окружающими, от самомнения и "
     "хвастовства. Любой конфликт начинается с искры, и эту искру, как правило, высекаете или "
     "раздуваете именно Вы."},
    {30,
     "Ваш результат говорит о психологической зрелости: Вы трезво оцениваете свои силы, "
     "способности и внешность. Вам по плечу серьезные дела — беритесь за них!"},
    {90, "Вы себя недооцениваете."},
};

// The titles that turn back to navy while this one is hovered.
constexpr std::string_view kNavyOnHover[] = {"Testik2", "Testik3", "Testik5", "Testik6"};

}  // namespace

// Five slots need a list of tops of their own, 24 apart, since the shared lists stop at four. The
// slotCount, the five options of howOften, the five tops and the five numbers after them go
// together and have to change together.
extern constinit const BuiltInTest TTest5 = {
    .definition =
        {
            .key = "TTest5",
            .title = "Самооценка.",
            .frameCaption = "Самооценка",
            .description = "Какова Ваша самооценка? Не завышена ли она, не занижена ли? Давайте выясним!",
            .slotCount = 5,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = geometryOf({.clientWidth = 460, .clientHeight = 304, .questionX = 8, .questionWidth = 449, .resultWidth = 449, .resultHeight = 256,
                            .resultFontPx = 17, .finishX = 112, .finishWidth = 219, .nextX = 360, .homeX = 256, .buttonTop = 264}, {128, 152, 176, 200, 224},
                           {433, 433, 441, 441, 441}),
    .placement = {.labelName = "Testik4", .page = 1, .position = 4, .x = 8, .fontPx = 15, .navyOnHover = kNavyOnHover},
};

}  // namespace quizora
