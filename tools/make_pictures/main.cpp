// northwise-make-pictures OUTDIR: paints every picture the main menu names
// and writes it to OUTDIR, sizes taken from the screen definition itself,
// once at its own size and once at twice it (NAME@2x.jpg) for dense screens.
// Element pictures are painted over a copy of what lies beneath them. The
// desktop's icons go to OUTDIR/icons.
#include "background.h"
#include "element_pictures.h"
#include "hicolor_icons.h"
#include "icon_art.h"
#include "icon_files.h"

#include "screens/main_menu_screen.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <cmath>
#include <map>
#include <string_view>

namespace {

using northwise::ElementDefinition;
using northwise::ElementKind;

constexpr double kTwipsPerPixel = 15.0;

int toPixels(int twips) { return int(std::lround(twips / kTwipsPerPixel)); }

bool writeJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) {
        QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

bool writeBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

QPoint pixelPosition(const ElementDefinition& element) {
    return {toPixels(element.rect.left), toPixels(element.rect.top)};
}

// The picture of one element: the ground under it, cropped at its position
// in the container, with the element painted over it. `windowPosition` is
// where the container lies in the window.
QImage elementPicture(const ElementDefinition& element, const QImage& ground, QPoint windowPosition) {
    const int scale = int(ground.devicePixelRatio());
    const QPoint at = pixelPosition(element);
    QImage picture = ground.copy(QRect(at * scale, QSize(element.picture->pixelWidth, element.picture->pixelHeight) * scale));
    picture.setDevicePixelRatio(scale);
    if (!pictures::paintElementPicture(element.name, picture, windowPosition + at))
        return {};
    return picture;
}

// Every picture of the screen at `scale` device pixels per picture pixel;
// the names carry the scale's suffix.
bool writeScreenPictures(const northwise::ScreenDefinition& screen, int scale, const QDir& out) {
    const QString suffix = scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@%1x.jpg").arg(scale);
    const QImage background =
        pictures::paintBackground(screen.background->pixelWidth, screen.background->pixelHeight, scale);
    bool ok = writeJpeg(background, out.filePath(QStringLiteral("background") + suffix));

    // Panels first: their entries lie on the panel's plate, not the background.
    std::map<std::string_view, QImage> plates;
    std::map<std::string_view, QPoint> panelPositions;
    for (const ElementDefinition& element : screen.elements)
        if (element.kind == ElementKind::PanelElement) {
            plates[element.name] = elementPicture(element, background, QPoint());
            panelPositions[element.name] = pixelPosition(element);
        }

    for (const ElementDefinition& element : screen.elements) {
        if (!element.picture)
            continue;
        const QString name = QString::fromUtf8(element.name.data(), qsizetype(element.name.size()));
        const QImage picture = element.kind == ElementKind::PanelElement ? plates.at(element.name)
                               : element.container.empty()
                                   ? elementPicture(element, background, QPoint())
                                   : elementPicture(element, plates.at(element.container),
                                                    panelPositions.at(element.container));
        if (picture.isNull()) {
            QTextStream(stderr) << name << ": no painter for this element\n";
            ok = false;
            continue;
        }
        ok = writeJpeg(picture, out.filePath(name + suffix)) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: northwise-make-pictures OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        QTextStream(stderr) << out.path() << ": cannot create\n";
        return 1;
    }

    const northwise::ScreenDefinition& screen = northwise::mainMenuScreen();
    bool ok = true;
    for (int scale : {1, 2})
        ok = writeScreenPictures(screen, scale, out) && ok;

    ok = writeBytes(pictures::iconFile(pictures::reduceColours(pictures::compassIcon(), 256)),
                    out.filePath(QStringLiteral("northwise.ico"))) && ok;
    ok = writeBytes(pictures::cursorFile(pictures::handPointer(), pictures::kHandHotspotX,
                                         pictures::kHandHotspotY),
                    out.filePath(QStringLiteral("hand.cur"))) && ok;
    const QDir icons(out.filePath(QStringLiteral("icons")));
    ok = QDir().mkpath(icons.path()) && pictures::writeHicolorIcons(icons) && ok;
    return ok ? 0 : 1;
}
