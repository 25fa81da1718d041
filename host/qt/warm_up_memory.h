// How much memory must be available before the movie player warms up: a
// warm engine holds a few hundred megabytes for as long as the menu runs,
// and the engine's library unpacked into memory (warm_up_reading.h) 150
// more. Apart from the warm-up, so the snapshot tool can tell the scripts.
#pragma once

#include <string_view>

namespace northwise {

inline constexpr long long kWarmUpMemoryKb = 2LL * 1024 * 1024;

// Whether /proc/meminfo's text shows kWarmUpMemoryKb available.
bool enoughMemoryToWarmUp(std::string_view meminfo);
// The same, of this system now.
bool enoughMemoryToWarmUpNow();

}  // namespace northwise
