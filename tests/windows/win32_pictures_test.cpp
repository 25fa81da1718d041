// The Windows edition's own picture code: the JPEG decoder keeps the limits
// of the Linux edition's (whole, undamaged, at most 8192 pixels a side),
// and pictures land clipped exactly where they are drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/win32/image.h"
#include "host/win32/jpeg_decoder.h"
#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

std::vector<std::uint8_t> assetBytes(const std::string& name) {
    std::ifstream file(std::string(NORTHWISE_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(bytes.empty()) << "cannot read " << name << " from " << NORTHWISE_ASSETS_DIR;
    return bytes;
}

// The width field of the first baseline or progressive frame header.
size_t frameWidthOffset(const std::vector<std::uint8_t>& jpeg) {
    for (size_t i = 0; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) return i + 7;
    ADD_FAILURE() << "no frame header";
    return 0;
}

TEST(Win32JpegDecoder, DecodesEveryPictureAtTheSizeItsElementAssumes) {
    for (const ElementDefinition& element : mainMenuScreen().elements) {
        if (!element.picture || element.picture->format != PictureFormat::Jpeg) continue;
        const PictureAsset& picture = *element.picture;
        const Image image = decodeJpeg(assetBytes(std::string(picture.resource) + ".jpg"));
        ASSERT_FALSE(image.isNull()) << picture.resource;
        EXPECT_EQ(image.width, picture.pixelWidth) << picture.resource;
        EXPECT_EQ(image.height, picture.pixelHeight) << picture.resource;
        const Image doubled = decodeJpeg(assetBytes(std::string(picture.resource) + "@2x.jpg"));
        EXPECT_EQ(doubled.width, 2 * picture.pixelWidth) << picture.resource << "@2x";
    }
}

TEST(Win32JpegDecoder, RefusesWhatIsNotAWholeUndamagedJpegOfAllowedSize) {
    const std::vector<std::uint8_t> whole = assetBytes("ImgCM.jpg");
    ASSERT_FALSE(decodeJpeg(whole).isNull());
    std::vector<std::uint8_t> tooWide = whole;
    const size_t width = frameWidthOffset(tooWide);
    tooWide[width] = 8193 >> 8;
    tooWide[width + 1] = 8193 & 0xFF;
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"nothing", {}},
        {"cut short", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xD9}},
        {"8193 pixels wide", tooWide},
    };
    for (const auto& [what, bytes] : refused) EXPECT_TRUE(decodeJpeg(bytes).isNull()) << what;
}

TEST(Win32Image, DrawsOnlyInsideTheClipAndTheTarget) {
    Image target(6, 4, opaque(0x000000));
    const Image picture(4, 4, opaque(0xFFFFFF));
    // Drawn from (3, -1), clipped to columns 0..4: only columns 3 and 4 of
    // rows 0..2 change.
    draw(target, picture, 3, -1, {0, 0, 5, 4});
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x)
            EXPECT_EQ(target.pixels[static_cast<size_t>(y) * target.width + x],
                      (x == 3 || x == 4) && y <= 2 ? opaque(0xFFFFFF) : opaque(0x000000))
                << "pixel " << x << "," << y;
}

TEST(Win32Image, ResizingKeepsAPlainColourAndTheEdgesOfAGradient) {
    const Image plain = resized(Image(3, 2, opaque(0x336699)), {7, 5});
    ASSERT_EQ(plain.size(), (PixelSize{7, 5}));
    for (std::uint32_t pixel : plain.pixels) EXPECT_EQ(pixel, opaque(0x336699));
    Image ramp(2, 1);
    ramp.pixels = {opaque(0x000000), opaque(0xFFFFFF)};
    const Image wide = resized(ramp, {8, 1});
    EXPECT_EQ(wide.pixels.front(), opaque(0x000000));
    EXPECT_EQ(wide.pixels.back(), opaque(0xFFFFFF));
    for (size_t x = 1; x < wide.pixels.size(); ++x) EXPECT_GE(wide.pixels[x] & 0xFF, wide.pixels[x - 1] & 0xFF) << x;
}

}  // namespace
}  // namespace northwise
