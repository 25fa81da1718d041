// Where a Screen's elements fall in device pixels, for drawing and hit
// testing alike, so that what is seen is exactly what takes the mouse.
// No toolkit here: the Qt host and the tests share it.
#pragma once

#include "screens/screen_model.h"

namespace northwise {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    PixelRect intersected(const PixelRect& other) const;
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Twips become whole picture pixels by rounding each edge, so neighbouring
// elements meet without gaps; Left/Width use the horizontal density,
// Top/Height the vertical one. Each picture pixel is `pictureScale` device
// pixels each way, so a picture never lands between device pixels.
class PixelLayout {
public:
    PixelLayout(float twipsPerPixelX, float twipsPerPixelY, int pictureScale = 1)
        : tppX_(twipsPerPixelX), tppY_(twipsPerPixelY), scale_(pictureScale) {}

    // Device pixels.
    int toPixelsX(float twips) const;
    int toPixelsY(float twips) const;

    // The element's rectangle in window client device pixels (panel offset
    // applied).
    PixelRect rectOf(const Screen& screen, const Element& element) const;
    // The part of it that can be seen and hit: clipped to its panel.
    PixelRect visibleRectOf(const Screen& screen, const Element& element) const;

    // The topmost shown element under the point, or null. Elements are drawn
    // in definition order, so the later one is on top.
    Element* elementAt(Screen& screen, int px, int py) const;

    int pictureScale() const { return scale_; }
    // Device pixels back to twips, for the sizes the host reports.
    float toTwipsX(double devicePixels) const;
    float toTwipsY(double devicePixels) const;

private:
    float tppX_, tppY_;
    int scale_;
};

// The client area a window's adapted layout fills, in device pixels: the
// definition's client size scaled as the load handler scaled the outer
// width (from outerWidthBeforeLoad to the screen's Width) and, with it,
// every rectangle. The outer height it set is not used: it shrinks by a
// factor of its own and would leave a band under the pictures or cut them
// off.
PixelSize adaptedClientSize(const Screen& screen, float outerWidthBeforeLoad, const PixelLayout& pixels);

}  // namespace northwise
