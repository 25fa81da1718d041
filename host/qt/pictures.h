// Decodes the compiled-in pictures once and hands out the same pixmaps to
// every window. A picture that is missing or does not decode is a null
// pixmap: its element draws nothing and still behaves.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "screens/screen_model.h"

namespace northwise {

const QPixmap& pixmapFor(const PictureAsset& picture);
QIcon iconFor(const PictureAsset& picture);
const QCursor& handCursor();

}  // namespace northwise
