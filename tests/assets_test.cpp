// The shipped pictures in assets/: every element's JPEG, and its double
// for dense screens (NAME@2x), decodes at exactly the pixel size its
// definition gives (twice it) and is a baseline three-component JPEG; the background, the window icon and the hand pointer have the sizes,
// colour depths and hotspot the program relies on.
#include "screens/main_menu_screen.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <optional>
#include <ostream>
#include <string>

namespace northwise {
// Failure messages name the element rather than dump its bytes.
void PrintTo(const ElementDefinition& element, std::ostream* out) { *out << element.name; }
}  // namespace northwise

namespace {

using northwise::ElementDefinition;

QString assetPath(std::string_view name, const char* extension, const char* suffix = "") {
    return QStringLiteral(NORTHWISE_ASSETS_DIR "/") + QString::fromUtf8(name.data(), qsizetype(name.size())) +
           QLatin1String(suffix) + QLatin1Char('.') + QLatin1String(extension);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned byteAt(const QByteArray& bytes, qsizetype at) { return static_cast<unsigned char>(bytes.at(at)); }
unsigned word16le(const QByteArray& bytes, qsizetype at) { return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8; }
unsigned word16be(const QByteArray& bytes, qsizetype at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }
std::uint32_t word32le(const QByteArray& bytes, qsizetype at) {
    return word16le(bytes, at) | std::uint32_t(word16le(bytes, at + 2)) << 16;
}

// The frame header of a JPEG: which SOF marker, its size and component count.
struct FrameHeader {
    unsigned marker;
    unsigned width, height, components;
};

// Walks the marker segments from SOI to the first start-of-frame.
std::optional<FrameHeader> frameHeader(const QByteArray& jpeg) {
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (byteAt(jpeg, at) != 0xFF)
            return std::nullopt;
        const unsigned marker = byteAt(jpeg, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const unsigned length = word16be(jpeg, at + 2);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 10 > jpeg.size())
                return std::nullopt;
            return FrameHeader{marker, word16be(jpeg, at + 7), word16be(jpeg, at + 5), byteAt(jpeg, at + 9)};
        }
        if (marker == 0xDA)  // start of scan before any frame header
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

void expectBaselineJpeg(const QString& path, int width, int height) {
    const QByteArray bytes = readAll(path);
    ASSERT_FALSE(bytes.isEmpty()) << path.toStdString() << " is missing or empty";

    const std::optional<FrameHeader> frame = frameHeader(bytes);
    ASSERT_TRUE(frame.has_value()) << path.toStdString() << " has no JPEG frame header";
    EXPECT_EQ(frame->marker, 0xC0u) << path.toStdString() << " is not a baseline JPEG (SOF0)";
    EXPECT_EQ(frame->components, 3u) << path.toStdString();
    EXPECT_EQ(frame->width, unsigned(width)) << path.toStdString();
    EXPECT_EQ(frame->height, unsigned(height)) << path.toStdString();

    const QImage image = QImage::fromData(bytes, "JPEG");
    ASSERT_FALSE(image.isNull()) << path.toStdString() << " does not decode";
    EXPECT_EQ(image.width(), width) << path.toStdString();
    EXPECT_EQ(image.height(), height) << path.toStdString();
}

class ElementPicture : public testing::TestWithParam<ElementDefinition> {};

TEST_P(ElementPicture, IsABaselineJpegOfTheDefinedSize) {
    const ElementDefinition& element = GetParam();
    ASSERT_TRUE(element.picture.has_value()) << element.name;
    expectBaselineJpeg(assetPath(element.picture->resource, "jpg"), element.picture->pixelWidth,
                       element.picture->pixelHeight);
    expectBaselineJpeg(assetPath(element.picture->resource, "jpg", "@2x"), 2 * element.picture->pixelWidth,
                       2 * element.picture->pixelHeight);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, ElementPicture, testing::ValuesIn(northwise::mainMenuScreen().elements),
                         [](const testing::TestParamInfo<ElementDefinition>& info) {
                             return std::string(info.param.name);
                         });

TEST(Background, IsABaselineJpegOfTheDefinedSizeAndItsDouble) {
    const auto& background = northwise::mainMenuScreen().background;
    ASSERT_TRUE(background.has_value());
    expectBaselineJpeg(assetPath(background->resource, "jpg"), background->pixelWidth, background->pixelHeight);
    expectBaselineJpeg(assetPath(background->resource, "jpg", "@2x"), 2 * background->pixelWidth,
                       2 * background->pixelHeight);
}

// Offsets in an ICO or CUR file with one image: ICONDIR (6 bytes), the
// directory entry (16), then the image's BITMAPINFOHEADER.
constexpr qsizetype kEntry = 6;
constexpr qsizetype kHeader = 6 + 16;

struct IconImage {
    QByteArray bytes;
    unsigned type;
    unsigned bitCount;
};

IconImage readIconFile(const QString& path) {
    const QByteArray bytes = readAll(path);
    if (bytes.size() < kHeader + 40)
        return {bytes, 0, 0};
    return {bytes, word16le(bytes, 2), word16le(bytes, kHeader + 14)};
}

// Whether the AND mask marks pixel (x, y) transparent; rows are stored
// bottom-up after the palette and the colour rows.
bool maskedOut(const QByteArray& bytes, int x, int y) {
    const int bitCount = int(word16le(bytes, kHeader + 14));
    const qsizetype image = qsizetype(word32le(bytes, kEntry + 12));
    const qsizetype palette = qsizetype(4) << bitCount;
    const qsizetype colourRow = ((32 * bitCount + 31) / 32) * 4;
    const qsizetype mask = image + 40 + palette + colourRow * 32;
    const qsizetype row = mask + qsizetype(31 - y) * 4;
    return byteAt(bytes, row + x / 8) & (0x80 >> (x % 8));
}

TEST(WindowIcon, IsOne32By32ImageAt8BitsPerPixel) {
    const auto& icon = northwise::mainMenuScreen().icon;
    const QString path = assetPath(icon.resource, "ico");
    const IconImage file = readIconFile(path);
    ASSERT_GE(file.bytes.size(), kHeader + 40) << path.toStdString() << " is missing or truncated";
    EXPECT_EQ(file.type, 1u) << "not an icon file";
    EXPECT_EQ(word16le(file.bytes, 4), 1u) << "image count";
    EXPECT_EQ(byteAt(file.bytes, kEntry + 0), 32u);
    EXPECT_EQ(byteAt(file.bytes, kEntry + 1), 32u);
    EXPECT_EQ(word32le(file.bytes, kHeader + 4), 32u) << "bitmap width";
    EXPECT_EQ(word32le(file.bytes, kHeader + 8), 64u) << "bitmap height counts colour and mask rows";
    EXPECT_EQ(file.bitCount, 8u);

    const QImage image = QImage::fromData(file.bytes, "ICO");
    ASSERT_FALSE(image.isNull()) << path.toStdString() << " does not decode";
    EXPECT_EQ(image.size(), QSize(32, 32));
    // A compass in a circle: the centre is drawn, the corners are not.
    EXPECT_FALSE(maskedOut(file.bytes, 16, 16));
    EXPECT_TRUE(maskedOut(file.bytes, 0, 0));
    EXPECT_TRUE(maskedOut(file.bytes, 31, 31));
}

TEST(HandCursor, Is32By32At4BitsPerPixelWithTheFingertipAtTheHotspot) {
    using northwise::HandCursor;
    const QString path = assetPath(HandCursor::picture.resource, "cur");
    const IconImage file = readIconFile(path);
    ASSERT_GE(file.bytes.size(), kHeader + 40) << path.toStdString() << " is missing or truncated";
    EXPECT_EQ(file.type, 2u) << "not a cursor file";
    EXPECT_EQ(byteAt(file.bytes, kEntry + 0), 32u);
    EXPECT_EQ(byteAt(file.bytes, kEntry + 1), 32u);
    EXPECT_EQ(word16le(file.bytes, kEntry + 4), unsigned(HandCursor::hotspotX)) << "hotspot x";
    EXPECT_EQ(word16le(file.bytes, kEntry + 6), unsigned(HandCursor::hotspotY)) << "hotspot y";
    EXPECT_EQ(file.bitCount, 4u);

    // The fingertip is the topmost drawn pixel and sits on the hotspot.
    EXPECT_FALSE(maskedOut(file.bytes, HandCursor::hotspotX, HandCursor::hotspotY)) << "nothing drawn at the hotspot";
    for (int y = 0; y < HandCursor::hotspotY; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_TRUE(maskedOut(file.bytes, x, y)) << "drawn at " << x << ", " << y << ", above the fingertip";
    EXPECT_TRUE(maskedOut(file.bytes, 0, 0));
    EXPECT_TRUE(maskedOut(file.bytes, 31, 31));

    const QImage image = QImage::fromData(file.bytes, "CUR");
    ASSERT_FALSE(image.isNull()) << path.toStdString() << " does not decode";
    EXPECT_EQ(image.size(), QSize(32, 32));
}

}  // namespace
