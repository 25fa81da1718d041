// The picture of each element of the main menu, painted over the ground it
// will lie on (the background or its panel's plate), so it blends in.
#pragma once

#include <QImage>
#include <string_view>

namespace pictures {

// Paints the element's picture onto `ground`, a copy of what lies beneath
// the element, already at the picture's pixel size. Returns false for a
// name it does not know.
bool paintElementPicture(std::string_view name, QImage& ground);

}  // namespace pictures
