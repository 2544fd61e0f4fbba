/*
 * Makes the command line's texts on the first call and returns the same object afterwards; the
 * help text takes its number of tests from builtInTests(), so it follows the list.
 */
#include "shell/CommandLine.h"

#include "library/BuiltInTest.h"

namespace quizora {

const commandline::ProgramTexts &catalogueTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("quizora"),
        // The number of tests is the list's.
        QStringLiteral("«Roridid uruvoz»: сборник из %1 популярных психологических тестов.\n"
                       "Наведите указатель на название теста, чтобы прочитать его описание,\n"
                       "и щёлкните название, чтобы пройти тест.")
            .arg(builtInTests().size()),
        QString()};
    return texts;
}

}  // namespace quizora
