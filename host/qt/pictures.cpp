#include "host/qt/pictures.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace northwise {
namespace {

QString resourcePath(const PictureAsset& picture) {
    const char* extension = picture.format == PictureFormat::Jpeg ? ".jpg"
                            : picture.format == PictureFormat::Ico ? ".ico"
                                                                   : ".cur";
    return QStringLiteral(":/assets/") + QString::fromUtf8(picture.resource.data(), picture.resource.size()) +
           QLatin1String(extension);
}

}  // namespace

const QPixmap& pixmapFor(const PictureAsset& picture) {
    static QHash<QString, QPixmap> decoded;
    const QString path = resourcePath(picture);
    auto found = decoded.constFind(path);
    if (found != decoded.constEnd()) return *found;
    return *decoded.insert(path, QPixmap::fromImage(QImage(path)));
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
