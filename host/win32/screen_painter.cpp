#include "host/win32/screen_painter.h"

#include "host/win32/bitmap_info.h"
#include "host/win32/pictures.h"

namespace northwise {
namespace {

std::uint32_t backColourOf(const BackColour& colour, const DesktopColours& desktop) {
    switch (colour.kind) {
        case BackColour::Kind::Rgb: return opaque(colour.rgb);
        case BackColour::Kind::WindowText: return desktop.windowText;
        case BackColour::Kind::HostDefault: break;
    }
    return desktop.window;
}

std::uint32_t desktopColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return opaque(static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

}  // namespace

DesktopColours desktopColours() { return {desktopColour(COLOR_BTNFACE), desktopColour(COLOR_WINDOWTEXT)}; }

Image paintScreen(const PaintList& list, PixelSize client, const DesktopColours& colours) {
    Image image(client.width, client.height, backColourOf(list.window, colours));
    for (const std::variant<PaintFill, PaintPicture>& step : list.steps) {
        if (const auto* paintFill = std::get_if<PaintFill>(&step)) {
            fill(image, paintFill->rect, opaque(paintFill->rgb));
            continue;
        }
        const PaintPicture& picture = std::get<PaintPicture>(step);
        draw(image, pictureFor(*picture.picture, list.pictureScale, picture.size), picture.x, picture.y, picture.clip);
    }
    if (list.focusRing)
        for (const PaintFill& band : bandsOf(*list.focusRing)) fill(image, band.rect, opaque(band.rgb));
    return image;
}

Image printImage(const Screen& screen, const PixelLayout& layout, PixelSize client) {
    return paintScreen(paintListOf(screen, layout, client, nullptr), client, desktopColours());
}

void paintWindow(HWND window, const Image& image) {
    PAINTSTRUCT paint{};
    HDC device = BeginPaint(window, &paint);
    const BITMAPINFO info = bitmapInfoOf(image);
    SetDIBitsToDevice(device, 0, 0, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height), 0, 0, 0,
                      static_cast<UINT>(image.height), image.pixels.data(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
}

}  // namespace northwise
