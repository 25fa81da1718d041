// Decodes the JPEG pictures with stb_image (Debian's libstb-dev), under the
// same limits as the Linux edition's decoder: nothing over 8192 pixels on a
// side, and no picture from damaged data.
#pragma once

#include <cstdint>
#include <span>

#include "host/win32/image.h"

namespace northwise {

// A null image for anything that is not a whole, undamaged JPEG of at most
// 8192 pixels on a side.
Image decodeJpeg(std::span<const std::uint8_t> data);

}  // namespace northwise
