// The picture of each element of the main menu, painted over the ground it
// will lie on (the background or its panel's plate), so it blends in.
#pragma once

#include <QImage>
#include <QPointF>
#include <string_view>

namespace pictures {

// Paints the element's picture onto `ground`, a copy of what lies beneath
// the element, already at the picture's size (its device pixel ratio gives
// the scale). `windowPosition` is where the picture lies in the window, in
// picture pixels, so that pictures can line up with one another. Returns
// false for a name it does not know.
bool paintElementPicture(std::string_view name, QImage& ground, QPointF windowPosition);

}  // namespace pictures
