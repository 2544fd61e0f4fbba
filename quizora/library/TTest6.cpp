// "Капитан? Рулевой? Пассажир?": fifteen statements answered "Да", "Нет" or "Не знаю".
// The answer that takes responsibility for one's own life scores 10, the other one 0, and
// "Не знаю" always 5.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

// A statement that a self-reliant person agrees with: "Да" scores 10.
constexpr Question ownHand(std::string_view statement)
{
    // "Не знаю" stays in the third slot with 5 points in both helpers, so only the first two
    // scores trade places.
    return Question(statement, {o("Да", 10), o("Нет", 0), o("Не знаю", 5)});
}

// A statement that puts one's life in the hands of others or of fate: "Нет" scores 10.
constexpr Question othersHand(std::string_view statement)
{
    // The captions keep the order of ownHand although the scores are swapped; the person taking
    // the test sees no difference between the two kinds of statement.
    return Question(statement, {o("Да", 0), o("Нет", 10), o("Не знаю", 5)});
}

// Choosing the helper is what sets the scoring, so a new statement has to be judged by its sense
// first. Seven statements use ownHand and eight othersHand, which keeps blanket answers out of the
// extremes: "Да" throughout makes 70, "Нет" throughout 80 and "Не знаю" throughout 75, all in the
// middle band.
constexpr Question kQuestions[] = {
    ownHand("Я всегда чувствую ответственность за всё, что происходит в моей жизни."),
    othersHand("В моей жизни было бы меньше проблем, если бы некоторые люди изменили свое отношение ко мне."),
    ownHand("Я предпочитаю действовать, а не размышлять о причинах своих неудач."),
    othersHand("Порой мне кажется, что я родился (родилась) под несчастливой звездой."),
    ownHand("Алкоголики сами виноваты в своей болезни."),
    othersHand("Иногда я думаю, что за многое в моей жизни отвечают люди, которые меня воспитали."),
    ownHand("Простудившись, я предпочитаю лечиться самостоятельно, а не идти к врачу."),
    othersHand("В сварливости и агрессивности человека виноваты чаще всего окружающие."),
    ownHand("Любую проблему можно решить. Я не понимаю людей, у которых постоянно возникают трудности."),
    othersHand("Я люблю помогать людям, потому что испытываю благодарность за то, что когда-то сделали для "
               "меня другие."),
    ownHand("Выясняя в конфликте, кто виноват, я начинаю с себя."),
    othersHand("Если дорогу мне перебегает черная кошка, я перехожу на другую сторону улицы."),
    ownHand("Каждый должен быть сильным и независимым, какими бы ни были обстоятельства."),
    othersHand("Я знаю свои недостатки, но хочу, чтобы окружающие относились к ним снисходительно."),
    othersHand("Обычно я мирюсь с ситуацией, на которую не могу повлиять."),
};

// Scores of 0, 5 and 10 make every total a multiple of five, from 0 to 150. A bound is the first
// total its band gives up, so 49 separates 45 from 50 and 99 separates 95 from 100; bounds of 50
// and 100 would split the totals in the same way. The first band thus takes 0 to 45, the second 50
// to 95 and the last 100 to 150.
constexpr ResultBand kBands[] = {
    {49,
     "В собственной жизни Вы чаще всего ПАССАЖИР. Вы легко покоряетесь внешним силам, а в своих "
     "бедах вините кого угодно, только не себя. Настоящая независимость кажется Вам недостижимой. "
     "Зато с окружающими Вы живете мирно."},
    {99,
     "Вы — РУЛЕВОЙ. Вы охотно правите сами, но, когда нужно, можете передать штурвал в надежные "
     "руки. Вы трезво оцениваете свои трудности, гибки и чутки, берете на себя ответственность, "
     "когда этого требуют обстоятельства, и живете в ладу и с окружающими, и с собой."},
    {200,
     "Вы — КАПИТАН своей жизни. Вы отвечаете за всё, что с Вами происходит, и преодолеваете "
     "трудности, не преувеличивая их. А то, что творится у Вас в душе, остается для окружающих "
     "загадкой."},
};

// The titles that turn back to navy while this one is hovered.
constexpr std::string_view kNavyOnHover[] = {"Testik2", "Testik4", "Testik6", "Testik7"};

}  // namespace

// The sizes are spelled out because resultFontPx is 15, while the shared sets all use 17. The
// three tops match slotCount and the three answers of each statement. maximisable wraps the
// finished geometry and here also receives a text, which TTest7 leaves out.
extern constinit const BuiltInTest TTest6 = {
    .definition =
        {
            .key = "TTest6",
            .title = "Капитан? Рулевой? Пассажир?",
            .frameCaption = "Капитан? Рулевой? Пассажир?",
            .description =
                "Характер человека проявляется в его поступках, в отношении к людям, в выборе, который он "
                "делает. Ответьте на вопросы теста, и Вы лучше узнаете себя. Это не экзамен, но не "
                "обманывайте себя.",
            .slotCount = 3,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = maximisable(geometryOf({.clientWidth = 460, .clientHeight = 304, .questionX = 8, .questionWidth = 449, .resultWidth = 449, .resultHeight = 256,
                                        .resultFontPx = 15, .finishX = 112, .finishWidth = 219, .nextX = 360, .homeX = 256, .buttonTop = 264}, kThreeTops, {433, 433, 441}),
                            "Roridid uruvoz"),
    .placement = {.labelName = "Testik5", .page = 1, .position = 5, .x = 8, .fontPx = 15, .navyOnHover = kNavyOnHover},
};

}  // namespace quizora
