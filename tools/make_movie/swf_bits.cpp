// Byte and bit packing for SWF files; see swf_bits.h.

#include "swf_bits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swf {

// Packs numbers into bytes the way SWF records want them. The free functions for rectangles,
// matrices and colour transforms first find the smallest width that holds their values, using
// signedBits, then write that width followed by the values through a BitWriter. The writer keeps
// one growing byte vector and a count of the unused bits in its last byte; bit writes use those up
// from the top, while byte writes drop them and start on a fresh byte. Zero needs no bits at all
// as an unsigned value.
int unsignedBits(std::uint32_t value)
{
    int bits = 0;
    while (value != 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

int signedBits(std::int32_t value)
{
    // A negative value needs as many magnitude bits as its complement, plus the sign.
    const auto magnitude = static_cast<std::uint32_t>(value < 0 ? ~value : value);
    // 7 and -8 both have magnitude 7 and need 4 bits; 8 needs 5. Zero still takes one, for the
    // sign.
    return unsignedBits(magnitude) + 1;
}

void BitWriter::writeUnsigned(std::uint32_t value, int bits)
{
    // Bits go out highest first and may cross byte borders. Writing 5 in 3 bits and then 1 in 1
    // bit gives 1011 0000. A width of zero writes nothing, and bits of value above the width are
    // lost.
    for (int bit = bits - 1; bit >= 0; --bit) {
        if (freeBits_ == 0) {
            bytes_.push_back(0);
            freeBits_ = 8;
        }
        --freeBits_;
        if ((value >> bit) & 1u)
            bytes_.back() |= static_cast<std::uint8_t>(1u << freeBits_);
    }
}

void BitWriter::writeSigned(std::int32_t value, int bits)
{
    // Keeps the low bits of the two's complement form: -3 in 4 bits is 1101. Width 32 has its own
    // mask because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t mask = bits >= 32 ? 0xffffffffu : ((1u << bits) - 1u);
    writeUnsigned(static_cast<std::uint32_t>(value) & mask, bits);
}

// New bytes are pushed as zero, so forgetting the free bits is enough to pad, and aligning twice
// changes nothing.
void BitWriter::align() { freeBits_ = 0; }

void BitWriter::writeU8(std::uint8_t value)
{
    align();
    bytes_.push_back(value);
}

void BitWriter::writeU16(std::uint16_t value)
{
    writeU8(static_cast<std::uint8_t>(value & 0xff));
    writeU8(static_cast<std::uint8_t>(value >> 8));
}

void BitWriter::writeU32(std::uint32_t value)
{
    // Low half first, and writeU16 puts its low byte first: 0x12345678 becomes 78 56 34 12.
    writeU16(static_cast<std::uint16_t>(value & 0xffff));
    writeU16(static_cast<std::uint16_t>(value >> 16));
}

void BitWriter::writeBytes(const Bytes& bytes)
{
    align();
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BitWriter::writeString(const std::string& text)
{
    align();
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    // The zero marks the end, so text must not contain a zero byte of its own.
    bytes_.push_back(0);
}

const Bytes& BitWriter::bytes()
{
    // Aligning means that bits written after this call start a new byte. The reference is to the
    // writer's own vector: it must not outlive the writer, and later writes change what it shows.
    align();
    return bytes_;
}

Matrix Matrix::translation(std::int32_t x, std::int32_t y)
{
    Matrix m;
    m.translateX = x;
    m.translateY = y;
    return m;
}

Matrix Matrix::scaled(double scale)
{
    Matrix m;
    m.scaleX = m.scaleY = scale;
    return m;
}

Matrix Matrix::rotation(double degrees, std::int32_t x, std::int32_t y)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    Matrix m = translation(x, y);
    // At 0 degrees the cosine is exactly 1 and the sines are zero, so writeMatrix leaves out both
    // the scale and the rotation.
    m.scaleX = m.scaleY = std::cos(radians);
    m.rotateSkew0 = std::sin(radians);
    m.rotateSkew1 = -std::sin(radians);
    return m;
}

ColorTransform ColorTransform::alpha(double opacity)
{
    ColorTransform cx;
    // Opacity outside 0 to 1 is clamped first; 0.5 becomes 128, and 1 gives 256, which leaves
    // alpha unchanged.
    cx.alphaMult = static_cast<std::int32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256.0));
    return cx;
}

void writeRect(BitWriter& out, const Rect& rect)
{
    // All four sides share one width, set by the neediest. A 772 x 440 pixel stage has xMax 15440,
    // which takes 15 bits, so the record is 5 + 4 * 15 = 65 bits, padded to 9 bytes.
    const int bits = std::max({signedBits(rect.xMin), signedBits(rect.xMax), signedBits(rect.yMin),
                               signedBits(rect.yMax)});
    out.align();
    out.writeUnsigned(static_cast<std::uint32_t>(bits), 5);
    out.writeSigned(rect.xMin, bits);
    out.writeSigned(rect.xMax, bits);
    out.writeSigned(rect.yMin, bits);
    out.writeSigned(rect.yMax, bits);
    out.align();
}

namespace {

// 16.16 fixed point, rounded to nearest: 0.5 becomes 32768.
std::int32_t fixed16(double value) { return static_cast<std::int32_t>(std::lround(value * 65536.0)); }

}  // namespace

void writeMatrix(BitWriter& out, const Matrix& m)
{
    out.align();
    // Exact comparison with the defaults is intended: a part is left out only when it would change
    // nothing. Scale, rotation and translation each carry their own width.
    const bool hasScale = m.scaleX != 1.0 || m.scaleY != 1.0;
    out.writeUnsigned(hasScale, 1);
    if (hasScale) {
        const std::int32_t sx = fixed16(m.scaleX), sy = fixed16(m.scaleY);
        const int bits = std::max(signedBits(sx), signedBits(sy));
        out.writeUnsigned(static_cast<std::uint32_t>(bits), 5);
        out.writeSigned(sx, bits);
        out.writeSigned(sy, bits);
    }
    const bool hasRotate = m.rotateSkew0 != 0.0 || m.rotateSkew1 != 0.0;
    out.writeUnsigned(hasRotate, 1);
    if (hasRotate) {
        const std::int32_t r0 = fixed16(m.rotateSkew0), r1 = fixed16(m.rotateSkew1);
        const int bits = std::max(signedBits(r0), signedBits(r1));
        out.writeUnsigned(static_cast<std::uint32_t>(bits), 5);
        out.writeSigned(r0, bits);
        out.writeSigned(r1, bits);
    }
    // A zero translation is written with zero bits, as the format allows.
    const int bits = (m.translateX == 0 && m.translateY == 0)
                         ? 0
                         : std::max(signedBits(m.translateX), signedBits(m.translateY));
    out.writeUnsigned(static_cast<std::uint32_t>(bits), 5);
    out.writeSigned(m.translateX, bits);
    out.writeSigned(m.translateY, bits);
    out.align();
}

void writeColorTransformWithAlpha(BitWriter& out, const ColorTransform& cx)
{
    const bool hasMult = cx.redMult != 256 || cx.greenMult != 256 || cx.blueMult != 256 || cx.alphaMult != 256;
    const bool hasAdd = cx.redAdd != 0 || cx.greenAdd != 0 || cx.blueAdd != 0 || cx.alphaAdd != 0;
    // The width starts at 1 so that an identity transform still has a valid count. Multipliers and
    // adders share it: with any multiplier at 256 it is at least 10. The count field has 4 bits,
    // so values must fit in 15.
    int bits = 1;
    if (hasMult)
        bits = std::max({bits, signedBits(cx.redMult), signedBits(cx.greenMult), signedBits(cx.blueMult),
                         signedBits(cx.alphaMult)});
    if (hasAdd)
        bits = std::max({bits, signedBits(cx.redAdd), signedBits(cx.greenAdd), signedBits(cx.blueAdd),
                         signedBits(cx.alphaAdd)});
    out.align();
    // The flag for adders comes before the one for multipliers, yet the multipliers' values come
    // first below.
    out.writeUnsigned(hasAdd, 1);
    out.writeUnsigned(hasMult, 1);
    out.writeUnsigned(static_cast<std::uint32_t>(bits), 4);
    if (hasMult) {
        for (std::int32_t v : {cx.redMult, cx.greenMult, cx.blueMult, cx.alphaMult})
            out.writeSigned(v, bits);
    }
    if (hasAdd) {
        for (std::int32_t v : {cx.redAdd, cx.greenAdd, cx.blueAdd, cx.alphaAdd})
            out.writeSigned(v, bits);
    }
    out.align();
}

}  // namespace swf
