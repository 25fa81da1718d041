// Decodes the JPEG pictures straight with libjpeg-turbo: the same pixels as
// Qt's own JPEG reader, but without Qt's plugin machinery, so it may run on a
// second core while the toolkit is still starting.
#pragma once

#include <QByteArray>
#include <QImage>

namespace northwise {

// A null image for anything that is not a whole, undamaged JPEG of at most
// 8192 pixels on a side.
QImage decodeJpeg(const QByteArray& data);

}  // namespace northwise
