// Small entry icons; see entry_icons.h. Every icon is drawn in a 20 x 20
// design grid and scaled to its square.
#include "entry_icons.h"

#include "palette.h"

#include <QImage>
#include <QPainterPath>
#include <cmath>

namespace pictures {

namespace {

// globe() repeats these three numbers with a lower alpha for its grid, so change both together.
const QColor kOutline{0x1b, 0x3a, 0x66};
const QColor kPaper{0xfd, 0xfd, 0xfb};
const QColor kBlue{0x4d, 0x8a, 0xc9};

QPen outlinePen() { return QPen(kOutline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void letter(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(2, 5, 16, 11));
    // The flap is an open line from the two top corners to the middle, so the paper brush does not
    // fill it.
    p.drawPolyline(QPolygonF({{2, 5}, {10, 11.5}, {18, 5}}));
    p.setBrush(colour::accentRed);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13.5, 6.5, 3, 3));
}

void film(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(0x2a, 0x33, 0x40));
    p.drawRect(QRectF(2, 4, 16, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Five pairs of holes, 3 units apart; the last ends at 16.9, inside the strip's right edge at
    // 18.
    for (int i = 0; i < 5; ++i) {
        p.drawRect(QRectF(3.3 + i * 3.0, 5, 1.6, 1.6));
        p.drawRect(QRectF(3.3 + i * 3.0, 13.4, 1.6, 1.6));
    }
    p.setBrush(kBlue.lighter(130));
    p.drawRect(QRectF(4, 7.5, 5.5, 5));
    p.drawRect(QRectF(10.5, 7.5, 5.5, 5));
}

void folder(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(0xe3, 0xb0, 0x4b));
    QPainterPath back;
    back.moveTo(2, 5);
    back.lineTo(7.5, 5);
    back.lineTo(9, 7);
    back.lineTo(18, 7);
    back.lineTo(18, 16);
    back.lineTo(2, 16);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xf6, 0xcf, 0x6f));
    // The front is painted over the back and leans out to 19.5, past the back's edge at 18, which
    // makes the folder look open.
    p.drawPolygon(QPolygonF({{2, 16}, {4.5, 9.5}, {19.5, 9.5}, {18, 16}}));
}

void pencil(QPainter& p) {
    p.save();
    p.translate(10, 10);
    // The pencil is laid out along the x axis with its tip at -10. Turning it 45 degrees
    // anticlockwise about the grid's middle brings the tip to the lower left, near (2.9, 17.1).
    p.rotate(-45);
    p.setPen(outlinePen());
    p.setBrush(QColor(0xf2, 0xc1, 0x3b));
    p.drawRect(QRectF(-6, -2.2, 11, 4.4));
    p.setBrush(QColor(0xe8, 0x9a, 0x9a));
    p.drawRect(QRectF(5, -2.2, 2.5, 4.4));
    p.setBrush(QColor(0xf3, 0xdc, 0xb5));
    p.drawPolygon(QPolygonF({{-6, -2.2}, {-10, 0}, {-6, 2.2}}));
    p.setBrush(kOutline);
    p.setPen(Qt::NoPen);
    // The dark tip follows the slope of the wood: 1.4 units back from the point, the cone is about
    // 0.8 to either side.
    p.drawPolygon(QPolygonF({{-8.6, -0.8}, {-10, 0}, {-8.6, 0.8}}));
    p.restore();
}

void clipboard(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(0xb9, 0x86, 0x50));
    p.drawRoundedRect(QRectF(3.5, 3, 13, 16), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 5.5, 9, 11.5));
    p.setBrush(QColor(0x9a, 0xa4, 0xb0));
    p.drawRoundedRect(QRectF(7, 1.5, 6, 3), 1, 1);
    p.setPen(QPen(kBlue, 1.0));
    // Each row is a tick of two strokes and a line beside it. The rows lie at 8.5, 11.3 and 14.1,
    // so the last tick ends at 15.1, still on the paper.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 8.5 + i * 2.8;
        p.drawLine(QPointF(7, y), QPointF(8, y + 1));
        p.drawLine(QPointF(8, y + 1), QPointF(9.5, y - 1));
        p.drawLine(QPointF(10.5, y), QPointF(13.5, y));
    }
}

void program(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(2, 3.5, 16, 13), 1.5, 1.5);
    p.setBrush(kBlue);
    p.drawRect(QRectF(2, 3.5, 16, 3.2));
    // The pen is off from here on, so the small blocks inside the window have no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14.5, 4.4, 1.8, 1.4));
    p.setBrush(QColor(0xc9, 0xdc, 0xef));
    p.drawRect(QRectF(4, 8.5, 5, 6));
    p.setBrush(colour::accent);
    p.drawRect(QRectF(10.5, 8.5, 5.5, 1.6));
    p.setBrush(QColor(0x9a, 0xa4, 0xb0));
    p.drawRect(QRectF(10.5, 11, 5.5, 1.3));
    p.drawRect(QRectF(10.5, 13.2, 4, 1.3));
}

void globe(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(0x6f, 0xb1, 0xe3));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4f, 0xa0, 0x55));
    p.drawPolygon(QPolygonF({{5, 6}, {9, 4.5}, {10.5, 7}, {8.5, 10}, {9.5, 13}, {7, 15}, {5.5, 11}, {3.5, 9}}));
    p.drawPolygon(QPolygonF({{12, 4}, {16, 6.5}, {17, 10}, {14.5, 12}, {12.5, 9.5}, {13, 7}}));
    p.setPen(QPen(QColor(0x1b, 0x3a, 0x66, 140), 0.7));
    // Without this the meridian and the closing circle would be filled and hide the land.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 3.5, 8);
    p.drawLine(QPointF(2, 10), QPointF(18, 10));
    p.setPen(outlinePen());
    // The rim is drawn a second time because the half-transparent grid lines run right up to it.
    p.drawEllipse(QPointF(10, 10), 8, 8);
}

void documents(QPainter& p) {
    p.setPen(outlinePen());
    for (int i = 0; i < 2; ++i) {
        // The rear page comes first, up and to the right, and the front page then covers most of
        // it.
        const qreal dx = i == 0 ? 6 : 2, dy = i == 0 ? 1.5 : 4.5;
        QPainterPath page;
        page.moveTo(dx, dy);
        page.lineTo(dx + 8.5, dy);
        page.lineTo(dx + 11.5, dy + 3);
        page.lineTo(dx + 11.5, dy + 14);
        page.lineTo(dx, dy + 14);
        page.closeSubpath();
        p.setBrush(i == 0 ? QColor(0xe4, 0xec, 0xf5) : kPaper);
        p.drawPath(page);
    }
    p.setPen(QPen(kBlue, 1.0));
    // The last of the four lines stops at 9.5 instead of 11.5, like the end of a paragraph.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(4.5, 9 + i * 2.3), QPointF(i == 3 ? 9.5 : 11.5, 9 + i * 2.3));
}

void hammer(QPainter& p) {
    p.save();
    p.translate(10, 10);
    // The hammer is drawn upright about the origin, with the handle's top meeting the head at y
    // -3, then tilted 40 degrees clockwise.
    p.rotate(40);
    p.setPen(outlinePen());
    p.setBrush(QColor(0xb9, 0x86, 0x50));
    p.drawRoundedRect(QRectF(-1.4, -3, 2.8, 12.5), 1, 1);
    p.setBrush(QColor(0x8a, 0x96, 0xa6));
    QPainterPath head;
    head.moveTo(-7, -7);
    head.lineTo(4, -7);
    head.lineTo(6.5, -5.5);
    head.lineTo(4, -3);
    head.lineTo(-7, -3);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

void play(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour::darkRed);
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    p.setBrush(Qt::white);
    // The corners average to (10, 10), so the triangle looks centred in the disc although it
    // reaches further right than left.
    p.drawPolygon(QPolygonF({{7.5, 5.5}, {15, 10}, {7.5, 14.5}}));
}

}  // namespace

// Moving comes before scaling, so the corner is in the caller's units and the grid in twentieths
// of the square: at (100, 50) with a side of 22, grid point (10, 10) lands at (111, 61). The
// restore also undoes the pens and brushes the icons set.
void drawEntryIcon(QPainter& painter, EntryIcon icon, const QRectF& square) {
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / 20.0, square.height() / 20.0);
    // There is no default, so a value without a case draws nothing; a new icon needs its function
    // and a case here.
    switch (icon) {
    case EntryIcon::Letter: letter(painter); break;
    case EntryIcon::Film: film(painter); break;
    case EntryIcon::Folder: folder(painter); break;
    case EntryIcon::Pencil: pencil(painter); break;
    case EntryIcon::Clipboard: clipboard(painter); break;
    case EntryIcon::Program: program(painter); break;
    case EntryIcon::Globe: globe(painter); break;
    case EntryIcon::Documents: documents(painter); break;
    case EntryIcon::Hammer: hammer(painter); break;
    case EntryIcon::Play: play(painter); break;
    }
    painter.restore();
}

void drawGreyedEntryIcon(QPainter& painter, EntryIcon icon, const QRectF& square) {
    // Painted alone on a clear layer the size of the picture, with the same
    // transform, then washed and laid over it pixel for pixel.
    const QPaintDevice& device = *painter.device();
    // An image's width and height count its real pixels, so at a ratio of 2 the layer is as fine
    // as the picture it will cover.
    QImage layer(device.width(), device.height(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(device.devicePixelRatio());
    // A new QImage starts with undefined pixels, so it must be cleared before painting.
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the layer is converted and read.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setWorldTransform(painter.worldTransform());
        drawEntryIcon(layerPainter, icon, square);
    }
    // Premultiplied colours are darkened by their alpha: half-transparent white is stored as about
    // 128. Converting first gives back 255, so soft edges are greyed by their true lightness.
    layer = layer.convertToFormat(QImage::Format_ARGB32);
    const QColor dark(0x86, 0x91, 0xa1), light(0xd4, 0xdb, 0xe4);
    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb pixel = row[x];
            const qreal lightness = qGray(pixel) / 255.0;
            // Black becomes the dark grey, white the light one, and the rest falls between: for
            // red, a lightness of 0.5 gives 134 + 78 x 0.5 = 173.
            auto mix = [&](int from, int to) { return int(std::lround(from + (to - from) * lightness)); };
            // Keeping the alpha preserves the icon's shape and soft edges, and the clear pixels
            // around it stay invisible.
            row[x] = qRgba(mix(dark.red(), light.red()), mix(dark.green(), light.green()),
                           mix(dark.blue(), light.blue()), qAlpha(pixel));
        }
    }
    painter.save();
    // The layer already contains the painter's transform, so leaving it on would shift the icon a
    // second time.
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

}  // namespace pictures
