// Where a window and its elements stand; see window_geometry.h.
#include "host/window_geometry.h"

#include <algorithm>

namespace northwise {
namespace {

int centredWithin(int aroundStart, int aroundLength, int length, int workStart, int workLength) {
    const int centred = (2 * aroundStart + aroundLength - length) / 2;
    return std::clamp(centred, workStart, std::max(workStart, workStart + workLength - length));
}

}  // namespace

Element* pointerTargetAt(Screen& screen, const PixelLayout& layout, PixelSize client, int x, int y) {
    if (x < 0 || y < 0 || x >= client.width || y >= client.height) return nullptr;
    Element* element = layout.elementAt(screen, x, y);
    return element && WindowCore::takesPointer(*element) ? element : nullptr;
}

PixelSize clientSizeOf(const WindowCore& core, const PixelLayout& layout) {
    return adaptedClientSize(core.screen(), core.outerWidthBeforeLoad(), layout);
}

PixelPoint centredPosition(const std::optional<PixelRect>& opener, PixelSize outer, const PixelRect& workArea) {
    const PixelRect& around = opener ? *opener : workArea;
    return {centredWithin(around.x, around.width, outer.width, workArea.x, workArea.width),
            centredWithin(around.y, around.height, outer.height, workArea.y, workArea.height)};
}

}  // namespace northwise
