// Where a window and its elements stand, for every host: the element under a
// device pixel of the client area that takes the pointer, the client size
// the adapted layout fills, and where a window goes as it is shown.
#pragma once

#include <optional>

#include "host/pixel_layout.h"
#include "host/window_core.h"

namespace northwise {

// The shown element under the device pixel that takes the pointer
// (WindowCore::takesPointer), or null; null outside the client area.
Element* pointerTargetAt(Screen& screen, const PixelLayout& layout, PixelSize client, int x, int y);

// The client area the window's adapted layout fills, in device pixels.
PixelSize clientSizeOf(const WindowCore& core, const PixelLayout& layout);

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The top left corner of a window `outer` large as it is shown: centred
// over the window it was opened from (`opener`, frame included), or, opened
// over none, over the work area of its screen; then moved as little as
// keeps it within the work area (its top left corner first, when it is
// larger). In any one unit: the Win32 host's are device pixels, Qt's
// logical ones.
PixelPoint centredPosition(const std::optional<PixelRect>& opener, PixelSize outer, const PixelRect& workArea);

}  // namespace northwise
