// Byte and bit packing for SWF files: the little-endian integers, the
// bit-packed records (RECT, MATRIX, CXFORMWITHALPHA) and the bit-count rules
// they share. Knows nothing of tags or of the movie being written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace swf {

using Bytes = std::vector<std::uint8_t>;

// Bits needed to hold a value in the SB (signed) or UB (unsigned) encodings.
int signedBits(std::int32_t value);
int unsignedBits(std::uint32_t value);

class BitWriter {
public:
    void writeUnsigned(std::uint32_t value, int bits);
    void writeSigned(std::int32_t value, int bits);
    // Pads the current byte with zero bits; every byte-level write does this first.
    void align();

    void writeU8(std::uint8_t value);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeBytes(const Bytes& bytes);
    // Null-terminated, as SWF strings are.
    void writeString(const std::string& text);

    const Bytes& bytes();

private:
    Bytes bytes_;
    int freeBits_ = 0;  // unused low bits in the last byte
};

// All coordinates are in twips (1/20 pixel).
struct Rect {
    std::int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

struct Matrix {
    double scaleX = 1.0, scaleY = 1.0;
    double rotateSkew0 = 0.0, rotateSkew1 = 0.0;
    std::int32_t translateX = 0, translateY = 0;

    static Matrix translation(std::int32_t x, std::int32_t y);
    static Matrix scaled(double scale);
    static Matrix rotation(double degrees, std::int32_t x, std::int32_t y);
};

// Multipliers are 8.8 fixed point (256 = unchanged), adders plain 0..255 offsets.
struct ColorTransform {
    std::int32_t redMult = 256, greenMult = 256, blueMult = 256, alphaMult = 256;
    std::int32_t redAdd = 0, greenAdd = 0, blueAdd = 0, alphaAdd = 0;

    static ColorTransform alpha(double opacity);
};

void writeRect(BitWriter& out, const Rect& rect);
void writeMatrix(BitWriter& out, const Matrix& matrix);
void writeColorTransformWithAlpha(BitWriter& out, const ColorTransform& cx);

constexpr std::int32_t twips(double pixels) { return static_cast<std::int32_t>(pixels * 20.0 + (pixels < 0 ? -0.5 : 0.5)); }

}  // namespace swf
