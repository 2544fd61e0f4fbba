/*
 * Keeps the program name, the description and the file argument's description in one static
 * object, built on the first call and handed out by reference after that.
 */
#include "player/CommandLine.h"

namespace mentrix {

const commandline::ProgramTexts &playerTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("mentrix12"),
        QStringLiteral("Плеер психологических тестов, записанных в файлах *.tst.\n"
                       "Если указан файл, окно выбора теста открывается в его папке, файл выбран\n"
                       "и показан заголовок теста; сам тест начинается кнопкой «Начать тест»."),
        QStringLiteral("файл теста (*.tst), который нужно выбрать")};
    return texts;
}

}  // namespace mentrix
