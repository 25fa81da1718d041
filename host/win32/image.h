// A picture in memory as Windows' 32-bit device-independent bitmaps hold
// it, so one image goes to the screen and the printer without a copy; and
// the plain drawing the window needs on it: fills, pictures clipped
// and resampled.
#pragma once

#include <cstdint>
#include <vector>

#include "host/pixel_layout.h"

namespace northwise {

struct Image {
    int width = 0;
    int height = 0;
    // 0xFFRRGGBB, rows top down.
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t colour = 0xFF000000)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, colour) {}
    bool isNull() const { return pixels.empty(); }
    PixelSize size() const { return {width, height}; }
};

// An opaque colour from 0xRRGGBB.
constexpr std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

void fill(Image& target, const PixelRect& rect, std::uint32_t colour);
// The picture with its top left corner at (x, y); only what lies in `clip`.
void draw(Image& target, const Image& picture, int x, int y, const PixelRect& clip);
// The picture stretched to another size, each target pixel sampled
// bilinearly.
Image resized(const Image& picture, PixelSize size);

}  // namespace northwise
