// "Хорошо ли Вы знаете своего супруга?": ten questions answered "Да" or "Нет"; every "Да"
// scores five.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

// With one weight throughout, the total is five times the number of "Да" answers, whichever
// questions they were given to. Three of them make 15 and get the first verdict, four make 20 and
// the second, five or six make 25 or 30 and the third, and seven or more reach the last. A
// question with another weight would break the steps of five that the bands rely on.
constexpr Question kQuestions[] = {
    q("Делится ли муж с Вами своими личными секретами?", {5, 0}),
    q("Знаете ли Вы его любимый цвет?", {5, 0}),
    q("Знаете ли Вы, как он предпочитает снимать напряжение?", {5, 0}),
    q("Знаете ли Вы, сколько он весит?", {5, 0}),
    q("Знаете ли Вы, что ему больше всего нравится в Вас?", {5, 0}),
    q("Знаете ли Вы, что больше всего раздражает его в Вас?", {5, 0}),
    q("Знаете ли Вы его любимое блюдо?", {5, 0}),
    q("Знаете ли Вы его слабое место?", {5, 0}),
    q("Знаете ли Вы что-нибудь о его общественной деятельности?", {5, 0}),
    q("Знаете ли Вы, чего он боится больше всего?", {5, 0}),
};

// Totals run from 0 to 50 in steps of five, all below the last bound; the second band takes
// only 20.
constexpr ResultBand kBands[] = {
    {20,
     "Вы плохо знаете своего спутника жизни. Проявляйте к нему больше интереса — так Вам будет "
     "легче найти общий язык."},
    {25, "Вы знаете мужа неплохо, но далеко не до конца. Уделяйте ему больше времени."},
    {35,
     "Хороший результат: Вы знаете мужа достаточно хорошо. Но присмотритесь и к другим сторонам "
     "его личности."},
    {60,
     "Поздравляем: Вы действительно знаете своего мужа! Это надежная основа для долгого и "
     "счастливого брака."},
};

}  // namespace

// The sizes are written out because they differ from kTall441 in one value: buttonTop is 270 here
// and 278 there. Using the shared constant would move the buttons down by 8. The placement gives
// no navyOnHover list, so that member keeps its default. On page 3 the label carries the same
// number as the key, which the tests on page 1 do not do.
extern constinit const BuiltInTest TTest219 = {
    .definition =
        {
            .key = "TTest219",
            .title = "Хорошо ли Вы знаете своего супруга?",
            .frameCaption = "Хорошо ли Вы знаете своего супруга?",
            .description =
                "Муж — самый близкий Вам человек, и, казалось бы, Вы должны знать его лучше, чем кто-либо "
                "другой. Так ли это? Проверьте себя.",
            .slotCount = 2,
            .fixedCaptions = kYesNoCaptions,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = geometryOf({.clientWidth = 455, .clientHeight = 310, .questionX = 8, .questionWidth = 441, .resultWidth = 441, .resultHeight = 273,
                            .resultFontPx = 17, .finishX = 112, .finishWidth = 225, .nextX = 352, .homeX = 248, .buttonTop = 270}, kTwoTops, {153}),
    .placement = {.labelName = "Testik219", .page = 3, .position = 9, .x = 8, .fontPx = 15},
};

}  // namespace quizora
