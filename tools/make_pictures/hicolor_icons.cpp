// Hicolor icons; see hicolor_icons.h. Each size repaints the 32-pixel art
// scaled, rather than scaling its pixels, so large icons stay sharp.
#include "hicolor_icons.h"

#include "icon_art.h"
#include "icon_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

namespace pictures {

namespace {

// The side of the square paintCompassIcon draws in, centred on (16, 16). The scale factor and the
// SVG view box both derive from it, so it must change together with that art.
constexpr int kArtSize = 32;
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Explorer's views and the taskbar at 100 to 200 %; 128 it scales down from 256.
constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 256};

QImage compassAt(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The conversion to qreal matters: 16 / 32 in integers would be 0 and the icon would vanish.
    // Size 24 scales by 0.75, size 256 by 8.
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
    // The generator completes the SVG document only when painting ends, so the buffer must not be
    // read before this.
    painter.end();
    return buffer.data();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    QTextStream(stderr) << path << ": " << file.errorString() << '\n';
    return false;
}

}  // namespace

// A failed file is reported and the rest are still written; the result is true only if all
// succeeded.
bool writeHicolorIcons(const QDir& folder) {
    bool ok = true;
    for (int size : kSizes) {
        const QString path = folder.filePath(QStringLiteral("icon-%1.png").arg(size));
        if (!compassAt(size).save(path, "png")) {
            QTextStream(stderr) << path << ": cannot write\n";
            ok = false;
        }
    }
    QList<QImage> programIcon;
    for (int size : kProgramIconSizes)
        programIcon.push_back(compassAt(size));
    // The write stands before && so that it runs even when ok is already false.
    ok = writeFile(folder.filePath(QStringLiteral("program.ico")), trueColourIconFile(programIcon)) && ok;
    return writeFile(folder.filePath(QStringLiteral("icon.svg")), compassSvg()) && ok;
}

}  // namespace pictures
