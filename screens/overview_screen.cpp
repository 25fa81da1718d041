#include "screens/overview_screen.h"

#include <array>

#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

constexpr std::array kElements{
    ElementDefinition{
        .name = "cmdReturn",
        .kind = ElementKind::ButtonElement,
        .rect = {4793, 0, 2295, 375},
        .visibleAtStart = true,
        .caption = "Return To Main Page",
        .focusOrder = 1,
    },
    ElementDefinition{
        .name = "flaOverview",
        .kind = ElementKind::MovieElement,
        .rect = {-60, -270, 12000, 10455},
        .visibleAtStart = true,
        .focusOrder = 0,
    },
};

constexpr ScreenDefinition kOverview{
    .name = "frmOverview",
    .caption = "Northwise",
    .clientOrigin = {-4815, 450},
    .clientSize = {11880, 6600},
    .backColour = {.kind = BackColour::Kind::WindowText},
    .background = std::nullopt,
    .icon = kNorthwiseIcon,
    .elements = kElements,
};

}  // namespace

const ScreenDefinition& overviewScreen() { return kOverview; }

}  // namespace northwise
