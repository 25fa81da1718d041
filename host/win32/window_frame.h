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

// The top left corner that centres a window this large over another, kept
// within the other's work area.
POINT centredOver(HWND other, SIZE outer);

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
