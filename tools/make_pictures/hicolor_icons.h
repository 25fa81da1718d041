// The menu's icons for the desktop's hicolor theme: the window icon's compass
// drawn at every size the desktop asks for, and as SVG for the sizes between;
// and from the same drawings the Windows program's own icon.
#pragma once

#include <QDir>

namespace pictures {

// Writes icon-N.png for N = 16, 24, 32, 48, 64, 128 and 256, icon.svg, and
// program.ico (the sizes Explorer asks for: 16, 24, 32, 48, 64 and 256) into
// folder.
bool writeHicolorIcons(const QDir& folder);

}  // namespace pictures
