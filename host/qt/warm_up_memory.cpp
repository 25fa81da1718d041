// The warm-up's memory rule; see warm_up_memory.h.
#include "host/qt/warm_up_memory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace northwise {

bool enoughMemoryToWarmUp(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    const size_t at = meminfo.find(key);
    if (at == std::string_view::npos) return false;
    std::string_view rest = meminfo.substr(at + key.size());
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    long long kb = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kb);
    return error == std::errc() && std::string_view(end, rest.data() + rest.size()).starts_with(" kB") &&
           kb >= kWarmUpMemoryKb;
}

// Read with the standard library: /proc files report no size, and QFile
// takes that as being at their end.
bool enoughMemoryToWarmUpNow() {
    std::ifstream file("/proc/meminfo");
    return enoughMemoryToWarmUp(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

}  // namespace northwise
