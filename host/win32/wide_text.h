// UTF-8, the program's own text, to and from the UTF-16 Windows' wide calls
// take, so names in any script survive both ways.
#pragma once

#include <string>
#include <string_view>

namespace northwise {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

}  // namespace northwise
