#include "host/program_path.h"

#include <algorithm>

namespace northwise {

std::string programFilePath(std::string_view programFolder, std::string_view relativeName) {
    std::string relative(relativeName);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return std::string(programFolder) + relative;
}

}  // namespace northwise
