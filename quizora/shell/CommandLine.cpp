/*
 * Holds the texts that main hands to the command-line functions, built once on the first call and
 * returned by reference until the program ends.
 */
#include "CommandLine.h"

namespace quizora {

const commandline::ProgramTexts &catalogueTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("quizora"),
        QStringLiteral("«Roridid uruvoz»: сборник из 44 популярных психологических тестов.\n"
                       "Наведите указатель на название теста, чтобы прочитать его описание,\n"
                       "и щёлкните название, чтобы пройти тест."),
        QString()};
    return texts;
}

}  // namespace quizora
