#include "host/qt/screen_painter.h"

#include <QPainter>
#include <QPalette>

#include "host/qt/pictures.h"

namespace northwise {
namespace {

QColor backColourOf(const BackColour& colour, const QPalette& palette) {
    switch (colour.kind) {
        case BackColour::Kind::Rgb: return QColor::fromRgb(colour.rgb);
        case BackColour::Kind::WindowText: return palette.color(QPalette::WindowText);
        case BackColour::Kind::HostDefault: break;
    }
    return palette.color(QPalette::Window);
}

void paintPicture(QPainter& painter, const PictureAsset& picture, const PixelRect& rect, bool naturalSize,
                  const DisplayDensity& density) {
    const int scale = density.pictureScale;
    const QSize size =
        naturalSize ? QSize(picture.pixelWidth, picture.pixelHeight) * scale : QSize(rect.width, rect.height);
    const QPixmap& pixmap = pixmapFor(picture, scale, size, density.devicePixelRatio);
    if (!pixmap.isNull()) painter.drawPixmap(logicalRect(density, rect).topLeft(), pixmap);
}

// Two rings, dark outside and bright inside, so the focus shows on light and
// dark pictures alike.
void paintFocusRing(QPainter& painter, const QRect& around) {
    const QRectF outer = QRectF(around).adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(outer);
    painter.setPen(QPen(QColor(255, 200, 0), 2));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
}

}  // namespace

void paintScreen(QPainter& painter, const QRect& area, const Screen& screen, const DisplayDensity& density,
                 const QPalette& palette, const Element* focusRing) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ScreenDefinition& definition = screen.definition();
    painter.fillRect(area, backColourOf(definition.backColour, palette));
    if (definition.background) paintPicture(painter, *definition.background, {0, 0, 0, 0}, true, density);

    const PixelLayout pixels = density.layout();
    for (const Element& element : screen.elements()) {
        if (!element.definition().picture || !screen.isShown(element)) continue;
        const PictureAsset& picture = *element.definition().picture;
        const PixelRect rect = pixels.rectOf(screen, element);
        if (element.kind() == ElementKind::PanelElement) {
            painter.setClipRect(logicalRect(density, rect));
            paintPicture(painter, picture, rect, true, density);
            painter.setClipping(false);
        } else if (!element.container().empty()) {
            painter.setClipRect(logicalRect(density, pixels.rectOf(screen, screen.element(element.container()))));
            paintPicture(painter, picture, rect, false, density);
            painter.setClipping(false);
        } else {
            paintPicture(painter, picture, rect, false, density);
        }
    }
    if (focusRing) paintFocusRing(painter, visibleLogicalRect(screen, *focusRing, density));
}

QRect visibleLogicalRect(const Screen& screen, const Element& element, const DisplayDensity& density) {
    return logicalRect(density, density.layout().visibleRectOf(screen, element)).toAlignedRect();
}

}  // namespace northwise
