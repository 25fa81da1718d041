// The colours and type faces shared by every generated picture, so the
// background, the buttons and the page pictures stay one consistent set.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace pictures {

namespace colour {
inline const QColor groundTop{0xe3, 0xee, 0xf8};
inline const QColor groundBottom{0xc9, 0xdc, 0xef};
inline const QColor navy{0x12, 0x30, 0x5a};
inline const QColor navyDeep{0x0b, 0x22, 0x44};
inline const QColor navyLight{0x1d, 0x44, 0x7a};
inline const QColor accent{0xe8, 0xa8, 0x2c};      // amber: rules, bullets, the compass needle
inline const QColor accentRed{0xc0, 0x39, 0x2b};   // the compass's north point
inline const QColor text{0x1a, 0x2b, 0x44};
inline const QColor greyText{0x8c, 0x97, 0xa6};
inline const QColor darkRed{0x8e, 0x16, 0x16};
inline const QColor link{0x1a, 0x4f, 0xb0};
inline const QColor plateFill{0xee, 0xf4, 0xfb};
inline const QColor plateEdge{0x93, 0xb1, 0xd4};
inline const QColor mapDots{0x5f, 0x86, 0xb5};
inline const QColor buttonTop{0x4d, 0x8a, 0xc9};
inline const QColor buttonBottom{0x1f, 0x4e, 0x88};
inline const QColor teal{0x1f, 0x8a, 0x86};
}  // namespace colour

// Fonts by pixel size: pictures have fixed pixel sizes, so points would
// only add a dependence on the painting device's resolution.
QFont sansFont(int pixelSize, bool bold = false, bool italic = false);
QFont condensedFont(int pixelSize, bool bold = false);
QFont serifFont(int pixelSize, bool bold = false, bool italic = false);

}  // namespace pictures
