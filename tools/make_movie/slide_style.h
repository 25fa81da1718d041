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

#include "tools/house_qcolours.h"

class QPainter;

namespace slide {

// The stage has the shape of the movie element in the overview window
// without a frame (772 x 440 pixels). With a standard frame the element is
// about 780 x 489 and the stage, scaled to fit, loses about 9 pixels at its
// foot. The element starts 18 pixels above and 4 left of the window's
// client area, and the Return button covers the middle of the next 25
// pixels: everything that matters stays inside the Safe* lines, and above
// SafeTop the title band only decorates.
constexpr int Width = 772;
constexpr int Height = 440;
constexpr int SafeLeft = 8;
constexpr int SafeRight = 764;
constexpr int SafeTop = 46;
constexpr int SafeBottom = 428;
constexpr int BandHeight = 104;  // the title band across the top, its title below SafeTop
constexpr int TrackY = 410;      // the progress track the moving marker runs along
constexpr int TrackLeft = 40;
constexpr int TrackRight = 560;

// The slides' parts in the house colours, the menu's pictures' own.
inline const QColor& Ground = house::qcolour::groundTop;
inline const QColor& GroundDeep = house::qcolour::groundBottom;
inline const QColor& Navy = house::qcolour::navy;
inline const QColor& NavySoft = house::qcolour::navyLight;
inline const QColor& Accent = house::qcolour::accent;
inline const QColor& Paper = house::qcolour::paper;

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
