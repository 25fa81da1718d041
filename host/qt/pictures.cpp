#include "host/qt/pictures.h"

#include "assets/opening_pictures.h"
#include "host/qt/icon_decoder.h"
#include "host/qt/jpeg_decoder.h"
#include "host/qt/opening_pictures_ahead.h"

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

QImage decodedWithTheProgram(const QString& path) {
    for (const DecodedPicture& picture : decodedOpeningPictures())
        if (path == resourcePath(PictureAsset{PictureFormat::Jpeg, picture.resource, picture.width, picture.height}))
            return inflatedOpeningPicture(picture);
    return {};
}

// Straight from the compiled-in bytes, with no image plugin to start.
QImage decode(const QString& path) {
    if (QImage decoded = decodedWithTheProgram(path); !decoded.isNull()) return decoded;
    const QByteArray data = QResource(path).uncompressedData();
    return path.endsWith(QLatin1String(".jpg")) ? decodeJpeg(data) : decodeIconImage(data);
}

QImage imageFor(const QString& path) {
    QHash<QString, QImage>& images = decodedImages();
    auto found = images.constFind(path);
    if (found == images.constEnd()) found = images.insert(path, decode(path));
    return *found;
}

}  // namespace

const QPixmap& pixmapFor(const PictureAsset& picture, int pictureScale, QSize deviceSize, double devicePixelRatio) {
    static std::map<std::tuple<QString, int, int, double>, QPixmap> pixmaps;
    QString path = resourcePath(picture, pictureScale >= 2);
    if (pictureScale >= 2 && imageFor(path).isNull()) path = resourcePath(picture);
    const auto key = std::make_tuple(path, deviceSize.width(), deviceSize.height(), devicePixelRatio);
    if (auto found = pixmaps.find(key); found != pixmaps.end()) return found->second;
    QImage image = imageFor(path);
    if (!image.isNull() && image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmaps.emplace(key, std::move(pixmap)).first->second;
}

QIcon iconFor(const PictureAsset& picture) { return QIcon(QPixmap::fromImage(imageFor(resourcePath(picture)))); }

const QCursor& handCursor(int pictureScale) {
    static std::map<int, QCursor> cursors;
    if (auto found = cursors.find(pictureScale); found != cursors.end()) return found->second;
    const QImage picture = imageFor(resourcePath(HandCursor::picture));
    const QCursor cursor =
        picture.isNull()
            ? QCursor(Qt::PointingHandCursor)
            : QCursor(QPixmap::fromImage(picture.scaled(picture.size() * pictureScale)),
                      HandCursor::hotspotX * pictureScale, HandCursor::hotspotY * pictureScale);
    return cursors.emplace(pictureScale, cursor).first->second;
}

}  // namespace northwise
