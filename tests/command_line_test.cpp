// The command line: --help and --version answer and end, anything else the
// menu does not know ends with status 2, the usage and a line naming it.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace northwise {
namespace {

// Runs readCommandLine over a table of argument lists and compares each result with its row. A row
// that starts the menu settles only that, and its other columns are not compared. The remaining
// rows give the exit status and how each output stream begins, where an empty text demands an
// empty stream. The two rows with a pair of arguments show that the first one decides.
struct CommandCase {
    std::vector<std::string_view> arguments;
    bool runMenu;
    int exitStatus;
    const char* standardOutputStart;  // "" when nothing is printed there
    const char* standardErrorStart;
};

const CommandCase kCases[]{
    {{}, true, 0, "", ""},
    {{"--help"}, false, 0, "Usage: northwise [--help | --version]\n", ""},
    {{"--help", "--bogus"}, false, 0, "Usage: northwise", ""},
    {{"--version"}, false, 0, "northwise 1.2.3\n", ""},
    {{"--bogus"}, false, 2, "", "northwise: unknown option '--bogus'\nUsage: northwise"},
    {{"-h"}, false, 2, "", "northwise: unknown option '-h'\nUsage: northwise"},
    {{"--"}, false, 2, "", "northwise: unknown option '--'\nUsage: northwise"},
    {{"Readme.txt"}, false, 2, "", "northwise: unexpected argument 'Readme.txt'\nUsage: northwise"},
    {{"Readme.txt", "--help"}, false, 2, "", "northwise: unexpected argument 'Readme.txt'\n"},
};

TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheRest) {
    for (const CommandCase& c : kCases) {
        std::string shown;
        for (std::string_view argument : c.arguments) shown.append(" ").append(argument);
        SCOPED_TRACE("northwise" + shown);
        const CommandLineResult result = readCommandLine(c.arguments, "1.2.3");
        EXPECT_EQ(result.runMenu, c.runMenu);
        if (c.runMenu) continue;
        EXPECT_EQ(result.exitStatus, c.exitStatus);
        EXPECT_TRUE(result.standardOutput.starts_with(c.standardOutputStart)) << result.standardOutput;
        // Every string starts with "", so the check above passes for an empty column whatever was
        // printed. This one makes the empty column count: the --bogus row fails if anything at all
        // reaches standard output.
        EXPECT_EQ(result.standardOutput.empty(), *c.standardOutputStart == '\0') << result.standardOutput;
        EXPECT_TRUE(result.standardError.starts_with(c.standardErrorStart)) << result.standardError;
        EXPECT_EQ(result.standardError.empty(), *c.standardErrorStart == '\0') << result.standardError;
    }
}

}  // namespace
}  // namespace northwise
