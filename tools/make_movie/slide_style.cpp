// The shared look of the overview slides; see slide_style.h.

#include "slide_style.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace slide {

// Paints the common parts of the slides with QPainter and turns finished images into JPEG bytes.
// blankSlide and titleBand each create their own image and draw on it, both with help from
// paintCompassRose; that function and paintCard draw on the caller's painter and put its state
// back before they return. Lettering gets its face from font(), which asks for DejaVu Sans by
// name, so loadFonts belongs before any drawing and after Qt's GUI application object exists. A
// face whose file is absent is skipped without an error, leaving the match to Qt.
void loadFonts()
{
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(face);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

// Sizes are in pixels, not points, so lettering keeps its place in the fixed layout whatever the
// screen's resolution.
QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void paintCompassRose(QPainter& p, QPointF c, double r, const QColor& ink, bool labelNorth)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The line width follows the radius but never drops below one pixel: radius 180 gives 4.5,
    // radius 24 would give 0.6 and gets 1.
    p.setPen(QPen(ink, std::max(1.0, r / 40.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.82, r * 0.82);
    // Sixteen ticks on the ring, the four cardinal ones longer.
    for (int i = 0; i < 16; ++i) {
        // Angles run clockwise from north. As y grows downwards, x takes plus sine and y minus
        // cosine: i = 0 points straight up, i = 4 to the right.
        const double a = i * std::numbers::pi / 8.0;
        const double inner = (i % 4 == 0) ? r * 0.70 : r * 0.82;
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)));
    }
    // Eight points: long cardinal ones, short diagonal ones, each half dark and half light.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4.0;
        // Even steps are the cardinal directions. Their 0.78 stops just short of the inner ring at
        // 0.82.
        const double len = (i % 2 == 0) ? r * 0.78 : r * 0.45;
        const double half = r * 0.11;
        const QPointF tip(c.x() + len * std::sin(a), c.y() - len * std::cos(a));
        // left and right lie a quarter turn either side of the point's axis, so the triangles
        // c-left-tip and c-right-tip share the spine from centre to tip.
        const QPointF left(c.x() + half * std::sin(a - std::numbers::pi / 2),
                           c.y() - half * std::cos(a - std::numbers::pi / 2));
        const QPointF right(c.x() + half * std::sin(a + std::numbers::pi / 2),
                            c.y() - half * std::cos(a + std::numbers::pi / 2));
        QColor dark = (i == 0) ? Accent : ink;
        QColor light = dark.lighter(170);
        p.setPen(Qt::NoPen);
        p.setBrush(dark);
        p.drawPolygon(QPolygonF{c, left, tip});
        p.setBrush(light);
        p.drawPolygon(QPolygonF{c, right, tip});
    }
    // The points were filled without a pen, so the outline pen is set again. The hub comes after
    // them to cover the place where they meet.
    p.setPen(QPen(ink, std::max(1.0, r / 40.0)));
    p.setBrush(Paper);
    p.drawEllipse(c, r * 0.06, r * 0.06);
    if (!labelNorth) {
        // This early way out needs its own restore to match the save at the top.
        p.restore();
        return;
    }
    // The size is cut to whole pixels, and Qt wants it above zero, so a labelled rose needs a
    // radius of at least 5.
    p.setFont(font(static_cast<int>(r * 0.2), true));
    p.setPen(ink);
    // The letter's box reaches from 1.02 to 1.32 radii above the centre, so a labelled rose needs
    // that much room over its ring.
    p.drawText(QRectF(c.x() - r * 0.3, c.y() - r * 1.32, r * 0.6, r * 0.3), Qt::AlignCenter, QStringLiteral("N"));
    p.restore();
}

QImage blankSlide()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, Height);
    ground.setColorAt(0.0, Ground);
    ground.setColorAt(1.0, GroundDeep);
    p.fillRect(image.rect(), ground);

    // A large faint rose bleeding off the lower right corner.
    p.setOpacity(0.12);
    // Centred at (692, 340) with radius 180, the rose would reach x = 872 and y = 520, so the
    // image's edges cut it off.
    paintCompassRose(p, QPointF(Width - 80, Height - 100), 180, Navy, false);
    p.setOpacity(1.0);

    // The band's place stays plain ground; the band itself moves in on top.
    p.setPen(QPen(NavySoft, 2));
    p.drawLine(TrackLeft, TrackY, TrackRight, TrackY);
    for (int i = 0; i <= 5; ++i) {
        // Multiplying before dividing keeps the integer steps exact: ticks fall at 40, 144, 248,
        // 352, 456 and 560.
        const int x = TrackLeft + (TrackRight - TrackLeft) * i / 5;
        p.drawLine(x, TrackY - 6, x, TrackY + 6);
    }
    p.setFont(font(12));
    p.setPen(NavySoft);
    p.drawText(QRect(TrackRight + 16, TrackY - 10, SafeRight - TrackRight - 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Northwise  \u2022  overview"));
    return image;
}

QImage titleBand(const QString& title)
{
    QImage image(Width, BandHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, BandHeight);
    band.setColorAt(0.0, NavySoft);
    band.setColorAt(1.0, Navy);
    p.fillRect(image.rect(), band);
    p.fillRect(QRect(0, BandHeight - 5, Width, 5), Accent);
    // The rectangle runs from SafeTop down to the accent strip, 104 - 5 - 46 = 53 pixels high,
    // which leaves room for the rose's 48. The title starts 80 pixels in, clear of the rose, which
    // ends at 60.
    const QRect lettering(SafeLeft, SafeTop, SafeRight - SafeLeft, BandHeight - 5 - SafeTop);
    paintCompassRose(p, QPointF(lettering.left() + 36, lettering.center().y()), 24, Paper, false);
    p.setPen(Paper);
    p.setFont(font(30, true));
    p.drawText(lettering.adjusted(80, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
    return image;
}

void paintCard(QPainter& p, const QRectF& box, const QColor& edge)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The faint shadow is painted first so that the card covers all but its right and lower rim.
    // With the 2-pixel edge centred on the outline, a card needs a little room beyond box on every
    // side.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(box.translated(3, 4), 10, 10);
    p.setPen(QPen(edge, 2));
    p.setBrush(Paper);
    p.drawRoundedRect(box, 10, 10);
    p.restore();
}

QByteArray toJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from. A failed write
    // throws, so a caller never gets a partial picture back.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error("JPEG encoding failed: " + writer.errorString().toStdString());
    return bytes;
}

}  // namespace slide
