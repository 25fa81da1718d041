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

// The movie's stage until a player draws on it.
constexpr std::uint32_t kStage = opaque(0x000000);

// Two rings, dark outside and bright inside, so the focus shows on light and
// dark pictures alike.
void paintFocusRing(Image& image, const PixelRect& around) {
    frame(image, around, 2, opaque(0x000000));
    frame(image, {around.x + 2, around.y + 2, around.width - 4, around.height - 4}, 2, opaque(0xFFC800));
}

std::uint32_t desktopColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return opaque(static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

}  // namespace

DesktopColours desktopColours() { return {desktopColour(COLOR_BTNFACE), desktopColour(COLOR_WINDOWTEXT)}; }

Image paintScreen(const Screen& screen, const DisplayDensity& density, PixelSize client, const DesktopColours& colours,
                  const Element* focusRing) {
    const ScreenDefinition& definition = screen.definition();
    Image image(client.width, client.height, backColourOf(definition.backColour, colours));
    const PixelRect whole{0, 0, client.width, client.height};
    const int scale = density.pictureScale;
    if (definition.background)
        draw(image, pictureFor(*definition.background, scale, naturalSize(*definition.background, scale)), 0, 0, whole);

    const PixelLayout pixels = density.layout();
    for (const Element& element : screen.elements()) {
        if (!screen.isShown(element)) continue;
        const PixelRect rect = pixels.rectOf(screen, element);
        if (element.kind() == ElementKind::MovieElement) {
            fill(image, rect, kStage);
            continue;
        }
        if (!element.definition().picture) continue;
        const PictureAsset& picture = *element.definition().picture;
        if (element.kind() == ElementKind::PanelElement) {
            draw(image, pictureFor(picture, scale, naturalSize(picture, scale)), rect.x, rect.y, rect);
            continue;
        }
        const PixelRect clip =
            element.container().empty() ? whole : pixels.rectOf(screen, screen.element(element.container()));
        draw(image, pictureFor(picture, scale, {rect.width, rect.height}), rect.x, rect.y, clip);
    }
    if (focusRing) paintFocusRing(image, pixels.visibleRectOf(screen, *focusRing));
    return image;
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
