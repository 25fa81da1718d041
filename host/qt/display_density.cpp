#include "host/qt/display_density.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace northwise {
namespace {

DisplayDensity densityFor(double logicalDpiX, double logicalDpiY, double devicePixelRatio) {
    const int scale = devicePixelRatio >= 2.0 ? static_cast<int>(std::floor(devicePixelRatio)) : 1;
    const double pictureRatio = devicePixelRatio / scale;
    return {static_cast<float>(1440.0 / (logicalDpiX * pictureRatio)),
            static_cast<float>(1440.0 / (logicalDpiY * pictureRatio)), devicePixelRatio, scale};
}

}  // namespace

DisplayDensity displayDensity(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {kLayoutTwipsPerPixel, kLayoutTwipsPerPixel, 1.0, 1};
    return densityFor(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY(), screen->devicePixelRatio());
}

}  // namespace northwise
