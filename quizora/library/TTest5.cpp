// "Самооценка.": fifteen statements, each answered with how often it holds. Only "Очень
// часто" (4) and "Часто" (3) count; the three rarer answers score nothing.
#include "BuiltInTest.h"

namespace quizora {

namespace {

constexpr Question HowOften(std::string_view statement)
{
    return Question(statement,
                     {O("Очень часто", 4), O("Часто", 3), O("Иногда", 0), O("Редко", 0), O("Никогда", 0)});
}

constexpr Question kQuestions[] = {
    HowOften("Я волнуюсь понапрасну."),
    HowOften("Мне хочется, чтобы друзья меня подбадривали."),
    HowOften("Я боюсь выглядеть глупо."),
    HowOften("Я беспокоюсь о своем будущем."),
    HowOften("Мне кажется, что окружающие выглядят гораздо лучше, чем я."),
    HowOften("Мне жаль, что многие меня не понимают."),
    HowOften("Я чувствую, что не умею как следует разговаривать с людьми."),
    HowOften("Люди ждут от меня очень многого."),
    HowOften("Я чувствую себя скованно."),
    HowOften("Мне кажется, что со мной непременно должно случиться что-то неприятное."),
    HowOften("Меня волнует, как ко мне относятся окружающие."),
    HowOften("Мне кажется, что люди говорят обо мне за моей спиной."),
    HowOften("Я не чувствую себя в безопасности."),
    HowOften("Мне не с кем поделиться своими мыслями."),
    HowOften("Люди мало интересуются моими достижениями."),
};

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

}  // namespace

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
    .geometry = geometryOf({460, 304, 8, 449, 449, 256, 17, 112, 219, 360, 256, 264}, {128, 152, 176, 200, 224},
                           {433, 433, 441, 441, 441}),
    .placement = {.labelName = "Testik4", .page = 1, .position = 4, .x = 8, .top = 112, .fontPx = 15},
};

}  // namespace quizora
