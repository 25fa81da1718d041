// Minimum, median and maximum of repeated measurements, so every benchmark
// shows the machine's noise the same way.
#pragma once

#include <algorithm>
#include <vector>

namespace northwise::bench {

struct Summary {
    double min, median, max;
};

inline Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

}  // namespace northwise::bench
