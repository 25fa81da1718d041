#include "host/qt/pictures.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <future>
#include <utility>
#include <vector>

namespace northwise {
namespace {

QString resourcePath(const PictureAsset& picture) {
    const char* extension = picture.format == PictureFormat::Jpeg ? ".jpg"
                            : picture.format == PictureFormat::Ico ? ".ico"
                                                                   : ".cur";
    return QStringLiteral(":/assets/") + QString::fromUtf8(picture.resource.data(), picture.resource.size()) +
           QLatin1String(extension);
}

using DecodedImages = std::vector<std::pair<QString, QImage>>;

// QImage, unlike QPixmap, may be made off the user-interface thread.
std::future<DecodedImages>& decodingAhead() {
    static std::future<DecodedImages> pending;
    return pending;
}

QHash<QString, QImage>& decodedImages() {
    static QHash<QString, QImage> images;
    if (std::future<DecodedImages>& pending = decodingAhead(); pending.valid())
        for (auto& [path, image] : pending.get()) images.insert(path, std::move(image));
    return images;
}

QImage imageFor(const PictureAsset& picture) {
    QHash<QString, QImage>& images = decodedImages();
    const QString path = resourcePath(picture);
    auto found = images.constFind(path);
    if (found == images.constEnd()) found = images.insert(path, QImage(path));
    return *found;
}

}  // namespace

void startDecodingOpeningPictures(const ScreenDefinition& definition) {
    // JPEGs only: the icon decoder paints, and painting needs the application.
    std::vector<QString> paths;
    if (definition.background) paths.push_back(resourcePath(*definition.background));
    for (const ElementDefinition& element : definition.elements)
        if (element.picture && element.visibleAtStart && element.container.empty())
            paths.push_back(resourcePath(*element.picture));
    decodingAhead() = std::async(std::launch::async, [paths = std::move(paths)] {
        DecodedImages images;
        for (const QString& path : paths) images.emplace_back(path, QImage(path));
        return images;
    });
}

const QPixmap& pixmapFor(const PictureAsset& picture, double devicePixelRatio) {
    static QHash<QPair<QString, double>, QPixmap> pixmaps;
    const QPair<QString, double> key(resourcePath(picture), devicePixelRatio);
    auto found = pixmaps.constFind(key);
    if (found != pixmaps.constEnd()) return *found;
    QPixmap pixmap = QPixmap::fromImage(imageFor(picture));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return *pixmaps.insert(key, pixmap);
}

QIcon iconFor(const PictureAsset& picture) { return QIcon(pixmapFor(picture)); }

const QCursor& handCursor() {
    static const QCursor cursor = [] {
        const QPixmap& picture = pixmapFor(HandCursor::picture);
        if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
        return QCursor(picture, HandCursor::hotspotX, HandCursor::hotspotY);
    }();
    return cursor;
}

}  // namespace northwise
