// The art of the window icon (a compass rose in a circle) and of the hand
// pointer (index finger raised, blue cuff), ready for icon_files.
#pragma once

#include "icon_files.h"

#include <QImage>

namespace pictures {

// Where the hand's fingertip is: the pointer's hotspot.
inline constexpr int kHandHotspotX = 12;
inline constexpr int kHandHotspotY = 1;

QImage compassIcon();            // 32 x 32, transparent outside the circle
IndexedPicture handPointer();    // 32 x 32, 16 colours

}  // namespace pictures
