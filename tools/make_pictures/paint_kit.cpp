// Shared drawing helpers; see paint_kit.h.
#include "paint_kit.h"

#include "palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

namespace pictures {

namespace {

// All three font families are built here, so they share hinting and antialiasing. The size has to
// be set in pixels because fitted() reads pixelSize(), which is -1 for a font sized in points.
QFont makeFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QFont sansFont(int pixelSize, bool bold, bool italic) {
    return makeFont(QStringLiteral("DejaVu Sans"), pixelSize, bold, italic);
}

QFont condensedFont(int pixelSize, bool bold) {
    return makeFont(QStringLiteral("DejaVu Sans Condensed"), pixelSize, bold, false);
}

QFont serifFont(int pixelSize, bool bold, bool italic) {
    return makeFont(QStringLiteral("DejaVu Serif"), pixelSize, bold, italic);
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

qreal textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Measures again after each one-pixel step, since width doesn't scale evenly with size. The floor
// wins over the width: from 12 with a minimum of 9 it tries 12, 11 and 10, then returns 9
// unmeasured, so the text may still be too wide. A font already at or below the minimum comes back
// unchanged.
QFont fitted(QFont font, const QString& text, qreal maxWidth, int minPixelSize) {
    while (font.pixelSize() > minPixelSize && textWidth(font, text) > maxWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QFont fittedSans(const QString& text, qreal maxWidth, int pixelSize, bool bold) {
    const QFont regular = sansFont(pixelSize, bold);
    if (textWidth(regular, text) <= maxWidth)
        return regular;
    // The condensed cut starts again at the full requested size, and shrinks only if it is too
    // wide as well, down to fitted()'s default minimum of 8.
    return fitted(condensedFont(pixelSize, bold), text, maxWidth);
}

void drawText(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
              Qt::Alignment alignment, const QString& text) {
    // Saving and restoring keeps the font and pen from leaking into the caller's later drawing.
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // TextSingleLine treats line breaks as spaces, so a label never wraps onto a second line.
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
    painter.restore();
}

void drawHaloedText(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
                    Qt::Alignment alignment, const QString& text) {
    const QColor halo(0xe6, 0xef, 0xf9, 110);
    // The halo is four translucent copies, one pixel to each side. Where two overlap they add up,
    // from about 43% cover to 68%. The real text must come last, or the copies would veil it.
    for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        drawText(painter, box.translated(offset), font, halo, alignment, text);
    drawText(painter, box, font, colour, alignment, text);
}

// In a box from 0 to 100 with width 30 and margin 5, the centre may lie from 20 to 80, so 90
// becomes 80. With width 100 the limits cross at 55 and 45, and the result is 50.
qreal nearestCentre(const QRectF& box, qreal width, qreal margin, qreal centreX) {
    const qreal lowest = box.left() + margin + width / 2;
    const qreal highest = box.right() - margin - width / 2;
    // This test must come before std::clamp, whose behaviour is undefined when the lower limit
    // exceeds the upper.
    if (lowest > highest)
        return box.center().x();
    return std::clamp(centreX, lowest, highest);
}

void drawPlate(QPainter& painter, const QRectF& box, qreal radius, bool mapLines) {
    painter.save();
    // With whole-number box edges, the half-pixel inset puts the one-pixel border on pixel
    // centres, so it stays crisp and inside the box.
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(inner, radius, radius);

    // A soft shadow one pixel down and right lifts the plate off the ground.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x30, 0x5a, 40));
    // Drawn before the opaque fill, which leaves only the offset rim visible. The rim reaches half
    // a pixel past the box on the right and one pixel below it, so the image needs room there.
    painter.drawPath(path.translated(1.0, 1.5));

    QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
    fill.setColorAt(0.0, QColor(0xf6, 0xfa, 0xfe));
    fill.setColorAt(1.0, colour::plateFill.darker(104));
    painter.setBrush(fill);
    painter.drawPath(path);

    if (mapLines) {
        // The grid lines run to the straight edges and beyond, so the clip trims them to the
        // rounded corners.
        painter.setClipPath(path);
        QPen line(QColor(0x7f, 0xa3, 0xcc, 45), 1.0);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        // Parallels and meridians, the meridians bowed like a globe's.
        for (qreal y = inner.top() + 14; y < inner.bottom(); y += 16)
            painter.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
        const QPointF centre = inner.center();
        // Thirteen meridians, 44 pixels apart, reach 264 pixels either side of the centre; on a
        // narrower plate the clip drops the outer ones.
        for (int i = -6; i <= 6; ++i) {
            const qreal x = centre.x() + i * 44.0;
            QPainterPath meridian;
            meridian.moveTo(x, inner.top() - 4);
            // A quadratic curve goes half way to its control point, so the bow at mid-height is 3
            // pixels per step: none for the middle line, 18 for the outermost.
            meridian.quadTo(x + i * 6.0, centre.y(), x, inner.bottom() + 4);
            painter.drawPath(meridian);
        }
        // The clip has to go before the border is stroked, or it would cut off the outer half of
        // that line.
        painter.setClipping(false);
    }

    painter.setPen(QPen(colour::plateEdge, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void drawButton(QPainter& painter, const QRectF& box, const QString& label, bool pressed) {
    painter.save();
    const QRectF face = box.adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    if (pressed) {
        fill.setColorAt(0.0, QColor(0x16, 0x39, 0x66));
        fill.setColorAt(1.0, QColor(0x26, 0x52, 0x8a));
    } else {
        fill.setColorAt(0.0, colour::buttonTop);
        fill.setColorAt(0.5, QColor(0x33, 0x6b, 0xaa));
        fill.setColorAt(1.0, colour::buttonBottom);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(outline);

    // Bevel: light along the top and left, dark along the bottom and right;
    // swapped when pressed.
    const QColor light = pressed ? QColor(0x08, 0x1a, 0x33) : QColor(0xb9, 0xd6, 0xf3);
    // The names fit the raised look: when pressed, `light` holds the darker colour, so the line
    // drawing below needs no second case.
    const QColor dark = pressed ? QColor(0x5a, 0x8b, 0xc4) : QColor(0x0a, 0x1f, 0x3d);
    // One pixel further in than the outline, so the bevel lines and the border lie side by side.
    const QRectF bevel = face.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(light, 1.0));
    painter.drawLine(QPointF(bevel.left(), bevel.bottom()), bevel.topLeft());
    painter.drawLine(bevel.topLeft(), QPointF(bevel.right(), bevel.top()));
    painter.setPen(QPen(dark, 1.0));
    painter.drawLine(QPointF(bevel.right(), bevel.top()), bevel.bottomRight());
    painter.drawLine(bevel.bottomRight(), QPointF(bevel.left(), bevel.bottom()));
    painter.setPen(QPen(QColor(0x06, 0x14, 0x2a), 1.0));
    painter.drawPath(outline);

    const qreal shift = pressed ? 1.0 : 0.0;
    const QRectF textBox = face.translated(shift, shift);
    // Leaves 5 pixels free on each side: a box 100 wide has a face of 98 and gives the label 88.
    // The pressed state plays no part, so both looks get the same text size.
    const QFont font = fitted(sansFont(12, true), label, face.width() - 10, 9);
    if (!pressed)
        drawText(painter, textBox.translated(0, 1), font, QColor(0x06, 0x16, 0x30, 160),
                 Qt::AlignCenter, label);
    drawText(painter, textBox, font, pressed ? QColor(0xd8, 0xe4, 0xf2) : Qt::white,
             Qt::AlignCenter, label);
    painter.restore();
}

}  // namespace pictures
