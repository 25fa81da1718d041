#include "host/display_density.h"

#include <cmath>

namespace northwise {

DisplayDensity densityFor(double logicalDpiX, double logicalDpiY, double devicePixelRatio) {
    const int scale = devicePixelRatio >= 2.0 ? static_cast<int>(std::floor(devicePixelRatio)) : 1;
    const double pictureRatio = devicePixelRatio / scale;
    return {static_cast<float>(1440.0 / (logicalDpiX * pictureRatio)),
            static_cast<float>(1440.0 / (logicalDpiY * pictureRatio)), devicePixelRatio, scale};
}

}  // namespace northwise
