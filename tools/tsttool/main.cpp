// tsttool: builds, dumps and checks test files for the player mentrix12.
#include "Tool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tsttool::RunTool(arguments, std::cout, std::cerr);
}
