// Files that ship beside the program are named relative to its folder.
#pragma once

#include <string>
#include <string_view>

namespace northwise {

// ProgramFolder followed by a relative name such as "\Readme.txt". The names
// are written with Windows' backslash separator, which Windows keeps; on
// other systems it becomes the native "/", or the path would name a file
// that does not exist. The folder itself is kept byte for byte.
std::string programFilePath(std::string_view programFolder, std::string_view relativeName);

}  // namespace northwise
