#include "host/qt/pictures.h"

#include "host/qt/icon_decoder.h"
#include "host/qt/jpeg_decoder.h"
#include "host/qt/opening_picture_bands.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <QString>
#include <map>
#include <tuple>

namespace northwise {
namespace {

// Only the JPEG pictures come in a double set.
QString resourcePath(const PictureAsset& picture, bool doubleSet = false) {
    const char* extension = picture.format == PictureFormat::Jpeg ? ".jpg"
                            : picture.format == PictureFormat::Ico ? ".ico"
                                                                   : ".cur";
    return QStringLiteral(":/assets/") + QString::fromUtf8(picture.resource.data(), picture.resource.size()) +
           QLatin1String(doubleSet && picture.format == PictureFormat::Jpeg ? "@2x" : "") + QLatin1String(extension);
}

QHash<QString, QImage>& decodedImages() {
    static QHash<QString, QImage> images;
    return images;
}

QImage decodedWithTheProgram(const PictureAsset& picture, bool doubleSet) {
    const DecodedPicture* decoded = doubleSet ? nullptr : openingPictureOf(picture);
    return decoded ? inflatedOpeningPicture(*decoded) : QImage();
}

// Straight from the compiled-in bytes, with no image plugin to start.
QImage decode(const PictureAsset& picture, bool doubleSet, const QString& path) {
    if (QImage decoded = decodedWithTheProgram(picture, doubleSet); !decoded.isNull()) return decoded;
    const QByteArray data = QResource(path).uncompressedData();
    return picture.format == PictureFormat::Jpeg ? decodeJpeg(data) : decodeIconImage(data);
}

QImage imageFor(const PictureAsset& picture, bool doubleSet = false) {
    const QString path = resourcePath(picture, doubleSet);
    QHash<QString, QImage>& images = decodedImages();
    auto found = images.constFind(path);
    if (found == images.constEnd()) found = images.insert(path, decode(picture, doubleSet, path));
    return *found;
}

}  // namespace

const QPixmap& pixmapFor(const PictureAsset& picture, int pictureScale, QSize deviceSize, double devicePixelRatio) {
    static std::map<std::tuple<QString, int, int, double>, QPixmap> pixmaps;
    const bool doubleSet = pictureScale >= 2 && !imageFor(picture, true).isNull();
    const auto key = std::make_tuple(resourcePath(picture, doubleSet), deviceSize.width(), deviceSize.height(),
                                     devicePixelRatio);
    if (auto found = pixmaps.find(key); found != pixmaps.end()) return found->second;
    QImage image = imageFor(picture, doubleSet);
    if (!image.isNull() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmaps.emplace(key, std::move(pixmap)).first->second;
}

QIcon iconFor(const PictureAsset& picture) { return QIcon(QPixmap::fromImage(imageFor(picture))); }

const QCursor& handCursor(int pictureScale) {
    static std::map<int, QCursor> cursors;
    if (auto found = cursors.find(pictureScale); found != cursors.end()) return found->second;
    const QImage picture = imageFor(HandCursor::picture);
    const QCursor cursor =
        picture.isNull()
            ? QCursor(Qt::PointingHandCursor)
            : QCursor(QPixmap::fromImage(picture.scaled(picture.size() * pictureScale)),
                      HandCursor::hotspotX * pictureScale, HandCursor::hotspotY * pictureScale);
    return cursors.emplace(pictureScale, cursor).first->second;
}

}  // namespace northwise
