// Icon and pointer art; see icon_art.h. The hand is pixel art: at 32 x 32
// and 16 colours a drawn outline would blur into grey steps.
#include "icon_art.h"

#include "background.h"
#include "paint_kit.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace pictures {

// The coordinates are fixed to a 32-unit square. For another size the caller scales the painter
// first, as compassAt does.
void paintCompassIcon(QPainter& painter) {
    prepare(painter);
    drawCompass(painter, QPointF(16, 16), 15.2, false);
}

QImage compassIcon() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the area around the compass would show
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintCompassIcon(painter);
    painter.end();
    return image;
}

// Turns the letter grid into palette indices and a transparency mask, the form cursorFile takes.
// That writes 4 bits per pixel, so the palette may grow to 16 entries at most.
IndexedPicture handPointer() {
    // B black outline, W white fill, g grey shading, b blue cuff, l its light
    // edge, d its shadow; '.' is transparent. The fingertip is row 1, column 12.
    static constexpr std::array<const char*, 32> kArt = {
        "................................",
        "...........BBB..................",
        "..........BWWWB.................",
        "..........BWWWB.................",
        "..........BWWWB.................",
        "..........BWWgB.................",
        "..........BWWgB.................",
        "..........BWWgB.................",
        "..........BWWgBBBB..............",
        "..........BWWgBWWgBBBB..........",
        "..........BWWgBWWgBWWgB.........",
        "..........BWWgBWWgBWWgBBB.......",
        "..........BWWWBWWgBWWgBWgB......",
        ".....BBB..BWWWBWWWBWWgBWgB......",
        "....BWWWB.BWWWBWWWBWWWBWgB......",
        "....BWWWWBBWWWWWWWWWWWWWgB......",
        ".....BWWWWBWWWWWWWWWWWWWgB......",
        ".....BWWWWWWWWWWWWWWWWWWgB......",
        "......BWWWWWWWWWWWWWWWWWgB......",
        "......BWWWWWWWWWWWWWWWWWgB......",
        ".......BWWWWWWWWWWWWWWWWgB......",
        "........BWWWWWWWWWWWWWWgB.......",
        ".........BWWWWWWWWWWWWgB........",
        "..........BWWWWWWWWWWgB.........",
        "..........BBBBBBBBBBBBB.........",
        "..........BlbbbbbbbbbdB.........",
        "..........BlbbbbbbbbbdB.........",
        "..........BlbbbbbbbbbdB.........",
        "..........BddddddddddddB........",
        "..........BBBBBBBBBBBBBB........",
        "................................",
        "................................",
    };
    // The position in this table becomes the palette index: 'g' is third and so index 2. Black
    // must stay first, because transparent pixels keep index 0 and have to be black for the screen
    // to show through.
    static const std::array<std::pair<char, QRgb>, 6> kColours = {{
        {'B', qRgb(0, 0, 0)},
        {'W', qRgb(255, 255, 255)},
        {'g', qRgb(0xb4, 0xbc, 0xc8)},
        {'b', qRgb(0x1f, 0x5f, 0xc8)},
        {'l', qRgb(0x6f, 0xa3, 0xf0)},
        {'d', qRgb(0x0e, 0x2f, 0x70)},
    }};

    IndexedPicture picture;
    picture.width = 32;
    picture.height = 32;
    for (const auto& [key, rgb] : kColours)
        picture.palette.push_back(rgb);
    // Everything starts as transparent with index 0, so the loop can simply skip the dots.
    picture.indices.assign(32 * 32, 0);
    picture.transparent.assign(32 * 32, true);
    for (int y = 0; y < 32; ++y) {
        // A shorter row would let the inner loop read past the end of the string, and a longer one
        // would lose its tail unnoticed.
        if (std::strlen(kArt[y]) != 32)
            throw std::logic_error("hand pointer art rows must be 32 wide");
        for (int x = 0; x < 32; ++x) {
            const char c = kArt[y][x];
            if (c == '.')
                continue;
            const auto found = std::find_if(kColours.begin(), kColours.end(),
                                            [c](const auto& entry) { return entry.first == c; });
            // A mistyped letter stops the program here instead of becoming an index outside the
            // palette.
            if (found == kColours.end())
                throw std::logic_error("unknown colour key in the hand pointer art");
            picture.indices[size_t(y * 32 + x)] = static_cast<unsigned char>(found - kColours.begin());
            // Index 0 alone does not tell black outline from transparent ground. The fingertip at
            // row 1, column 12 is a 'B', stored at 1 * 32 + 12 = 44 with index 0, and only this
            // flag makes it opaque.
            picture.transparent[size_t(y * 32 + x)] = false;
        }
    }
    return picture;
}

}  // namespace pictures
