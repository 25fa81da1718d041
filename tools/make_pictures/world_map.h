// A coarse outline of the continents and its drawing as a field of dots,
// faint enough to sit behind text. Outlines are deliberately rough.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace pictures {

// Draws the continents between latitudes 80 N and 58 S, longitudes -170 to
// 190, stretched over `area`, as dots every `spacing` pixels.
void drawDottedWorldMap(QPainter& painter, const QRectF& area, qreal spacing, const QColor& dot);

}  // namespace pictures
