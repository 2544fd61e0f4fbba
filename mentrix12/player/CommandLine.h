// The player's command line: --help and --version, and one optional test file that the
// chooser opens at start.
#pragma once

#include "common/ProgramCommandLine.h"

namespace mentrix {

const commandline::ProgramTexts &playerTexts();

}  // namespace mentrix
