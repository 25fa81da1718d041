#include "host/program_path.h"

#include <algorithm>

namespace northwise {

std::string programFilePath(std::string_view programFolder, std::string_view relativeName) {
    std::string relative(relativeName);
#ifndef _WIN32
    std::replace(relative.begin(), relative.end(), '\\', '/');
#endif
    return std::string(programFolder) + relative;
}

}  // namespace northwise
