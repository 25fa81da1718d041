// Hicolor icons; see hicolor_icons.h. Each size repaints the 32-pixel art
// scaled, rather than scaling its pixels, so large icons stay sharp.
#include "hicolor_icons.h"

#include "icon_art.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

namespace pictures {

namespace {

constexpr int kArtSize = 32;
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage compassAt(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(qreal(size) / kArtSize, qreal(size) / kArtSize);
    paintCompassIcon(painter);
    return image;
}

QByteArray compassSvg() {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kArtSize, kArtSize));
    svg.setViewBox(QRect(0, 0, kArtSize, kArtSize));
    svg.setTitle(QStringLiteral("Northwise"));
    QPainter painter(&svg);
    paintCompassIcon(painter);
    painter.end();
    return buffer.data();
}

}  // namespace

bool writeHicolorIcons(const QDir& folder) {
    bool ok = true;
    for (int size : kSizes) {
        const QString path = folder.filePath(QStringLiteral("icon-%1.png").arg(size));
        if (!compassAt(size).save(path, "png")) {
            QTextStream(stderr) << path << ": cannot write\n";
            ok = false;
        }
    }
    QFile svg(folder.filePath(QStringLiteral("icon.svg")));
    const QByteArray bytes = compassSvg();
    if (!svg.open(QIODevice::WriteOnly) || svg.write(bytes) != bytes.size()) {
        QTextStream(stderr) << svg.fileName() << ": " << svg.errorString() << '\n';
        ok = false;
    }
    return ok;
}

}  // namespace pictures
