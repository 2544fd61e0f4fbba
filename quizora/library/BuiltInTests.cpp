#include "Catalogue.h"

#include <algorithm>
#include <array>

namespace quizora {

// Every module of tests/page*/ declares its definition here (the list is collected by the build).
#define QUIZORA_BUILT_TEST(key) extern const TTestDefinition key;
#include "BuiltTests.inc"
#undef QUIZORA_BUILT_TEST

namespace {

constexpr TCatalogueEntry kEntries[] = {
    {"Testik1", 1, 1, "TTest1", 8, 40, 13, "Умеете ли Вы радоваться?"},
    {"Testik2", 1, 2, "TTest2", 8, 64, 13, "Ваш творческий потенциал."},
    {"Testik3", 1, 3, "TTest4", 8, 88, 15, "Не будите во мне зверя..."},
    {"Testik4", 1, 4, "TTest5", 8, 112, 15, "Самооценка."},
    {"Testik5", 1, 5, "TTest6", 8, 136, 15, "Капитан? Рулевой? Пассажир?"},
    {"Testik6", 1, 6, "TTest7", 8, 160, 15, "Счастье."},
    {"Testik7", 1, 7, "TTest8", 8, 184, 15, "Насколько Вы обаятельны?"},
    {"Testik8", 1, 8, "TTest10", 8, 208, 15, "Приятно ли с вами общаться?"},
    {"Testik9", 1, 9, "TTest11", 8, 232, 15, "Внимательны ли Вы?"},
    {"Testik10", 1, 10, "TTest12", 8, 256, 15, "Нервный срыв."},
    {"Testik11", 1, 11, "TTest13", 8, 280, 15, "Благоразумны ли Вы?"},
    {"Testik12", 1, 12, "TTest14", 7, 304, 15, "Что Вы за человек?"},
    {"Testik13", 1, 13, "TTest15", 8, 328, 15, "Есть ли у Вас фантазия?"},
    {"Testik14", 1, 14, "TTest16", 8, 352, 15, "Насколько Вы терпимы?"},
    {"Testik15", 1, 15, "TTest17", 8, 376, 15, "Добры ли Вы?"},
    {"Testik16", 1, 16, "TTest18", 8, 400, 15, "Вы склонны к одиночеству?"},
    {"Testik17", 1, 17, "TTest19", 7, 424, 15, "Знаете ли Вы женщин? (для мужчин)"},
    {"Testik111", 2, 1, "TTest111", 8, 40, 15, "Есть ли у Вас артистические наклонности?"},
    {"Testik112", 2, 2, "TTest112", 8, 64, 15, "Сделай мне подарок, и я скажу, кто ты..."},
    {"Testik113", 2, 3, "TTest113", 8, 88, 15, "Ваша коммуникабельность."},
    {"Testik114", 2, 4, "TTest114", 8, 112, 15, "Какой Вы психолог?"},
    {"Testik115", 2, 5, "TTest115", 8, 136, 15, "Кто я? Что я?"},
    {"Testik116", 2, 6, "TTest116", 8, 160, 15, "Самостоятельны ли Вы?"},
    {"Testik117", 2, 7, "TTest117", 8, 184, 15, "Ведущий или ведомый?"},
    {"Testik118", 2, 8, "TTest118", 8, 208, 15, "Что Вы знаете о сексе?"},
    {"Testik119", 2, 9, "TTest119", 8, 232, 15, "Сколько в Вас от женщины, сколько от мужчины?"},
    {"Testik120", 2, 10, "TTest120", 8, 256, 15, "Умеете ли Вы слушать?"},
    {"Testik121", 2, 11, "TTest121", 8, 280, 15, "Каковы Вы, мужчины? (для мужчин)"},
    {"Testik122", 2, 12, "TTest122", 8, 304, 15, "Ревнивы ли вы?"},
    {"Testik123", 2, 13, "TTest123", 8, 328, 15, "Умеете ли Вы воспитывать детей?"},
    {"Testik124", 2, 14, "TTest124", 8, 352, 15, "Быть или не быть?"},
    {"Testik125", 2, 15, "TTest125", 8, 376, 15, "Ваше здоровье."},
    {"Testik126", 2, 16, "TTest126", 8, 400, 15, "Ох, уж эти нервы!"},
    {"Testik127", 2, 17, "TTest127", 8, 424, 15, "Ненужные килограммы."},
    {"Testik211", 3, 1, "TTest211", 8, 40, 15, "Должна быть в женщине какая-то загадка..."},
    {"Testik212", 3, 2, "TTest212", 8, 64, 15, "Тоска по нежности."},
    {"Testik213", 3, 3, "TTest213", 8, 88, 15, "Сфера Вашей деятельности. В чем она?"},
    {"Testik214", 3, 4, "TTest214", 8, 112, 15, "Она идет по жизни, смеясь..."},
    {"Testik215", 3, 5, "TTest215", 8, 136, 15, "Большая любовь или легкое увлечение?"},
    {"Testik216", 3, 6, "TTest216", 8, 160, 15, "Вы собрались замуж."},
    {"Testik217", 3, 7, "TTest217", 8, 184, 15, "Хорошая ли Вы жена?"},
    {"Testik218", 3, 8, "TTest218", 8, 208, 15, "Какая Вы хозяйка?"},
    {"Testik219", 3, 9, "TTest219", 8, 232, 15, "Хорошо ли Вы знаете своего супруга?"},
    {"Testik220", 3, 10, "TTest220", 8, 256, 15, "Романтик ли Ваш муж?"},
};

const TTestDefinition *const kBuilt[] = {
#define QUIZORA_BUILT_TEST(key) &key,
#include "BuiltTests.inc"
#undef QUIZORA_BUILT_TEST
};

// The built definitions in catalogue order, put in order once.
struct TOrderedDefinitions {
    std::array<const TTestDefinition *, std::size(kEntries)> Definitions{};
    std::size_t Count = 0;
};

const TOrderedDefinitions &Ordered()
{
    static const TOrderedDefinitions ordered = [] {
        TOrderedDefinitions result;
        for (const TCatalogueEntry &entry : kEntries) {
            for (const TTestDefinition *definition : kBuilt) {
                if (definition->Key == entry.Key)
                    result.Definitions[result.Count++] = definition;
            }
        }
        return result;
    }();
    return ordered;
}

}  // namespace

std::span<const TCatalogueEntry> CatalogueEntries() { return kEntries; }

const TTestDefinition *FindDefinition(std::string_view key)
{
    for (const TTestDefinition *definition : kBuilt) {
        if (definition->Key == key)
            return definition;
    }
    return nullptr;
}

std::span<const TTestDefinition *const> BuiltDefinitions()
{
    const TOrderedDefinitions &ordered = Ordered();
    return {ordered.Definitions.data(), ordered.Count};
}

}  // namespace quizora
