// ICO and CUR writing and median-cut colour reduction; see icon_files.h.
// Layout: ICONDIR, one ICONDIRENTRY, then a BITMAPINFOHEADER whose height
// counts both the colour rows and the mask rows, the palette, the colour
// rows bottom-up and the 1-bit AND mask rows bottom-up, each row padded to
// four bytes.
#include "icon_files.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace pictures {

namespace {

// One distinct colour and the number of pixels that have it, so median cut works on colours and
// not on single pixels.
struct Weighted {
    std::array<int, 3> rgb;
    int count;
};

// Average weighted by pixel count, rounded down: red 10 three times and red 20 once give 50 / 4 =
// 12. The box must not be empty, or the division is by zero.
QRgb meanOf(const std::vector<Weighted>& box) {
    long long sum[3] = {0, 0, 0}, total = 0;
    for (const Weighted& w : box) {
        for (int c = 0; c < 3; ++c)
            sum[c] += static_cast<long long>(w.rgb[c]) * w.count;
        total += w.count;
    }
    return qRgb(int(sum[0] / total), int(sum[1] / total), int(sum[2] / total));
}

// The widest channel of a box and its range.
std::pair<int, int> widest(const std::vector<Weighted>& box) {
    int best = 0, bestRange = -1;
    for (int c = 0; c < 3; ++c) {
        const auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [c](const Weighted& a, const Weighted& b) {
            return a.rgb[c] < b.rgb[c];
        });
        // Strictly greater, so on a tie red wins over green and green over blue. Starting from -1
        // lets a box with a single colour still return a channel, with range 0.
        if (hi->rgb[c] - lo->rgb[c] > bestRange) {
            bestRange = hi->rgb[c] - lo->rgb[c];
            best = c;
        }
    }
    return {best, bestRange};
}

// Rounds a row up to whole 32-bit words: 32 pixels at 4 bits take 16 bytes, 24 pixels at 1 bit
// take 4 instead of 3, and 33 pixels at 1 bit take 8.
int rowBytes(int width, int bitCount) { return ((width * bitCount + 31) / 32) * 4; }

// Shared by iconFile and cursorFile, which differ in the type, the bit count and the two directory
// fields. The pixel packing handles 8 and 4 bits only.
QByteArray writeFile(const IndexedPicture& picture, quint16 type, int bitCount, quint16 field4,
                     quint16 field6) {
    const int paletteSize = 1 << bitCount;
    if (picture.palette.size() > paletteSize)
        throw std::runtime_error("palette larger than the bit count allows");
    const int xorRow = rowBytes(picture.width, bitCount);
    const int andRow = rowBytes(picture.width, 1);
    // Must equal what is written after the directory. A 32 x 32 icon at 8 bits gives 40 + 1024 +
    // (32 + 4) * 32 = 2216, the cursor at 4 bits 40 + 64 + (16 + 4) * 32 = 744.
    const quint32 imageBytes = 40 + paletteSize * 4 + (xorRow + andRow) * picture.height;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // ICONDIR
    out << quint16(0) << type << quint16(1);
    // ICONDIRENTRY: for an icon, planes and bit count; for a cursor, the hotspot.
    out << quint8(picture.width) << quint8(picture.height)
        << quint8(bitCount >= 8 ? 0 : paletteSize) << quint8(0) << field4 << field6 << imageBytes
        << quint32(6 + 16);
    // BITMAPINFOHEADER
    out << quint32(40) << qint32(picture.width) << qint32(picture.height * 2) << quint16(1)
        << quint16(bitCount) << quint32(0) << quint32((xorRow + andRow) * picture.height)
        << qint32(0) << qint32(0) << quint32(paletteSize) << quint32(0);
    // The header promises a full palette, so missing entries are padded with black; a shorter
    // table would shift the pixel rows that follow.
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb c = i < picture.palette.size() ? picture.palette[i] : qRgb(0, 0, 0);
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(xorRow, '\0');
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char index = picture.indices[y * picture.width + x];
            // At 4 bits two pixels share a byte, the left one in the high half: indices 2 and 5
            // become 0x25. An index above 15 would spill into its neighbour.
            if (bitCount == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.writeRawData(row.constData(), row.size());
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(andRow, '\0');
        for (int x = 0; x < picture.width; ++x)
            if (picture.transparent[y * picture.width + x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return file;
}

}  // namespace

// Counts the opaque colours, splits them into boxes, averages each box into a palette entry, then
// maps each opaque pixel to its nearest entry. The indices are single bytes, so `colours` must not
// exceed 256.
IndexedPicture reduceColours(const QImage& source, int colours) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedPicture result;
    result.width = image.width();
    result.height = image.height();
    result.indices.assign(size_t(result.width * result.height), 0);
    result.transparent.assign(size_t(result.width * result.height), false);

    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= 128)
                ++counts[qRgb(qRed(p), qGreen(p), qBlue(p))];
        }

    std::vector<std::vector<Weighted>> boxes(1);
    for (const auto& [rgb, count] : counts)
        boxes[0].push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    // One entry is kept back for black, so 256 colours allow at most 255 boxes.
    while (int(boxes.size()) < colours - 1) {
        int split = -1, range = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            const int r = widest(boxes[i]).second;
            if (r > range) {
                range = r;
                split = int(i);
            }
        }
        // No box holds two different colours any more, so the palette reproduces the opaque
        // colours exactly and further splitting is pointless.
        if (split < 0)
            break;
        std::vector<Weighted>& box = boxes[split];
        const int channel = widest(box).first;
        std::sort(box.begin(), box.end(), [channel](const Weighted& a, const Weighted& b) {
            return a.rgb[channel] < b.rgb[channel];
        });
        long long total = 0, half = 0;
        for (const Weighted& w : box)
            total += w.count;
        // Cuts where the pixel count reaches half, but keeps at least one colour on each side.
        // Counts 5, 1, 1, 1 cut after the first colour; 1, 1, 1, 5 cut after the third, leaving
        // the heavy one alone.
        size_t cut = 1;
        for (; cut < box.size() - 1; ++cut) {
            half += box[cut - 1].count;
            if (half * 2 >= total)
                break;
        }
        // The upper part is copied out and the box shortened before push_back, since growing the
        // list can invalidate the reference `box`.
        std::vector<Weighted> upper(box.begin() + long(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }

    result.palette.push_back(qRgb(0, 0, 0));
    for (const auto& box : boxes)
        if (!box.empty())
            result.palette.push_back(meanOf(box));

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const size_t at = size_t(y * result.width + x);
            if (qAlpha(p) < 128) {
                result.transparent[at] = true;
                continue;
            }
            int best = 0, bestDistance = 1 << 30;
            for (int i = 0; i < result.palette.size(); ++i) {
                const QRgb c = result.palette[i];
                const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
                // Squared distance with green weighted most and blue least. Its maximum, 9 * 255 *
                // 255 = 585225, is well below the starting value, so some entry is always found;
                // on a tie the lower index stays.
                const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            result.indices[at] = static_cast<unsigned char>(best);
        }
    return result;
}

// Type 1 marks an icon, and the two fields are one plane and 8 bits per pixel.
QByteArray iconFile(const IndexedPicture& picture) { return writeFile(picture, 1, 8, 1, 8); }

namespace {

// Windows reads the 256-pixel images of an icon as PNG; smaller ones stay
// bitmaps, which every version reads.
constexpr int kPngFromSide = 256;

// Encodes one image without its directory entry. The PNG branch returns the bare PNG data, with no
// bitmap header or mask; the bitmap branch needs no row padding for the colours, as four bytes per
// pixel always fill whole words.
QByteArray trueColourImage(const QImage& source) {
    QByteArray bytes;
    if (source.width() >= kPngFromSide) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, "png");
        return bytes;
    }
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width(), height = image.height();
    const int andRow = rowBytes(width, 1);
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER: the height counts the colour and the mask rows.
    out << quint32(40) << qint32(width) << qint32(height * 2) << quint16(1) << quint16(32) << quint32(0)
        << quint32((width * 4 + andRow) * height) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y);
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
        }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(andRow, '\0');
        for (int x = 0; x < width; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

}  // namespace

// Encodes all images first, because the directory in front of them must state each one's size and
// offset.
QByteArray trueColourIconFile(const QList<QImage>& images) {
    QList<QByteArray> data;
    for (const QImage& image : images)
        data.push_back(trueColourImage(image));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first image follows the 6-byte header and one 16-byte entry per image. Six images start
    // at 102; a 16-pixel bitmap of 40 + (64 + 4) * 16 = 1128 bytes then puts the second at 1230.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(data[i].size()) << offset;
        offset += quint32(data[i].size());
    }
    // Same order as the directory, or the offsets would point at the wrong images. Raw writing is
    // needed because streaming a QByteArray would put its length in front.
    for (const QByteArray& bytes : data)
        out.writeRawData(bytes.constData(), int(bytes.size()));
    return file;
}

// Type 2 marks a cursor, whose directory fields hold the hotspot in place of planes and bit count.
// A palette of more than 16 entries makes writeFile throw.
QByteArray cursorFile(const IndexedPicture& picture, int hotspotX, int hotspotY) {
    return writeFile(picture, 2, 4, quint16(hotspotX), quint16(hotspotY));
}

}  // namespace pictures
