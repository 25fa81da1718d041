#include "host/win32/jpeg_decoder.h"

#include <limits>
#include <memory>

#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

namespace northwise {
namespace {

// Larger than the program could ever show.
constexpr int kMaxSide = 8192;

// stb_image fills data cut short with grey rather than failing; a whole
// JPEG ends with its end-of-image marker.
bool endsWithEndOfImage(std::span<const std::uint8_t> data) {
    return data.size() >= 2 && data[data.size() - 2] == 0xFF && data[data.size() - 1] == 0xD9;
}

}  // namespace

Image decodeJpeg(std::span<const std::uint8_t> data) {
    if (data.empty() || data.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !endsWithEndOfImage(data))
        return {};
    const auto* bytes = reinterpret_cast<const stbi_uc*>(data.data());
    const int length = static_cast<int>(data.size());
    int width = 0, height = 0, channels = 0;
    // Refused from the header, before any memory is taken for the pixels.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return {};
    if (width > kMaxSide || height > kMaxSide) return {};
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(stbi_load_from_memory(bytes, length, &width, &height, &channels, 3),
                                                         stbi_image_free);
    if (!rgb) return {};
    Image image(width, height);
    const stbi_uc* from = rgb.get();
    for (std::uint32_t& pixel : image.pixels) {
        pixel = opaque(static_cast<std::uint32_t>(from[0]) << 16 | static_cast<std::uint32_t>(from[1]) << 8 | from[2]);
        from += 3;
    }
    return image;
}

}  // namespace northwise
