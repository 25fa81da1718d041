// The menu's icons for the desktop's hicolor theme: the window icon's compass
// drawn at every size the desktop asks for, and as SVG for the sizes between.
#pragma once

#include <QDir>

namespace pictures {

// Writes icon-N.png for N = 16, 24, 32, 48, 64, 128 and 256, and icon.svg,
// into folder.
bool writeHicolorIcons(const QDir& folder);

}  // namespace pictures
