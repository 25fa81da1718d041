/*
 * Turns the arguments into a value and neither prints nor exits, leaving both to the caller. Help
 * and version fill only the standard output text and keep exit status 0; refusals fill only the
 * error text.
 */
#include "app/command_line.h"

namespace northwise {

namespace {

constexpr std::string_view kUsage =
    "Usage: northwise [--help | --version]\n"
    "Starts the Northwise disc menu.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

CommandLineResult refuse(std::string_view what, std::string_view argument) {
    // Status 2 tells a misused command line from the missing display, for which main returns
    // EXIT_FAILURE.
    CommandLineResult result{.runMenu = false, .exitStatus = 2};
    result.standardError = "northwise: " + std::string(what) + " '" + std::string(argument) + "'\n" + std::string(kUsage);
    return result;
}

}  // namespace

CommandLineResult readCommandLine(const std::vector<std::string_view>& arguments, std::string_view version) {
    // The first argument decides; anything after --help or --version is not
    // looked at, as with most command-line programs.
    if (arguments.empty()) return {};
    const std::string_view first = arguments.front();
    if (first == "--help") return {.runMenu = false, .standardOutput = std::string(kUsage)};
    if (first == "--version")
        return {.runMenu = false, .standardOutput = "northwise " + std::string(version) + "\n"};
    // So "-h" gives "unknown option '-h'", while "disc" or an empty argument falls through to
    // "unexpected argument".
    if (first.starts_with('-')) return refuse("unknown option", first);
    return refuse("unexpected argument", first);
}

}  // namespace northwise
