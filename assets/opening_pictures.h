// The pictures the menu shows the moment it opens, decoded when the program
// is built (tools/bake_pictures), so its first frame waits for no decoder.
#pragma once

#include <span>
#include <string_view>

namespace northwise {

struct DecodedPicture {
    std::string_view resource;  // the JPEG picture's resource name
    int width;
    int height;
    // width * height pixels of 32 bits, 0xffRRGGBB in the machine's own byte
    // order (QImage::Format_RGB32), 4-byte aligned.
    const unsigned char* pixels;
};

std::span<const DecodedPicture> decodedOpeningPictures();

}  // namespace northwise
