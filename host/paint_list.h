// What a window draws, worked out once for every host: the window's colour
// over the whole client area, then in order the background picture, each
// shown element's picture at its device-pixel rectangle (clipped to its
// panel) and the movie's black stage, then the keyboard focus ring with its
// colours. A host only carries the steps out with its toolkit's calls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "host/pixel_layout.h"

namespace northwise {

struct PaintFill {
    PixelRect rect;
    std::uint32_t rgb;  // 0xRRGGBB
};

// The picture `size` device pixels large (its own size times the picture
// scale, or its element's), its top left corner at (x, y); only what lies
// in `clip` is drawn.
struct PaintPicture {
    const PictureAsset* picture;
    int x;
    int y;
    PixelSize size;
    PixelRect clip;
};

// Two rings just inside the element's visible rectangle, dark outside and
// bright inside, so the focus shows on light and dark pictures alike.
struct FocusRing {
    PixelRect around;
    int width = 2;  // each ring's, in device pixels: two picture pixels
    std::uint32_t outer = 0x000000;
    std::uint32_t inner = 0xFFC800;
};

// The ring as the device-pixel bands a host fills: the outer ring's four
// sides, then the inner ring's, just inside it.
std::array<PaintFill, 8> bandsOf(const FocusRing& ring);

struct PaintList {
    BackColour window;  // the definition's; the desktop's colours are the host's
    int pictureScale = 1;
    std::vector<std::variant<PaintFill, PaintPicture>> steps;
    std::optional<FocusRing> focusRing;
};

// The picture's own size in device pixels, each of its pixels `pictureScale`
// device pixels each way.
PixelSize naturalSize(const PictureAsset& picture, int pictureScale);

// focusRing: the element to ring, or null for none (never on paper).
PaintList paintListOf(const Screen& screen, const PixelLayout& layout, PixelSize client, const Element* focusRing);

}  // namespace northwise
