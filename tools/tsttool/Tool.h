// The command line: tsttool build | dump | check | records, --help, --version.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tsttool {

// Exit statuses, the same for every command.
inline constexpr int kClean = 0;
inline constexpr int kWarnings = 1;  // check found something; dump could not say everything
inline constexpr int kErrors = 2;    // bad usage, a file that cannot be read or is damaged, source errors

// Runs the tool on the arguments after the program's name; the report and the data go to
// out, messages to err.
int runTool(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

}  // namespace tsttool
