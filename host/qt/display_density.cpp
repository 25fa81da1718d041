#include "host/qt/display_density.h"

#include <QGuiApplication>
#include <QScreen>

namespace northwise {

DisplayDensity displayDensity(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {15.0f, 15.0f, 1.0};
    const double ratio = screen->devicePixelRatio();
    return {static_cast<float>(1440.0 / (screen->logicalDotsPerInchX() * ratio)),
            static_cast<float>(1440.0 / (screen->logicalDotsPerInchY() * ratio)), ratio};
}

}  // namespace northwise
