// Writing the Windows icon (ICO) and cursor (CUR) file formats by hand: one
// palette image with its AND mask, and the colour reduction that feeds it;
// and the program's icon, many sizes in full colour.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <vector>

namespace pictures {

// A palette picture; transparent pixels are set in the AND mask and use
// index 0 (black) so the screen shows through unchanged.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    std::vector<unsigned char> indices;  // row by row, top row first
    std::vector<bool> transparent;
};

// Reduces an ARGB image to at most `colours` palette entries (entry 0 black),
// by median cut; pixels with alpha below one half become transparent.
IndexedPicture reduceColours(const QImage& image, int colours);

// An ICO with one image at 8 bits per pixel.
QByteArray iconFile(const IndexedPicture& picture);

// An ICO with each image in full colour with alpha, the largest ones (256
// pixels) PNG-compressed as Windows expects them, the others as bitmaps.
QByteArray trueColourIconFile(const QList<QImage>& images);

// A CUR with one image at 4 bits per pixel and the given hotspot.
QByteArray cursorFile(const IndexedPicture& picture, int hotspotX, int hotspotY);

}  // namespace pictures
