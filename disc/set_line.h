// One line of the disc's sets, the parts of files read from the medium in
// one pass: the format, and its reader where it runs from the disc
// (read_ahead.cpp). tools/disc/disc_set.py reads the same lines for the disc
// build; tests/disc/set_lines.txt holds the cases both readers are held to.
//
// A line is fields parted by spaces or tabs:
//   PATH OFFSET LENGTH          LENGTH bytes of the file PATH from OFFSET
//   PATH OFFSET LENGTH PACK_OF  the same, PATH being a pack (zstd) of PACK_OF
//   PATH                        the whole file; a PATH ending in / every file
//                               in that folder (the recorded sets only: the
//                               build gives each its length on the disc)
// OFFSET and LENGTH are decimal digits (below 2^63). A line with no field,
// or whose first starts with #, holds nothing; any other is not a line.
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace northwise::disc {

struct SetLine {
    std::string path;
    bool whole = false;  // PATH alone: no offset and length
    long long offset = 0, length = 0;
    std::string packOf;  // empty but on a pack's line
};

enum class SetLineRead { kNothing, kLine, kNotALine };

inline bool readSetNumber(std::string_view field, long long& value) {
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

inline SetLineRead readSetLine(std::string_view text, SetLine& line) {
    std::vector<std::string_view> fields;
    for (size_t at = text.find_first_not_of(" \t\r"); at != std::string_view::npos;
         at = text.find_first_not_of(" \t\r", at)) {
        const size_t end = std::min(text.find_first_of(" \t\r", at), text.size());
        fields.push_back(text.substr(at, end - at));
        at = end;
    }
    if (fields.empty() || fields[0][0] == '#') return SetLineRead::kNothing;
    line = SetLine{std::string(fields[0])};
    line.whole = fields.size() == 1;
    if (line.whole) return SetLineRead::kLine;
    if (fields.size() != 3 && fields.size() != 4) return SetLineRead::kNotALine;
    if (!readSetNumber(fields[1], line.offset) || !readSetNumber(fields[2], line.length))
        return SetLineRead::kNotALine;
    if (fields.size() == 4) line.packOf = fields[3];
    return SetLineRead::kLine;
}

}  // namespace northwise::disc
