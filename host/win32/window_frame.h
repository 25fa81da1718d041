// A screen window's frame: its style, the outer size that frames the client
// area at a density, where the window stands when centred over another, and
// the caption's icons at the window's density.
#pragma once

#include <windows.h>

#include "host/pixel_layout.h"
#include "screens/screen_model.h"

namespace northwise {

// Its pictures are laid out once, at load: a fixed window has no sizing
// frame and no maximise button.
DWORD frameStyleFor(const ScreenDefinition& definition);

// The outer size that frames a client area this large at this density.
SIZE outerSizeFor(HWND window, PixelSize client, UINT dpi);

// The top left corner of the window, this large, as it is shown
// (centredPosition): over its opener, within the opener's monitor's work
// area, or, opened over none (null), in the middle of the work area of the
// monitor Windows made it on.
POINT showPosition(HWND window, HWND opener, SIZE outer);

// WM_DPICHANGED: moved to a display of another density. Laid out once, at
// start, the pictures keep their pixels on the new monitor: the client area
// keeps its size, only the frame follows the new density, and the window
// goes where Windows suggests.
void followDensityChange(HWND window, PixelSize client, WPARAM wParam, LPARAM lParam);

// The big and small icons of the window's caption, at its density.
class WindowIcons {
public:
    WindowIcons() = default;
    ~WindowIcons();
    WindowIcons(const WindowIcons&) = delete;
    WindowIcons& operator=(const WindowIcons&) = delete;

    void set(HWND window, const PictureAsset& icon);

private:
    HICON big_ = nullptr;
    HICON small_ = nullptr;
};

}  // namespace northwise
