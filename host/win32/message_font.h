// The desktop's message font at a window's density, for the text the
// program's own windows draw or hold: push buttons, the movie's note.
#pragma once

#include <windows.h>

namespace northwise {

// Null when Windows does not say; the caller deletes it.
HFONT messageFontFor(HWND window);

}  // namespace northwise
