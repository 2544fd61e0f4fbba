#include "CommandLine.h"

namespace quizora {

const commandline::ProgramTexts &catalogueTexts()
{
    static const commandline::ProgramTexts texts{
        QStringLiteral("quizora"),
        commandline::helpText(QStringLiteral("quizora"),
                              QStringLiteral("«Roridid uruvoz»: сборник из 44 популярных психологических тестов.\n"
                                             "Наведите указатель на название теста, чтобы прочитать его описание,\n"
                                             "и щёлкните название, чтобы пройти тест.")),
        QStringLiteral("quizora, версия %1\n").arg(QStringLiteral(QUIZORA_VERSION)),
        QStringLiteral("программа не открывает файлов")};
    return texts;
}

}  // namespace quizora
