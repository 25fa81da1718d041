// How Windows' device-independent bitmap calls read an Image where it lies
// in memory: 32 bits a pixel, rows top down.
#pragma once

#include <windows.h>

#include "host/win32/image.h"

namespace northwise {

inline BITMAPINFO bitmapInfoOf(const Image& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // negative: rows top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace northwise
