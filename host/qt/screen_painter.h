// Paints a Screen as the window shows it: the back colour, the background,
// every shown picture 1:1 onto device pixels (clipped to its panel), and the
// keyboard focus ring. Hit testing uses the same PixelLayout, so what is
// seen is exactly what takes the mouse.
#pragma once

#include "host/qt/display_density.h"
#include "screens/screen_model.h"

class QPainter;
class QPalette;
class QRect;

namespace northwise {

// focusRing: the element to ring, or null for none (never on paper).
void paintScreen(QPainter& painter, const QRect& area, const Screen& screen, const DisplayDensity& density,
                 const QPalette& palette, const Element* focusRing);

// What can be seen of the element, in the window's logical coordinates.
QRect visibleLogicalRect(const Screen& screen, const Element& element, const DisplayDensity& density);

}  // namespace northwise
