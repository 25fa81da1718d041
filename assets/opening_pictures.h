// The pictures the menu shows the moment it opens, decoded when the program
// is built (tools/bake_pictures), so its first frame waits for no JPEG
// decoder. Their pixels are stored compressed: from a disc drive each
// megabyte the program is larger costs a tenth of a second, more than
// inflating them takes (host/qt/opening_picture_bands.h draws them).
#pragma once

#include <span>
#include <string_view>

namespace northwise {

struct DecodedPicture {
    std::string_view resource;  // the JPEG picture's resource name
    int width;
    int height;
    // width * height pixels of 32 bits, 0xffRRGGBB in the machine's own byte
    // order (QImage::Format_RGB32), in bands of bandRows rows from the top
    // (the last may have fewer), each compressed as one LZ4 block: a paint
    // inflates only the bands it shows, into a buffer of one band.
    int bandRows;
    std::span<const std::span<const unsigned char>> bands;
};

std::span<const DecodedPicture> decodedOpeningPictures();

}  // namespace northwise
