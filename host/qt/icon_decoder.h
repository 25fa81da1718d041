// Decodes the window icon (ICO) and the hand pointer (CUR): one uncompressed
// palette image with its transparency mask. Read directly rather than
// through Qt's plugin, whose first use costs the menu's start-up more than
// the whole decode.
#pragma once

#include <QByteArray>
#include <QImage>

namespace northwise {

// The first image of an ICO or CUR file; a null image for anything else.
QImage decodeIconImage(const QByteArray& data);

}  // namespace northwise
