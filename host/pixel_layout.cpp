#include "host/pixel_layout.h"

#include <algorithm>
#include <cmath>

namespace northwise {

PixelRect PixelRect::intersected(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

int PixelLayout::toPixelsX(float twips) const { return static_cast<int>(std::lround(twips / tppX_)) * scale_; }
int PixelLayout::toPixelsY(float twips) const { return static_cast<int>(std::lround(twips / tppY_)) * scale_; }

float PixelLayout::toTwipsX(double devicePixels) const { return static_cast<float>(devicePixels / scale_ * tppX_); }
float PixelLayout::toTwipsY(double devicePixels) const { return static_cast<float>(devicePixels / scale_ * tppY_); }

PixelRect PixelLayout::rectOf(const Screen& screen, const Element& element) const {
    float left = element.Left();
    float top = element.Top();
    if (!element.container().empty()) {
        const Element& panel = screen.element(element.container());
        left += panel.Left();
        top += panel.Top();
    }
    const int x = toPixelsX(left);
    const int y = toPixelsY(top);
    return {x, y, toPixelsX(left + element.Width()) - x, toPixelsY(top + element.Height()) - y};
}

PixelRect PixelLayout::visibleRectOf(const Screen& screen, const Element& element) const {
    const PixelRect own = rectOf(screen, element);
    if (element.container().empty()) return own;
    return own.intersected(rectOf(screen, screen.element(element.container())));
}

Element* PixelLayout::elementAt(Screen& screen, int px, int py) const {
    auto elements = screen.elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!screen.isShown(*it)) continue;
        if (visibleRectOf(screen, *it).contains(px, py)) return &*it;
    }
    return nullptr;
}

PixelSize adaptedClientSize(const Screen& screen, float outerWidthBeforeLoad, const PixelLayout& pixels) {
    const TwipSize client = screen.definition().clientSize;
    const float adaptation = screen.Width() / outerWidthBeforeLoad;
    return {pixels.toPixelsX(static_cast<float>(client.width) * adaptation),
            pixels.toPixelsY(static_cast<float>(client.height) * adaptation)};
}

}  // namespace northwise
