// Carries out a window's paint list (host/paint_list.h) into an image of its
// client area, the definition's back colour resolved against the desktop's
// colours; and puts such an image on the window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "host/paint_list.h"
#include "host/win32/image.h"

namespace northwise {

// The desktop's colours a definition may name.
struct DesktopColours {
    std::uint32_t window;
    std::uint32_t windowText;
};

// The desktop's colours as Windows has them now.
DesktopColours desktopColours();

Image paintScreen(const PaintList& list, PixelSize client, const DesktopColours& colours);

// The screen's image as it goes on paper: without the focus ring, which
// only guides the keyboard.
Image printImage(const Screen& screen, const PixelLayout& layout, PixelSize client);

// Answers WM_PAINT with the image of the whole client area.
void paintWindow(HWND window, const Image& image);

}  // namespace northwise
