#include "host/win32/image.h"

#include <algorithm>
#include <cmath>

namespace northwise {
namespace {

PixelRect bounds(const Image& image) { return {0, 0, image.width, image.height}; }

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double weight) {
    std::uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const double channel = ((a >> shift) & 0xFF) * (1 - weight) + ((b >> shift) & 0xFF) * weight;
        result |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return result;
}

}  // namespace

void fill(Image& target, const PixelRect& rect, std::uint32_t colour) {
    const PixelRect area = rect.intersected(bounds(target));
    for (int y = area.y; y < area.y + area.height; ++y)
        std::fill_n(&target.pixels[static_cast<size_t>(y) * target.width + area.x], area.width, colour);
}

void draw(Image& target, const Image& picture, int x, int y, const PixelRect& clip) {
    const PixelRect area = PixelRect{x, y, picture.width, picture.height}.intersected(clip).intersected(bounds(target));
    for (int row = area.y; row < area.y + area.height; ++row)
        std::copy_n(&picture.pixels[static_cast<size_t>(row - y) * picture.width + (area.x - x)], area.width,
                    &target.pixels[static_cast<size_t>(row) * target.width + area.x]);
}

Image resized(const Image& picture, PixelSize size) {
    if (picture.isNull() || size.width <= 0 || size.height <= 0) return {};
    Image result(size.width, size.height);
    const double scaleX = static_cast<double>(picture.width) / size.width;
    const double scaleY = static_cast<double>(picture.height) / size.height;
    for (int y = 0; y < size.height; ++y) {
        const double sourceY = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, picture.height - 1.0);
        const int y0 = static_cast<int>(sourceY);
        const int y1 = std::min(y0 + 1, picture.height - 1);
        for (int x = 0; x < size.width; ++x) {
            const double sourceX = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, picture.width - 1.0);
            const int x0 = static_cast<int>(sourceX);
            const int x1 = std::min(x0 + 1, picture.width - 1);
            const auto at = [&](int px, int py) { return picture.pixels[static_cast<size_t>(py) * picture.width + px]; };
            const std::uint32_t top = mix(at(x0, y0), at(x1, y0), sourceX - x0);
            const std::uint32_t bottom = mix(at(x0, y1), at(x1, y1), sourceX - x0);
            result.pixels[static_cast<size_t>(y) * size.width + x] = mix(top, bottom, sourceY - y0);
        }
    }
    return result;
}

}  // namespace northwise
