// The look shared by every slide of the overview movie: the light-blue
// ground, navy lettering and bands, the compass motif, fonts, and the JPEG
// encoding the movie stores. What each slide says lives in overview_slides.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;

namespace slide {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int BandHeight = 96;  // the title band across the top
constexpr int TrackY = 566;     // the progress track the moving marker runs along
constexpr int TrackLeft = 70;
constexpr int TrackRight = 730;

inline const QColor Ground{0xe3, 0xef, 0xf9};
inline const QColor GroundDeep{0xbf, 0xd8, 0xee};
inline const QColor Navy{0x1a, 0x2d, 0x5a};
inline const QColor NavySoft{0x3d, 0x5a, 0x8f};
inline const QColor Accent{0xe0, 0x9b, 0x1f};
inline const QColor Paper{0xfb, 0xfd, 0xff};

// Registers the DejaVu faces from the system so lettering does not depend on fontconfig's choice.
void loadFonts();
QFont font(int pixelSize, bool bold = false);

// A slide-sized image with the ground, the faint compass watermark and the track painted.
QImage blankSlide();
// The navy band carrying a slide's title, to be moved in over the slide.
QImage titleBand(const QString& title);

void paintCompassRose(QPainter& painter, QPointF centre, double radius, const QColor& ink, bool labelNorth = true);
// A rounded white card with a navy edge, the common frame of boxes on the slides.
void paintCard(QPainter& painter, const QRectF& box, const QColor& edge = Navy);

// Baseline (not progressive) JPEG, as the movie's bitmap tags hold.
QByteArray toJpeg(const QImage& image, int quality = 88);

}  // namespace slide
