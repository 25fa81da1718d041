// The pictures compiled into the program as resources: each JPEG as RCDATA
// (NAME.jpg as NAME, the double set's NAME@2x.jpg as NAME_2x), the icon and
// the hand pointer under their base names (ICON, CURSOR). Decoded once and
// handed out at the size they are drawn. A picture that is missing or does
// not decode is a null image: its element draws nothing and still behaves.
#pragma once

#include <windows.h>

#include "host/win32/image.h"
#include "screens/screen_model.h"

namespace northwise {

// The picture `deviceSize` device pixels large, from the set for
// `pictureScale` (the double set from 2 on, the single one where the double
// is missing), resampled only where its own size differs.
const Image& pictureFor(const PictureAsset& picture, int pictureScale, PixelSize deviceSize);
HICON iconFor(const PictureAsset& picture, int sidePixels);
// The hand pointer grown with the pictures: each of its pixels is
// `pictureScale` device pixels each way.
HCURSOR handCursor(int pictureScale);

}  // namespace northwise
