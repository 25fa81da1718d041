// Paints the background picture; see background.h.
#include "background.h"

#include "paint_kit.h"
#include "palette.h"
#include "world_map.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pictures {

namespace {

// Where the dark field behind the buttons starts and how far right it
// reaches; the buttons stand at x 16..126 from row 352.
constexpr qreal kFieldTop = 336;
// Sixteen pixels right of the buttons' edge at 126, the same margin that kFieldTop keeps above row
// 352.
constexpr qreal kFieldRight = 142;
// Of the strip the window shows rows 531 to 550; the picture itself goes on to its full height.
constexpr qreal kStripTop = 531;
constexpr qreal kColumnWidth = 152;

void drawGround(QPainter& painter, int width, int height) {
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0.0, colour::groundTop);
    ground.setColorAt(1.0, colour::groundBottom);
    painter.fillRect(0, 0, width, height, ground);

    // A soft light behind the page area keeps text there on the palest tone.
    QRadialGradient glow(QPointF(480, 220), 420);
    // Alpha 90 whitens the centre by about a third. Beyond the 420 radius the last, fully
    // transparent stop carries on, so filling the whole picture leaves no visible rim.
    glow.setColorAt(0.0, QColor(255, 255, 255, 90));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(0, 0, width, height, glow);
}

void drawColumnRule(QPainter& painter) {
    // The fade runs from y 16 to 324, so the rule is strongest at 16 + 0.25 x 308 = 93 and gone 12
    // pixels above the dark field.
    QLinearGradient fade(0, 16, 0, kFieldTop - 12);
    fade.setColorAt(0.0, QColor(0x93, 0xb1, 0xd4, 0));
    fade.setColorAt(0.25, QColor(0x93, 0xb1, 0xd4, 150));
    fade.setColorAt(1.0, QColor(0x93, 0xb1, 0xd4, 0));
    painter.setPen(QPen(QBrush(fade), 1.0));
    // The extra 0.5 puts the one-pixel pen over exactly one pixel column, x 152 to 153; on a whole
    // number it would straddle two.
    painter.drawLine(QPointF(kColumnWidth + 0.5, 16), QPointF(kColumnWidth + 0.5, kFieldTop - 12));
}

void drawLogo(QPainter& painter) {
    const qreal centreX = kColumnWidth / 2;
    drawCompass(painter, QPointF(centreX, 66), 50, true);

    const QString name = QStringLiteral("Northwise");
    const QFont logo = fitted(serifFont(25, true), name, kColumnWidth - 14);
    // The white copy, one pixel down and to the right, has to come first so that the navy name
    // covers it except for a light edge.
    drawText(painter, QRectF(0, 124, kColumnWidth, 32).translated(1, 1), logo,
             QColor(255, 255, 255, 200), Qt::AlignHCenter | Qt::AlignVCenter, name);
    drawText(painter, QRectF(0, 124, kColumnWidth, 32), logo, colour::navy,
             Qt::AlignHCenter | Qt::AlignVCenter, name);

    painter.setPen(QPen(colour::accent, 2.0));
    painter.drawLine(QPointF(centreX - 22, 161), QPointF(centreX + 22, 161));

    const QString slogan[] = {QStringLiteral("From a shared vision"), QStringLiteral("to a clear mission:"),
                              QStringLiteral("a guided path"), QStringLiteral("for every team.")};
    const QFont font = serifFont(12, false, true);
    qreal y = 170;
    for (const QString& line : slogan) {
        drawText(painter, QRectF(0, y, kColumnWidth, 16), font, colour::navyLight,
                 Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += 16;
    }
}

// One closed path covers both the button field and the bottom strip, so no seam shows where they
// meet. With r 12 the top right corner is rounded from (130, 336) to (142, 348), and the inner
// corner flares from (142, 519) out to (154, 531).
void drawDarkField(QPainter& painter, int width, int height) {
    const qreal r = 12;
    QPainterPath field;
    field.moveTo(0, kFieldTop);
    field.lineTo(kFieldRight - r, kFieldTop);
    field.quadTo(kFieldRight, kFieldTop, kFieldRight, kFieldTop + r);
    field.lineTo(kFieldRight, kStripTop - r);
    field.quadTo(kFieldRight, kStripTop, kFieldRight + r, kStripTop);
    field.lineTo(width, kStripTop);
    field.lineTo(width, height);
    field.lineTo(0, height);
    field.closeSubpath();

    // The gradient spans field and strip together: for a height of 560 it reaches navy at 336 +
    // 0.3 x 224 = 403, and the strip starts about 87 percent of the way down.
    QLinearGradient fill(0, kFieldTop, 0, height);
    fill.setColorAt(0.0, colour::navyLight);
    fill.setColorAt(0.3, colour::navy);
    fill.setColorAt(1.0, colour::navyDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(field);

    // A thin light edge along the top of the field and the strip.
    QPainterPath edge;
    // The half-pixel offsets keep the one-pixel pen inside the field and on whole pixels: row 336,
    // column 141 and row 531.
    edge.moveTo(0, kFieldTop + 0.5);
    edge.lineTo(kFieldRight - r, kFieldTop + 0.5);
    edge.quadTo(kFieldRight - 0.5, kFieldTop + 0.5, kFieldRight - 0.5, kFieldTop + r);
    edge.lineTo(kFieldRight - 0.5, kStripTop - r);
    edge.quadTo(kFieldRight - 0.5, kStripTop + 0.5, kFieldRight + r, kStripTop + 0.5);
    edge.lineTo(width, kStripTop + 0.5);
    // The edge is an open path, and drawPath() would fill it with the gradient brush still set
    // from the field.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x8f, 0xb4, 0xdf, 170), 1.0));
    painter.drawPath(edge);
    painter.setPen(QPen(QColor(colour::accent.red(), colour::accent.green(), colour::accent.blue(), 200), 1.0));
    // Starts at x 162, eight pixels past the end of the flare, and lies in row 532, directly below
    // the light edge.
    painter.drawLine(QPointF(kFieldRight + r + 8, kStripTop + 1.5), QPointF(width, kStripTop + 1.5));

    // The window shows rows up to 550 and columns up to 791.
    drawText(painter, QRectF(kFieldRight + 20, kStripTop + 3, 784 - kFieldRight - 20, 16),
             sansFont(10), QColor(0xc6, 0xd7, 0xec), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Northwise  \u00b7  Team Leader Resource Disc"));
}

}  // namespace

// The centre becomes the origin, so the lengths below are mostly fractions of the radius. Without
// letters the ticks, inner circle, eight small points and hub are left out too.
void drawCompass(QPainter& painter, const QPointF& centre, qreal radius, bool withLetters) {
    painter.save();
    painter.translate(centre);

    QRadialGradient face(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    face.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    face.setColorAt(1.0, QColor(0xcf, 0xdf, 0xf0));
    // At icon size the ring is drawn heavier and the rose has fewer points,
    // so it still reads as a compass at 32 pixels.
    const qreal ring = withLetters ? radius / 22 : 2.0;
    painter.setPen(QPen(colour::navy, ring));
    painter.setBrush(face);
    // A stroke is centred on its path, so the ellipse is drawn half a ring smaller. At radius 50
    // the ring is about 2.3 wide and its outer edge still lies at 50.
    painter.drawEllipse(QPointF(0, 0), radius - ring / 2, radius - ring / 2);
    painter.setBrush(Qt::NoBrush);
    if (withLetters) {
        painter.setPen(QPen(colour::plateEdge, radius / 40));
        painter.drawEllipse(QPointF(0, 0), radius * 0.86, radius * 0.86);
    }

    if (withLetters) {
        painter.setPen(QPen(colour::navy, 1.0));
        // At radius 50 the marks run from 41 to 43, and those at multiples of 45 degrees from 39
        // to 43.
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const qreal a = qDegreesToRadians(qreal(degrees));
            const qreal inner = radius * (degrees % 45 == 0 ? 0.78 : 0.82);
            // Sine for x and minus cosine for y count degrees clockwise from north, because y
            // grows downward: 90 gives the point to the right. This matches painter.rotate()
            // below.
            painter.drawLine(QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                             QPointF(std::sin(a) * radius * 0.86, -std::cos(a) * radius * 0.86));
        }
    }

    // Sixteen points: the four cardinal points longest, each point in two
    // halves, one light and one dark, as on a drawn compass rose.
    auto drawPoint = [&](qreal degrees, qreal length, qreal halfWidth, const QColor& lightHalf,
                         const QColor& darkHalf) {
        painter.save();
        painter.rotate(degrees);
        QPainterPath left, right;
        left.moveTo(0, 0);
        left.lineTo(0, -length);
        left.lineTo(-halfWidth, -halfWidth);
        left.closeSubpath();
        right.moveTo(0, 0);
        right.lineTo(0, -length);
        right.lineTo(halfWidth, -halfWidth);
        right.closeSubpath();
        painter.setPen(QPen(colour::navyDeep, qMax(0.6, radius / 60)));
        painter.setBrush(lightHalf);
        painter.drawPath(left);
        painter.setBrush(darkHalf);
        painter.drawPath(right);
        painter.restore();
    };
    // At radius 50 the cardinal points are 28 long, which leaves room for letters centred at 35;
    // without letters they can reach 41.
    const qreal cardinal = radius * (withLetters ? 0.56 : 0.82);
    // Shorter points are painted first, so the longer ones overlap them around the centre.
    for (int i = 0; withLetters && i < 8; ++i)
        drawPoint(22.5 + 45 * i, cardinal * 0.45, radius * 0.07, QColor(0xe9, 0xf1, 0xfa),
                  colour::navyLight);
    for (int i = 0; i < 4; ++i)
        drawPoint(45 + 90 * i, cardinal * (withLetters ? 0.68 : 0.55), radius * 0.11, QColor(0xe9, 0xf1, 0xfa),
                  colour::navyLight);
    // Starts at 1 because north is painted separately, last and in red.
    for (int i = 1; i < 4; ++i)
        drawPoint(90 * i, cardinal, radius * (withLetters ? 0.15 : 0.2), Qt::white, colour::navy);
    drawPoint(0, cardinal, radius * (withLetters ? 0.15 : 0.2), QColor(0xf0, 0x6a, 0x5a), colour::accentRed);

    if (withLetters) {
        painter.setPen(QPen(colour::navyDeep, 1.0));
        painter.setBrush(colour::accent);
        painter.drawEllipse(QPointF(0, 0), radius * 0.07, radius * 0.07);
    }

    if (withLetters) {
        const QFont letters = serifFont(qRound(radius * 0.22), true);
        const qreal d = radius * 0.7;
        const qreal box = radius * 0.3;
        auto letter = [&](QPointF at, const char* text) {
            drawText(painter, QRectF(at.x() - box / 2, at.y() - box / 2, box, box), letters,
                     colour::navy, Qt::AlignCenter, QString::fromLatin1(text));
        };
        // The letters stand just beyond the tips of the cardinal points.
        letter(QPointF(0, -d), "N");
        letter(QPointF(d, 0), "E");
        letter(QPointF(0, d), "S");
        letter(QPointF(-d, 0), "W");
    }
    painter.restore();
}

QImage paintBackground(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before the painter opens, drawing uses picture pixels and Qt scales them
    // up to image pixels.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    prepare(painter);
    drawGround(painter, width, height);
    painter.save();
    // The map's rectangle begins at x 148, but the clip lets dots show from 158 on, clear of the
    // column rule at 152.
    painter.setClipRect(QRectF(kColumnWidth + 6, 0, width, height));
    drawDottedWorldMap(painter, QRectF(kColumnWidth - 4, 96, width - kColumnWidth + 4, 330), 6,
                       QColor(colour::mapDots.red(), colour::mapDots.green(), colour::mapDots.blue(), 38));
    // Restoring drops the clip, which would otherwise cut off the rule, the logo and the field to
    // the left of x 158.
    painter.restore();
    drawColumnRule(painter);
    drawLogo(painter);
    drawDarkField(painter, width, height);
    // The painter outlives the return expression, so it is ended here to release the image before
    // it is handed over.
    painter.end();
    return image;
}

}  // namespace pictures
