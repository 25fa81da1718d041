// The house colours, as 0xRRGGBB: every generated picture, the overview
// movie's slides, and the movie stage's lettering in both editions and in
// the player page share them. Toolkit-free, so the hosts and the build
// (which reads greyText for the player page) take them from here too.
#pragma once

#include <cstdint>

namespace house {

using Colour = std::uint32_t;

inline constexpr Colour groundTop = 0xe3eef8;
inline constexpr Colour groundBottom = 0xc9dcef;
inline constexpr Colour navy = 0x12305a;
inline constexpr Colour navyDeep = 0x0b2244;
inline constexpr Colour navyLight = 0x1d447a;
inline constexpr Colour accent = 0xe8a82c;     // amber: rules, bullets, the compass needle
inline constexpr Colour accentRed = 0xc0392b;  // the compass's north point
inline constexpr Colour text = 0x1a2b44;
// Quiet lettering: the pictures' inactive lines and the movie stage's
// loading line and notices, on its black.
inline constexpr Colour greyText = 0x8c97a6;
inline constexpr Colour darkRed = 0x8e1616;
inline constexpr Colour link = 0x1a4fb0;
inline constexpr Colour paper = 0xfbfdff;  // lettering and cards on navy and on the ground
inline constexpr Colour plateFill = 0xeef4fb;
inline constexpr Colour plateEdge = 0x93b1d4;
inline constexpr Colour mapDots = 0x5f86b5;
inline constexpr Colour buttonTop = 0x4d8ac9;
inline constexpr Colour buttonBottom = 0x1f4e88;
inline constexpr Colour teal = 0x1f8a86;

inline constexpr std::uint8_t red(Colour c) { return static_cast<std::uint8_t>(c >> 16); }
inline constexpr std::uint8_t green(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
inline constexpr std::uint8_t blue(Colour c) { return static_cast<std::uint8_t>(c); }

}  // namespace house
