// The house colours as Qt's and the type faces shared by every generated
// picture, so the background, the buttons and the page pictures stay one
// consistent set.
#pragma once

#include <QFont>
#include <QString>

#include "tools/house_qcolours.h"

namespace pictures {

namespace colour = house::qcolour;

// Fonts by pixel size: pictures have fixed pixel sizes, so points would
// only add a dependence on the painting device's resolution.
QFont sansFont(int pixelSize, bool bold = false, bool italic = false);
QFont condensedFont(int pixelSize, bool bold = false);
QFont serifFont(int pixelSize, bool bold = false, bool italic = false);

}  // namespace pictures
