#include "player/CommandLine.h"

namespace mentrix {

const commandline::ProgramTexts &playerTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("mentrix12"),
        QStringLiteral("Проигрыватель психологических тестов, записанных в файлах *.tst.\n"
                       "Если указан файл, окно выбора теста открывается в его папке, файл выбран\n"
                       "и показан заголовок теста; сам тест начинается кнопкой «Начать тест»."),
        QStringLiteral("тестовый файл (*.tst), который нужно выбрать")};
    return texts;
}

}  // namespace mentrix
