// The display's density read from Qt (logical DPI and device pixel ratio,
// turned into the layout's density by the shared rule), and device pixels
// turned into the logical ones Qt places widgets and paints in.
#pragma once

#include <QRectF>

#include "host/display_density.h"

class QScreen;

namespace northwise {

DisplayDensity displayDensity(const QScreen* screen);

inline QRectF logicalRect(const DisplayDensity& density, const PixelRect& rect) {
    const double ratio = density.devicePixelRatio;
    return {rect.x / ratio, rect.y / ratio, rect.width / ratio, rect.height / ratio};
}

}  // namespace northwise
