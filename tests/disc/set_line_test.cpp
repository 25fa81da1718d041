// The read-ahead's reader of the sets' lines (disc/set_line.h) on the cases
// the disc build's reader is held to as well (set_lines.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "disc/set_line.h"

namespace northwise::disc {
namespace {

std::string unescaped(std::string text) {
    for (const auto& [escape, character] : {std::pair{"\\t", '\t'}, std::pair{"\\r", '\r'}})
        for (size_t at; (at = text.find(escape)) != std::string::npos;) text.replace(at, 2, 1, character);
    return text;
}

std::string held(const std::string& text) {
    SetLine line;
    switch (readSetLine(text, line)) {
        case SetLineRead::kNothing: return "nothing";
        case SetLineRead::kNotALine: return "not a line";
        case SetLineRead::kLine: break;
    }
    if (line.whole) return line.path + " - - -";
    return line.path + " " + std::to_string(line.offset) + " " + std::to_string(line.length) + " " +
           (line.packOf.empty() ? "-" : line.packOf);
}

TEST(SetLine, EachLineHoldsWhatTheTableSays) {
    std::ifstream table(NORTHWISE_SET_LINES);
    ASSERT_TRUE(table) << "cannot read " << NORTHWISE_SET_LINES;
    int cases = 0;
    for (std::string entry; std::getline(table, entry);) {
        if (entry.rfind('#', 0) == 0) continue;
        const size_t arrow = entry.find(" => ");
        ASSERT_NE(arrow, std::string::npos) << "a case without \" => \": " << entry;
        EXPECT_EQ(held(unescaped(entry.substr(0, arrow))), entry.substr(arrow + 4)) << "the line \"" << entry.substr(0, arrow) << '"';
        ++cases;
    }
    EXPECT_GT(cases, 0) << NORTHWISE_SET_LINES << " holds no case";
}

}  // namespace
}  // namespace northwise::disc
