// Prints an image of a window on the default printer through GDI, with no
// dialog: as large as the page allows, centred, its proportions kept.
#pragma once

#include "host/win32/image.h"

namespace northwise {

// False on any failure: no default printer, no device, a refused job.
bool printImageOnDefaultPrinter(const Image& image);

}  // namespace northwise
