#include "host/qt/icon_decoder.h"

#include <cstdint>

namespace northwise {
namespace {

// Little-endian reads that refuse to go past the end.
class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}
    bool has(qsizetype offset, qsizetype size) const {
        return offset >= 0 && size >= 0 && offset <= data_.size() && size <= data_.size() - offset;
    }
    std::uint32_t u16(qsizetype offset) const { return byte(offset) | byte(offset + 1) << 8; }
    std::uint32_t u32(qsizetype offset) const { return u16(offset) | u16(offset + 2) << 16; }
    std::uint32_t byte(qsizetype offset) const { return static_cast<std::uint8_t>(data_[offset]); }

private:
    const QByteArray& data_;
};

constexpr qsizetype kDirectorySize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr qsizetype kInfoHeaderSize = 40;

qsizetype rowBytes(qsizetype width, qsizetype bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

}  // namespace

QImage decodeIconImage(const QByteArray& data) {
    const Reader in(data);
    if (!in.has(0, kDirectorySize + kEntrySize)) return {};
    const std::uint32_t type = in.u16(2);
    if (in.u16(0) != 0 || (type != 1 && type != 2) || in.u16(4) < 1) return {};
    const qsizetype offset = in.u32(kDirectorySize + 12);
    if (!in.has(offset, kInfoHeaderSize) || in.u32(offset) != kInfoHeaderSize) return {};

    const qsizetype width = static_cast<std::int32_t>(in.u32(offset + 4));
    const qsizetype height = static_cast<std::int32_t>(in.u32(offset + 8)) / 2;  // colour rows, then mask rows
    const qsizetype bitsPerPixel = in.u16(offset + 14);
    const std::uint32_t compression = in.u32(offset + 16);
    qsizetype colours = in.u32(offset + 32);
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || compression != 0) return {};
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) return {};
    if (colours == 0) colours = qsizetype(1) << bitsPerPixel;
    if (colours > (qsizetype(1) << bitsPerPixel)) return {};

    const qsizetype palette = offset + kInfoHeaderSize;
    const qsizetype pixels = palette + colours * 4;
    const qsizetype colourRow = rowBytes(width, bitsPerPixel);
    const qsizetype maskRow = rowBytes(width, 1);
    const qsizetype mask = pixels + colourRow * height;
    if (!in.has(palette, colours * 4) || !in.has(pixels, colourRow * height) || !in.has(mask, maskRow * height))
        return {};

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const qsizetype perByte = 8 / bitsPerPixel;
    for (qsizetype y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const qsizetype colourStart = pixels + (height - 1 - y) * colourRow;
        const qsizetype maskStart = mask + (height - 1 - y) * maskRow;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (qsizetype x = 0; x < width; ++x) {
            const std::uint32_t packed = in.byte(colourStart + x / perByte);
            const qsizetype shift = 8 - bitsPerPixel * (x % perByte + 1);
            const qsizetype index = (packed >> shift) & ((1u << bitsPerPixel) - 1);
            const bool transparent = (in.byte(maskStart + x / 8) >> (7 - x % 8)) & 1;
            if (transparent || index >= colours) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const qsizetype entry = palette + index * 4;  // blue, green, red, unused
            line[x] = qRgb(in.byte(entry + 2), in.byte(entry + 1), in.byte(entry));
        }
    }
    return image;
}

}  // namespace northwise
