#include "host/qt/screen_painter.h"

#include <QPainter>
#include <QPalette>

#include "assets/opening_pictures.h"
#include "host/qt/opening_picture_bands.h"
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

// An opening picture drawn 1:1 comes straight from the build's bands, only
// those the paint shows.
bool drawnFromBands(QPainter& painter, const QRect& needed, const PaintPicture& step, int scale,
                    const DisplayDensity& density, QPoint at) {
    const DecodedPicture* decoded =
        scale == 1 && density.devicePixelRatio == 1.0 ? openingPictureOf(*step.picture) : nullptr;
    return decoded && decoded->width == step.size.width && decoded->height == step.size.height &&
           drawOpeningPicture(painter, *decoded, at, needed);
}

void paintPicture(QPainter& painter, const QRect& area, const PaintPicture& step, int scale,
                  const DisplayDensity& density) {
    const QRectF clip = logicalRect(density, step.clip);
    const QPointF at = logicalRect(density, {step.x, step.y, step.size.width, step.size.height}).topLeft();
    painter.setClipRect(clip);
    if (!drawnFromBands(painter, area.intersected(clip.toAlignedRect()), step, scale, density, at.toPoint())) {
        const QPixmap& pixmap =
            pixmapFor(*step.picture, scale, QSize(step.size.width, step.size.height), density.devicePixelRatio);
        if (!pixmap.isNull()) painter.drawPixmap(at, pixmap);
    }
    painter.setClipping(false);
}

// Device-pixel bands, so the ring is as wide on every display as the
// other hosts draw it.
void paintFill(QPainter& painter, const PaintFill& fill, const DisplayDensity& density) {
    painter.fillRect(logicalRect(density, fill.rect), QColor::fromRgb(fill.rgb));
}

}  // namespace

void paintScreen(QPainter& painter, const QRect& area, const PaintList& list, const DisplayDensity& density,
                 const QPalette& palette) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(area, backColourOf(list.window, palette));
    for (const std::variant<PaintFill, PaintPicture>& step : list.steps) {
        if (const auto* fill = std::get_if<PaintFill>(&step))
            paintFill(painter, *fill, density);
        else
            paintPicture(painter, area, std::get<PaintPicture>(step), list.pictureScale, density);
    }
    if (list.focusRing)
        for (const PaintFill& band : bandsOf(*list.focusRing)) paintFill(painter, band, density);
}

QRect visibleLogicalRect(const Screen& screen, const Element& element, const DisplayDensity& density) {
    return logicalRect(density, density.layout().visibleRectOf(screen, element)).toAlignedRect();
}

}  // namespace northwise
