// "Какая Вы хозяйка?": a choice among four purchases, then eleven questions answered "Да" or
// "Нет" on the two upper slots of the four.
#include "library/BuiltInTest.h"
#include "library/Geometries.h"

namespace quizora {

namespace {

// A question of this test past the first: "Да" over "Нет", the lower slots hidden.
constexpr Question yesNo(std::string_view text, int yes, int no)
{
    return Question(text, {o("Да", yes), o("Нет", no)});
}

constexpr Question kQuestions[] = {
    Question("Какую из этих вещей Вы купили бы в первую очередь?",
              {o("Холодильник", 30), o("Телевизор", 5), o("Стиральную машину", 20), o("Пальто", 10)}),
    yesNo("Часто ли Вы заглядываете в шкаф, чтобы навести в нем порядок?", 20, 10),
    yesNo("Вы убираете квартиру каждую неделю в один и тот же день?", 20, 5),
    yesNo("Когда к Вам приходят гости, Вы хлопочете на кухне?", 8, 20),
    yesNo("Решитесь ли Вы подать гостям подгоревший пирог?", 10, 20),
    yesNo("Вам нравится обед, который Вы приготовили сами?", 15, 6),
    yesNo("Составляете ли Вы список покупок, прежде чем идти в магазин?", 20, 3),
    yesNo("Есть ли у Вас фирменное блюдо?", 15, 8),
    yesNo("Собираете ли Вы рецепты из журналов?", 12, 6),
    yesNo("Помогает ли Вам муж по хозяйству?", 12, 6),
    yesNo("У каждой кастрюли на Вашей кухне есть свое место?", 25, 5),
    yesNo("Считаете ли Вы, что холодильник — самая нужная вещь в хозяйстве?", 4, 16),
};

// Totals run from 76 to 225. The last bound lies above every total a byte can hold, so that
// band takes every total from 185 up.
constexpr ResultBand kBands[] = {
    {155,
     "К сожалению, хозяйка из Вас неважная. К тому же Вы совсем не цените свое время."},
    {185,
     "Вы трудолюбивы и хорошо организованы. Если же дома что-то не ладится, то лишь потому, что "
     "Вы так и не приучили близких к порядку и всё делали сами."},
    {300,
     "Ваш дом — само совершенство, и Вы без конца наводите в нем чистоту. Но если уборка стала для "
     "Вас единственной целью, хорошей хозяйкой Вас назвать трудно. Остановитесь на минуту и "
     "вспомните, что на свете есть кино и книги."},
};

}  // namespace

extern constinit const BuiltInTest TTest218 = {
    .definition =
        {
            .key = "TTest218",
            .title = "Какая Вы хозяйка?",
            .frameCaption = "Какая Вы хозяйка?",
            .description = "Проверьте свои хозяйственные способности: умеете ли Вы вести дом?",
            .slotCount = 4,
            .questions = kQuestions,
            .bands = kBands,
        },
    .geometry = geometryOf(kPage3Narrow, kFourTops, {289, 289, 289, 273}),
    .placement = {.labelName = "Testik218", .page = 3, .position = 8, .x = 8, .fontPx = 15},
};

}  // namespace quizora
