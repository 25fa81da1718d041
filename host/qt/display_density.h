// The display's twips per pixel. Qt gives density as logical DPI times the
// device pixel ratio; either alone is wrong when the other is not 1.
#pragma once

class QScreen;

namespace northwise {

struct DisplayDensity {
    float twipsPerPixelX;
    float twipsPerPixelY;
    double devicePixelRatio;
};

DisplayDensity displayDensity(const QScreen* screen);

}  // namespace northwise
