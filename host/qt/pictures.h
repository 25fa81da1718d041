// Decodes the compiled-in pictures once and hands out the same pixmaps to
// every window. Each picture comes in two sets: at its own size and at twice
// it (NAME@2x), for screens where a picture pixel covers two device pixels
// or more. A picture that is missing or does not decode is a null pixmap:
// its element draws nothing and still behaves.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "screens/screen_model.h"

namespace northwise {

// The picture as it is drawn `deviceSize` device pixels large, from the set
// for `pictureScale` (the double set from 2 on, the single one where the
// double is missing), resampled only where its own size differs. It carries
// the device pixel ratio it is drawn at, so it lands 1:1 on device pixels.
const QPixmap& pixmapFor(const PictureAsset& picture, int pictureScale, QSize deviceSize, double devicePixelRatio);
QIcon iconFor(const PictureAsset& picture);
// The hand pointer grown with the pictures: each of its pixels is
// `pictureScale` device pixels each way.
const QCursor& handCursor(int pictureScale);

}  // namespace northwise
