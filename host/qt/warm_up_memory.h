// How much memory must be available before the movie player warms up: a
// warm engine holds a few hundred megabytes for as long as the menu runs.
// Apart from the warm-up, so the snapshot tool can tell the scripts.
#pragma once

namespace northwise {

inline constexpr long long kWarmUpMemoryKb = 2LL * 1024 * 1024;

}  // namespace northwise
