// Decodes the compiled-in pictures once and hands out the same pixmaps to
// every window. A picture that is missing or does not decode is a null
// pixmap: its element draws nothing and still behaves.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "screens/screen_model.h"

namespace northwise {

// Starts decoding the pictures a window shows when it opens, on a second
// core while the toolkit starts up; call it first thing, before the
// QApplication exists.
void startDecodingOpeningPictures(const ScreenDefinition& definition);

// The picture with the device pixel ratio it is drawn at, so that it lands
// 1:1 on device pixels.
const QPixmap& pixmapFor(const PictureAsset& picture, double devicePixelRatio = 1.0);
QIcon iconFor(const PictureAsset& picture);
const QCursor& handCursor();

}  // namespace northwise
