// What a window draws; see paint_list.h.
#include "host/paint_list.h"

namespace northwise {
namespace {

// The movie's stage until a player draws on it.
constexpr std::uint32_t kStage = 0x000000;
// Each ring's width in picture pixels.
constexpr int kRingWidth = 2;

void addSides(PaintFill* sides, const PixelRect& r, int width, std::uint32_t rgb) {
    sides[0] = {{r.x, r.y, r.width, width}, rgb};
    sides[1] = {{r.x, r.y + r.height - width, r.width, width}, rgb};
    sides[2] = {{r.x, r.y, width, r.height}, rgb};
    sides[3] = {{r.x + r.width - width, r.y, width, r.height}, rgb};
}

}  // namespace

std::array<PaintFill, 8> bandsOf(const FocusRing& ring) {
    const PixelRect& outer = ring.around;
    const int w = ring.width;
    std::array<PaintFill, 8> bands{};
    addSides(&bands[0], outer, w, ring.outer);
    addSides(&bands[4], {outer.x + w, outer.y + w, outer.width - 2 * w, outer.height - 2 * w}, w, ring.inner);
    return bands;
}

PixelSize naturalSize(const PictureAsset& picture, int pictureScale) {
    return {picture.pixelWidth * pictureScale, picture.pixelHeight * pictureScale};
}

PaintList paintListOf(const Screen& screen, const PixelLayout& layout, PixelSize client, const Element* focusRing) {
    const ScreenDefinition& definition = screen.definition();
    const int scale = layout.pictureScale();
    const PixelRect whole{0, 0, client.width, client.height};
    PaintList list{definition.backColour, scale, {}, std::nullopt};
    if (definition.background)
        list.steps.push_back(PaintPicture{&*definition.background, 0, 0, naturalSize(*definition.background, scale), whole});
    for (const Element& element : screen.elements()) {
        if (!screen.isShown(element)) continue;
        const PixelRect rect = layout.rectOf(screen, element);
        if (element.kind() == ElementKind::MovieElement) {
            list.steps.push_back(PaintFill{rect, kStage});
            continue;
        }
        if (!element.definition().picture) continue;
        const PictureAsset* picture = &*element.definition().picture;
        if (element.kind() == ElementKind::PanelElement) {
            list.steps.push_back(PaintPicture{picture, rect.x, rect.y, naturalSize(*picture, scale), rect});
            continue;
        }
        const PixelRect clip =
            element.container().empty() ? whole : layout.rectOf(screen, screen.element(element.container()));
        list.steps.push_back(PaintPicture{picture, rect.x, rect.y, {rect.width, rect.height}, clip});
    }
    if (focusRing) list.focusRing = FocusRing{layout.visibleRectOf(screen, *focusRing), kRingWidth * scale};
    return list;
}

}  // namespace northwise
