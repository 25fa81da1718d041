// The art of the window icon (a compass rose in a circle) and of the hand
// pointer (index finger raised, blue cuff), ready for icon_files.
#pragma once

#include "icon_files.h"

#include <QImage>
#include <QPainter>

namespace pictures {

// Where the hand's fingertip is: the pointer's hotspot.
inline constexpr int kHandHotspotX = 12;
inline constexpr int kHandHotspotY = 1;

void paintCompassIcon(QPainter& painter);  // on a 32 x 32 canvas
QImage compassIcon();            // 32 x 32, transparent outside the circle
IndexedPicture handPointer();    // 32 x 32, 16 colours

}  // namespace pictures
