#include "screens/overview_screen.h"

#include <array>

#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

// The player's initial settings, byte for byte: signature, a 32-bit value,
// the element's extent in HIMETRIC, then 22 values, each a 16-bit tag and
// its payload (8 text: byte count and NUL-terminated UTF-16LE, count 0 for
// an absent text; 11 boolean; 13 empty object; 3 integer).
constexpr std::array<std::uint8_t, 212> kPlayerSettings{
    'g', 'U', 'f', 'U',
    0x10, 0x07, 0x00, 0x00,                                      // 0x710
    0xAF, 0x52, 0x00, 0x00,                                      // width 21167
    0x09, 0x48, 0x00, 0x00,                                      // height 18441
    0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,              //  1 text ""
    0x08, 0x00, 0x00, 0x00, 0x00, 0x00,                          //  2 text absent
    0x08, 0x00, 0x00, 0x00, 0x00, 0x00,                          //  3 text absent
    0x08, 0x00, 0x0E, 0x00, 0x00, 0x00,                          //  4 text "Window" (WMode)
    'W', 0, 'i', 0, 'n', 0, 'd', 0, 'o', 0, 'w', 0, 0, 0,
    0x0B, 0x00, 0xFF, 0xFF,                                      //  5 boolean true
    0x0B, 0x00, 0x00, 0x00,                                      //  6 boolean false
    0x08, 0x00, 0x0A, 0x00, 0x00, 0x00,                          //  7 text "High" (quality)
    'H', 0, 'i', 0, 'g', 0, 'h', 0, 0, 0,
    0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,              //  8 text ""
    0x0B, 0x00, 0xFF, 0xFF,                                      //  9 boolean true
    0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,              // 10 text ""
    0x08, 0x00, 0x0E, 0x00, 0x00, 0x00,                          // 11 text "always" (AllowScriptAccess)
    'a', 0, 'l', 0, 'w', 0, 'a', 0, 'y', 0, 's', 0, 0, 0,
    0x08, 0x00, 0x10, 0x00, 0x00, 0x00,                          // 12 text "ShowAll" (Scale)
    'S', 0, 'h', 0, 'o', 0, 'w', 0, 'A', 0, 'l', 0, 'l', 0, 0, 0,
    0x0B, 0x00, 0x00, 0x00,                                      // 13 boolean false
    0x0B, 0x00, 0x00, 0x00,                                      // 14 boolean false
    0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,              // 15 text ""
    0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,              // 16 text ""
    0x08, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,              // 17 text ""
    0x0D, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 18 object: none
    0x0B, 0x00, 0x01, 0x00,                                      // 19 boolean, stored as 0x0001
    0x0B, 0x00, 0x00, 0x00,                                      // 20 boolean false
    0x08, 0x00, 0x00, 0x00, 0x00, 0x00,                          // 21 text absent
    0x03, 0x00, 0x00, 0x00, 0x00, 0x00,                          // 22 integer 0
};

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
        .playerSettings = kPlayerSettings,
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

std::span<const std::uint8_t> overviewPlayerSettingsBlock() { return kPlayerSettings; }

}  // namespace northwise
