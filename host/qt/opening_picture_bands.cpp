// Draws and inflates the opening pictures band by band; see
// opening_picture_bands.h.
#include "host/qt/opening_picture_bands.h"

#include <lz4.h>

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <vector>

#include "assets/opening_pictures.h"
#include "screens/screen_model.h"

namespace northwise {
namespace {

size_t rowBytes(const DecodedPicture& picture) { return size_t(picture.width) * 4; }

int rowsOf(const DecodedPicture& picture, size_t band) {
    return std::min(picture.bandRows, picture.height - int(band) * picture.bandRows);
}

// Band BAND of the picture into PIXELS, which hold its rows.
bool inflateBand(const DecodedPicture& picture, size_t band, unsigned char* pixels) {
    const size_t size = size_t(rowsOf(picture, band)) * rowBytes(picture);
    const std::span<const unsigned char> compressed = picture.bands[band];
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed.data()),
                                        reinterpret_cast<char*>(pixels), int(compressed.size()), int(size));
    return got >= 0 && size_t(got) == size;
}

// Bands that cover the picture's rows and no more.
bool wellFormed(const DecodedPicture& picture) {
    return picture.width > 0 && picture.bandRows > 0 && !picture.bands.empty() &&
           (picture.bands.size() - 1) * size_t(picture.bandRows) < size_t(picture.height) &&
           picture.bands.size() * size_t(picture.bandRows) >= size_t(picture.height);
}

}  // namespace

const DecodedPicture* openingPictureOf(const PictureAsset& picture) {
    if (picture.format != PictureFormat::Jpeg) return nullptr;
    for (const DecodedPicture& decoded : decodedOpeningPictures())
        if (decoded.resource == picture.resource) return &decoded;
    return nullptr;
}

bool drawOpeningPicture(QPainter& painter, const DecodedPicture& picture, QPoint at, const QRect& needed) {
    if (!wellFormed(picture)) return false;
    // One buffer for every band of every picture, painting being on one
    // thread: it stays in the processor's cache from one band to the next.
    static std::vector<unsigned char> buffer;
    for (size_t band = 0; band < picture.bands.size(); ++band) {
        const int top = int(band) * picture.bandRows, rows = rowsOf(picture, band);
        const QRect place(at.x(), at.y() + top, picture.width, rows);
        if (!place.intersects(needed)) continue;
        buffer.resize(std::max(buffer.size(), size_t(rows) * rowBytes(picture)));
        if (!inflateBand(picture, band, buffer.data())) return false;
        painter.drawImage(place.topLeft(), QImage(buffer.data(), picture.width, rows, qsizetype(rowBytes(picture)),
                                                  QImage::Format_RGB32));
    }
    return true;
}

QImage inflatedOpeningPicture(const DecodedPicture& picture) {
    if (!wellFormed(picture)) return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    if (image.isNull() || size_t(image.bytesPerLine()) != rowBytes(picture)) return {};
    for (size_t band = 0; band < picture.bands.size(); ++band)
        if (!inflateBand(picture, band, image.scanLine(int(band) * picture.bandRows))) return {};
    return image;
}

}  // namespace northwise
