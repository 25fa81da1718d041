// Carries out a window's paint list (host/paint_list.h) with QPainter:
// device-pixel rectangles become the window's logical ones, so every
// picture lands 1:1 on device pixels, and the definition's back colour is
// resolved against the desktop's palette. An opening picture drawn at its
// own size comes straight from the build's bands (opening_picture_bands.h).
#pragma once

#include "host/paint_list.h"
#include "host/qt/display_density.h"

class QPainter;
class QPalette;
class QRect;

namespace northwise {

// Paints `area` of the window, in its logical coordinates.
void paintScreen(QPainter& painter, const QRect& area, const PaintList& list, const DisplayDensity& density,
                 const QPalette& palette);

// What can be seen of the element, in the window's logical coordinates.
QRect visibleLogicalRect(const Screen& screen, const Element& element, const DisplayDensity& density);

}  // namespace northwise
