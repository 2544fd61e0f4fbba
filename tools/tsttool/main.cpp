// tsttool: builds, dumps and checks test files for the player mentrix12.
#include "authoring/Files.h"
#include "tsttool/Tool.h"

#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // A write beyond the file size limit then fails with EFBIG, which is reported, instead of
    // killing the program with the temporary file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ended by TERM, INT or HUP half way through a write, the program leaves no temporary file.
    tsttool::removeTemporaryOnSignals();
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return tsttool::runTool(arguments, std::cout, std::cerr);
    } catch (const std::bad_alloc &) {
        std::cerr << "tsttool: не хватает памяти, работа прервана\n";
    } catch (...) {
        std::cerr << "tsttool: непредвиденная ошибка, работа прервана\n";
    }
    return 2;
}
