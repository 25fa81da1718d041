#include "host/qt/pictures.h"

#include "host/qt/icon_decoder.h"
#include "host/qt/jpeg_decoder.h"

#include <QHash>
#include <QImage>
#include <QLocale>
#include <QResource>
#include <QString>
#include <algorithm>
#include <future>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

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

using DecodedImages = std::vector<std::pair<QString, QImage>>;

// Pictures being decoded ahead on a second core. QImage, unlike QPixmap, may
// be made off the user-interface thread.
struct DecodingAhead {
    std::vector<QString> paths;
    std::future<DecodedImages> images;
};

DecodingAhead& decodingAhead() {
    static DecodingAhead pending;
    return pending;
}

QHash<QString, QImage>& decodedImages() {
    static QHash<QString, QImage> images;
    return images;
}

// Waits for the pictures decoded ahead only when one of them is asked for.
void collectDecodedAhead(const QString& path) {
    DecodingAhead& pending = decodingAhead();
    if (!pending.images.valid() || std::find(pending.paths.begin(), pending.paths.end(), path) == pending.paths.end())
        return;
    for (auto& [decodedPath, image] : pending.images.get()) decodedImages().insert(decodedPath, std::move(image));
    pending.paths.clear();
}

// Straight from the compiled-in bytes, with no image plugin to start. The C
// locale keeps the lookup off the system locale, which the application sets
// up meanwhile.
QImage decode(const QString& path) {
    const QByteArray data = QResource(path, QLocale::c()).uncompressedData();
    return path.endsWith(QLatin1String(".jpg")) ? decodeJpeg(data) : decodeIconImage(data);
}

QImage imageFor(const QString& path) {
    collectDecodedAhead(path);
    QHash<QString, QImage>& images = decodedImages();
    auto found = images.constFind(path);
    if (found == images.constEnd()) found = images.insert(path, decode(path));
    return *found;
}

}  // namespace

void startDecodingOpeningPictures(const ScreenDefinition& definition) {
    std::vector<QString> paths;
    if (definition.background) paths.push_back(resourcePath(*definition.background));
    for (const ElementDefinition& element : definition.elements)
        if (element.picture && element.visibleAtStart && element.container.empty())
            paths.push_back(resourcePath(*element.picture));
    DecodingAhead& pending = decodingAhead();
    pending.paths = paths;
    pending.images = std::async(std::launch::async, [paths = std::move(paths)] {
        DecodedImages images;
        for (const QString& path : paths) images.emplace_back(path, decode(path));
        return images;
    });
}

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
