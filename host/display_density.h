// The display's density as the layout sees it, from a desktop's logical
// dots per inch and its device pixel ratio; either alone is wrong when the
// other is not 1. From a ratio of 2 on, one picture pixel covers the
// whole-number part of the ratio in device pixels, drawn from the double
// picture set, so the menu keeps its physical size and stays sharp. Every
// host reads its desktop's two numbers and lets this rule decide.
#pragma once

#include "host/pixel_layout.h"

namespace northwise {

struct DisplayDensity {
    // Twips per picture pixel: what the load handler adapts to, which then
    // has only the fractional rest of the ratio to make up for.
    float twipsPerPixelX;
    float twipsPerPixelY;
    double devicePixelRatio;
    int pictureScale;  // device pixels per picture pixel, each way

    PixelLayout layout() const { return {twipsPerPixelX, twipsPerPixelY, pictureScale}; }
};

DisplayDensity densityFor(double logicalDpiX, double logicalDpiY, double devicePixelRatio);

}  // namespace northwise
