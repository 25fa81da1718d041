// What the command line asks for: the menu itself, or only its help or
// version. Read before the toolkit starts, so neither needs a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace northwise {

struct CommandLineResult {
    bool runMenu = true;
    int exitStatus = 0;  // when the menu does not run
    std::string standardOutput;
    std::string standardError;
};

// arguments excludes the program name; version is printed by --version.
CommandLineResult readCommandLine(const std::vector<std::string_view>& arguments, std::string_view version);

}  // namespace northwise
