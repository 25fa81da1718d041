#include "host/qt/display_density.h"

#include <QGuiApplication>
#include <QScreen>

namespace northwise {

DisplayDensity displayDensity(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return densityFor(96, 96, 1.0);
    return densityFor(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY(), screen->devicePixelRatio());
}

}  // namespace northwise
