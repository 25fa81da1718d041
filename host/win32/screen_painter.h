// Draws a Screen's current state into an image of its client area: the
// window colour, the background, each shown element's picture at its pixel
// rectangle (panels clipping their entries), the movie's dark stage, and the
// keyboard focus ring when one is asked for; and puts such an image on the
// window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "host/display_density.h"
#include "host/win32/image.h"
#include "screens/screen_model.h"

namespace northwise {

// The desktop's colours a definition may name.
struct DesktopColours {
    std::uint32_t window;
    std::uint32_t windowText;
};

// The desktop's colours as Windows has them now.
DesktopColours desktopColours();

Image paintScreen(const Screen& screen, const DisplayDensity& density, PixelSize client, const DesktopColours& colours,
                  const Element* focusRing);

// Answers WM_PAINT with the image of the whole client area.
void paintWindow(HWND window, const Image& image);

}  // namespace northwise
