// The layout's pixel rectangles as Win32's RECT.
#pragma once

#include <windows.h>

#include "host/pixel_layout.h"

namespace northwise {

inline RECT toRect(const PixelRect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

}  // namespace northwise
