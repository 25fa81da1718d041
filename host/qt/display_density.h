// The display's density as the layout sees it. Qt gives density as logical
// DPI times the device pixel ratio; either alone is wrong when the other is
// not 1. From a ratio of 2 on, one picture pixel covers the whole-number
// part of the ratio in device pixels, so the menu keeps its physical size.
#pragma once

#include <QRectF>

#include "host/pixel_layout.h"

class QScreen;

namespace northwise {

struct DisplayDensity {
    // Twips per picture pixel: what the load handler adapts to, which then
    // has only the fractional rest of the ratio to make up for.
    float twipsPerPixelX;
    float twipsPerPixelY;
    double devicePixelRatio;
    int pictureScale;  // device pixels per picture pixel, each way

    PixelLayout layout() const { return {twipsPerPixelX, twipsPerPixelY, pictureScale}; }
    // Device pixels to the logical ones Qt places widgets and paints in.
    QRectF logical(const PixelRect& rect) const {
        return {rect.x / devicePixelRatio, rect.y / devicePixelRatio, rect.width / devicePixelRatio,
                rect.height / devicePixelRatio};
    }
};

DisplayDensity displayDensity(const QScreen* screen);

}  // namespace northwise
