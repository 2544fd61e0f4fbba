// The catalogue's command line: --help and --version; the program takes no arguments.
#pragma once

#include "common/ProgramCommandLine.h"

namespace quizora {

const commandline::ProgramTexts &catalogueTexts();

}  // namespace quizora
