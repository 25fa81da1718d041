// Prints one image on the default printer, without a dialog, fitted to the
// printable area and centred. Every failure is reported as false, never
// shown.
#pragma once

class QImage;

namespace northwise {

bool printImageOnDefaultPrinter(const QImage& image);

}  // namespace northwise
