// The house colours (assets/house_colours.h) as Qt's, for the picture and
// movie generators.
#pragma once

#include <QColor>

#include "assets/house_colours.h"

namespace house::qcolour {

// Turns the house palette's constants into ready-made QColor objects under the same names. They
// are inline, so the files that include this header share one object for each colour. The house::
// in the initialisers is needed: a bare groundTop there would already mean the QColor being
// defined.
inline const QColor groundTop{house::groundTop};
inline const QColor groundBottom{house::groundBottom};
inline const QColor navy{house::navy};
inline const QColor navyDeep{house::navyDeep};
inline const QColor navyLight{house::navyLight};
inline const QColor accent{house::accent};
inline const QColor accentRed{house::accentRed};
inline const QColor text{house::text};
inline const QColor greyText{house::greyText};
inline const QColor darkRed{house::darkRed};
inline const QColor link{house::link};
inline const QColor paper{house::paper};
inline const QColor plateFill{house::plateFill};
inline const QColor plateEdge{house::plateEdge};
inline const QColor mapDots{house::mapDots};
inline const QColor buttonTop{house::buttonTop};
inline const QColor buttonBottom{house::buttonBottom};
inline const QColor teal{house::teal};

}  // namespace house::qcolour
