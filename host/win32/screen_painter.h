// Draws a Screen's current state into an image of its client area: the
// window colour, the background, each shown element's picture at its pixel
// rectangle (panels clipping their entries), the movie's dark stage, and the
// keyboard focus ring when one is asked for.
#pragma once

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

Image paintScreen(const Screen& screen, const DisplayDensity& density, PixelSize client, const DesktopColours& colours,
                  const Element* focusRing);

}  // namespace northwise
