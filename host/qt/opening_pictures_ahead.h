// The opening pictures' pixels, inflated from what the build compiled in
// (assets/opening_pictures.h). The program's start has a thread of its own
// inflate them all while the toolkit starts, so that the first frame finds
// them ready rather than inflating 2.3 MB on its way; where nothing started
// it (the tests, the snapshot tool), each inflates where it is first asked.
#pragma once

#include <QImage>

namespace northwise {

struct DecodedPicture;

// Starts the thread; once, before the application object exists, and
// after the program's environment is set (the thread runs beside Qt's).
void inflateOpeningPicturesAhead();

// The picture's pixels, waited for where the thread has not reached them
// yet; a null image when they do not inflate to its size.
QImage inflatedOpeningPicture(const DecodedPicture& picture);

}  // namespace northwise
