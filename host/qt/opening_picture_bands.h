// The opening pictures drawn from what the build compiled in
// (assets/opening_pictures.h): band by band, each inflated into one small
// buffer and drawn, so the first frame makes no full-size copy of any of
// them (2.3 MB of fresh memory cost more than inflating) and a later paint
// inflates only the bands it shows.
#pragma once

#include <QImage>

class QPainter;
class QRect;

namespace northwise {

struct DecodedPicture;
struct PictureAsset;

// The build's decoding of the picture, or null where it has none.
const DecodedPicture* openingPictureOf(const PictureAsset& picture);

// Draws the picture 1:1 with its top left at `at`, only the bands that meet
// `needed`; false where a band does not inflate to its size, its place then
// left to be drawn over.
bool drawOpeningPicture(QPainter& painter, const DecodedPicture& picture, QPoint at, const QRect& needed);

// The whole picture, for where it is drawn at another size; a null image
// when it does not inflate to its size.
QImage inflatedOpeningPicture(const DecodedPicture& picture);

}  // namespace northwise
