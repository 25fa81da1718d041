// The main window's 800 x 560 background: light-blue ground, compass, logo
// and slogan at the top left, a faint world map, the dark field behind the
// button column and the dark strip along the bottom.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace pictures {

// `width` x `height` picture pixels, each `scale` x `scale` image pixels.
QImage paintBackground(int width, int height, int scale);

// The compass rose in a ring, centred on `centre`; also the window icon's art.
void drawCompass(QPainter& painter, const QPointF& centre, qreal radius, bool withLetters);

}  // namespace pictures
