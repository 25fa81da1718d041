// Writes SWF tags and the file header; see swf_writer.h.

#include "swf_writer.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace swf {

namespace action {

namespace {

// Builds an SWF file in memory. The action functions return encoded records that doAction joins
// into one tag; the other Writer methods each encode a body with a BitWriter and hand it to tag(),
// which puts a header before it and appends both to tags_. Tags keep the order of the calls, so a
// character has to be defined before it is placed, and whatever is to appear in a frame must be
// written before its showFrame. finish comes last, since the file header needs the frame count and
// total length.
constexpr std::uint8_t ActionStop = 0x07;
constexpr std::uint8_t ActionPlay = 0x06;
constexpr std::uint8_t ActionGotoFrame = 0x81;
constexpr std::uint8_t ActionGetURL = 0x83;

// Action codes of 0x80 and above carry a 16-bit length and a payload.
Bytes withPayload(std::uint8_t code, const Bytes& payload)
{
    BitWriter out;
    out.writeU8(code);
    // The length counts the payload alone, without the code or itself, and has to fit in 16 bits.
    out.writeU16(static_cast<std::uint16_t>(payload.size()));
    out.writeBytes(payload);
    return out.bytes();
}

}  // namespace

Bytes getUrl(const std::string& url, const std::string& target)
{
    BitWriter payload;
    // The two strings lie back to back, each with its closing zero, so "a.swf" and "_level1" make
    // a payload of 6 + 8 = 14 bytes.
    payload.writeString(url);
    payload.writeString(target);
    return withPayload(ActionGetURL, payload.bytes());
}

Bytes stop() { return {ActionStop}; }

Bytes play() { return {ActionPlay}; }

Bytes gotoFrame(std::uint16_t frameIndex)
{
    BitWriter payload;
    // Frame index 5 comes out as 81 02 00 05 00: code, length 2, index, low bytes first.
    payload.writeU16(frameIndex);
    return withPayload(ActionGotoFrame, payload.bytes());
}

}  // namespace action

Writer::Writer(std::uint8_t version, Rect stage, double framesPerSecond)
    : version_(version), stage_(stage), framesPerSecond_(framesPerSecond)
{
}

void Writer::tag(TagCode code, const Bytes& body)
{
    BitWriter out;
    // Bitmaps always take the long header: some players expect it for them.
    if (body.size() < 0x3f && code != DefineBitsJPEG2) {
        // The short header packs the code above six bits of length: SetBackgroundColor with its 3
        // bytes is 9 * 64 + 3 = 0x0243. Length 0x3f is kept as the sign that a 32-bit length
        // follows, so short bodies end at 62 bytes.
        out.writeU16(static_cast<std::uint16_t>(code << 6 | body.size()));
    } else {
        out.writeU16(static_cast<std::uint16_t>(code << 6 | 0x3f));
        out.writeU32(static_cast<std::uint32_t>(body.size()));
    }
    out.writeBytes(body);
    const Bytes& bytes = out.bytes();
    tags_.insert(tags_.end(), bytes.begin(), bytes.end());
}

void Writer::defineSound(std::uint16_t soundId, int samplesPerSecond, const std::vector<std::int16_t>& samples)
{
    constexpr int Rates[] = {5512, 11025, 22050, 44100};
    const auto rate = std::find(std::begin(Rates), std::end(Rates), samplesPerSecond);
    // The format stores a rate as its place in the table, so only these four can be written. The
    // throw comes before anything is appended, which leaves the movie as it was.
    if (rate == std::end(Rates))
        throw std::invalid_argument("SWF sounds have no rate of " + std::to_string(samplesPerSecond) + " samples per second");
    constexpr std::uint32_t UncompressedLittleEndian = 3;
    BitWriter body;
    body.writeU16(soundId);
    // These four fields fill exactly one byte, so the sample count starts right after it. At 22050
    // the bits are 0011 10 1 0, or 0x3A.
    body.writeUnsigned(UncompressedLittleEndian, 4);
    body.writeUnsigned(static_cast<std::uint32_t>(rate - std::begin(Rates)), 2);
    body.writeUnsigned(1, 1);  // 16-bit
    body.writeUnsigned(0, 1);  // mono
    body.writeU32(static_cast<std::uint32_t>(samples.size()));
    for (std::int16_t sample : samples)
        body.writeU16(static_cast<std::uint16_t>(sample));
    tag(DefineSound, body.bytes());
}

void Writer::startSound(std::uint16_t soundId, std::uint16_t loops)
{
    BitWriter body;
    body.writeU16(soundId);
    body.writeU8(0x04);  // SOUNDINFO with only HasLoops set
    body.writeU16(loops);
    tag(StartSound, body.bytes());
}

void Writer::fileAttributes(std::uint32_t flags)
{
    BitWriter body;
    body.writeU32(flags);
    tag(FileAttributes, body.bytes());
}

void Writer::setBackgroundColor(Rgb colour)
{
    // The body is a plain list of three bytes, red first, as the colour has no alpha here.
    tag(SetBackgroundColor, {colour.red, colour.green, colour.blue});
}

void Writer::defineBitsJpeg2(std::uint16_t characterId, const Bytes& jpeg)
{
    BitWriter body;
    body.writeU16(characterId);
    body.writeBytes(jpeg);
    tag(DefineBitsJPEG2, body.bytes());
}

namespace {

constexpr std::uint8_t SolidFill = 0x00;
constexpr std::uint8_t ClippedBitmapFill = 0x41;

Rect boundsOf(const std::vector<Point>& outline)
{
    // Starting from the first corner rather than from zero keeps the bounds tight for outlines
    // away from the origin. The outline must not be empty.
    Rect r{outline.front().x, outline.front().x, outline.front().y, outline.front().y};
    for (const Point& p : outline) {
        r.xMin = std::min(r.xMin, p.x);
        r.xMax = std::max(r.xMax, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

// SHAPEWITHSTYLE's records for one closed outline drawn with fill style 1
// on its right-hand side, no line styles.
void writeOutline(BitWriter& out, const std::vector<Point>& outline)
{
    // This byte closes the style lists that the caller began, so the caller must already have
    // written its count of one fill style and the style itself.
    out.writeU8(0);  // no line styles
    // One bit is enough to choose between no fill and the single style. With no line bits, no line
    // index is ever written.
    out.writeUnsigned(1, 4);  // fill index bits
    out.writeUnsigned(0, 4);  // line index bits

    const Point start = outline.front();
    out.writeUnsigned(0, 1);  // style-change record
    out.writeUnsigned(0b00101, 5);  // new styles, line style, fill style 1, fill style 0, move to
    // The starting point is written relative to the shape's origin and, unlike the edges, with a
    // width of its own; a start at (0, 0) takes 1 bit for each coordinate.
    const int moveBits = std::max(signedBits(start.x), signedBits(start.y));
    out.writeUnsigned(static_cast<std::uint32_t>(moveBits), 5);
    out.writeSigned(start.x, moveBits);
    out.writeSigned(start.y, moveBits);
    out.writeUnsigned(1, 1);  // fill style 1 = the only style

    Point at = start;
    // Running to i == size and wrapping with the remainder adds the edge back to the first corner.
    // If the caller already repeated that corner at the end, the closing edge has no length and is
    // skipped, like other repeated points.
    for (std::size_t i = 1; i <= outline.size(); ++i) {
        const Point to = outline[i % outline.size()];
        const std::int32_t dx = to.x - at.x, dy = to.y - at.y;
        if (dx == 0 && dy == 0)
            continue;
        // The 4-bit field stores the width less 2, which is why 2 is the minimum and 17 the most
        // it can express. An edge of dx = 15440, dy = 0 needs 15 bits and stores 13.
        const int bits = std::max({2, signedBits(dx), signedBits(dy)});
        out.writeUnsigned(1, 1);  // edge record
        out.writeUnsigned(1, 1);  // straight
        out.writeUnsigned(static_cast<std::uint32_t>(bits - 2), 4);
        out.writeUnsigned(1, 1);  // general line: both deltas
        out.writeSigned(dx, bits);
        out.writeSigned(dy, bits);
        at = to;
    }
    // A style-change record with all five flags clear means the end, so six zero bits finish the
    // shape.
    out.writeUnsigned(0, 6);  // end-of-shape record
    out.align();
}

}  // namespace

void Writer::defineBitmapShape(std::uint16_t characterId, std::uint16_t bitmapId, int widthPx, int heightPx)
{
    const std::int32_t w = twips(widthPx), h = twips(heightPx);
    // The corners go clockwise on a stage where y points down, which keeps the inside on the
    // right-hand side, where writeOutline puts the fill.
    const std::vector<Point> outline{{0, 0}, {w, 0}, {w, h}, {0, h}};
    BitWriter body;
    body.writeU16(characterId);
    writeRect(body, boundsOf(outline));
    body.writeU8(1);  // one fill style
    body.writeU8(ClippedBitmapFill);
    body.writeU16(bitmapId);
    // The bitmap's own space is in pixels; scale it so one pixel spans 20 twips.
    writeMatrix(body, Matrix::scaled(20.0));
    writeOutline(body, outline);
    tag(DefineShape, body.bytes());
}

void Writer::defineSolidShape(std::uint16_t characterId, Rgb colour, const std::vector<Point>& outline)
{
    // Checked before anything is written; boundsOf and writeOutline both read the first corner and
    // rely on there being one.
    if (outline.size() < 3)
        throw std::invalid_argument("a solid shape needs at least three corners");
    BitWriter body;
    body.writeU16(characterId);
    writeRect(body, boundsOf(outline));
    body.writeU8(1);
    body.writeU8(SolidFill);
    body.writeU8(colour.red);
    body.writeU8(colour.green);
    body.writeU8(colour.blue);
    writeOutline(body, outline);
    tag(DefineShape, body.bytes());
}

void Writer::placeObject2(std::uint16_t depth, std::optional<std::uint16_t> characterId, const Matrix& matrix,
                          const std::optional<ColorTransform>& colour)
{
    constexpr std::uint8_t HasColorTransform = 0x08, HasMatrix = 0x04, HasCharacter = 0x02, Move = 0x01;
    std::uint8_t flags = HasMatrix;
    if (colour)
        flags |= HasColorTransform;
    // A character id puts something new at the depth; without one the tag changes what is already
    // there. Placing without colour gives flags 0x06, moving with colour 0x0D.
    flags |= characterId ? HasCharacter : Move;
    BitWriter body;
    body.writeU8(flags);
    // The fields follow in a fixed order, depth, character, matrix, colour, and a reader knows
    // from the flags alone which are present.
    body.writeU16(depth);
    if (characterId)
        body.writeU16(*characterId);
    writeMatrix(body, matrix);
    if (colour)
        writeColorTransformWithAlpha(body, *colour);
    tag(PlaceObject2, body.bytes());
}

void Writer::placeObject(std::uint16_t depth, std::uint16_t characterId, const Matrix& matrix,
                         const std::optional<ColorTransform>& colour)
{
    placeObject2(depth, characterId, matrix, colour);
}

void Writer::moveObject(std::uint16_t depth, const Matrix& matrix, const std::optional<ColorTransform>& colour)
{
    // No character id is passed, so something must already stand at this depth.
    placeObject2(depth, std::nullopt, matrix, colour);
}

void Writer::removeObject(std::uint16_t depth)
{
    BitWriter body;
    body.writeU16(depth);
    tag(RemoveObject2, body.bytes());
}

void Writer::doAction(const std::vector<Bytes>& actions)
{
    BitWriter body;
    // Each action is already a complete record, so they are simply joined in the order given. An
    // empty list leaves just the end marker.
    for (const Bytes& a : actions)
        body.writeBytes(a);
    body.writeU8(0);  // end of actions
    tag(DoAction, body.bytes());
}

void Writer::showFrame()
{
    tag(ShowFrame, {});
    // Counts along with the tags because finish writes the number into the header.
    ++frameCount_;
}

Bytes Writer::finish(Compression compression)
{
    // End goes into tags_ itself, so finish should be called once, after the last frame.
    tag(End, {});

    BitWriter rest;  // everything after the 8-byte header; compressed as one stream
    writeRect(rest, stage_);
    // 12 frames per second becomes 12 * 256 = 3072, stored as 00 0C.
    rest.writeU16(static_cast<std::uint16_t>(std::lround(framesPerSecond_ * 256.0)));  // 8.8 fixed
    rest.writeU16(static_cast<std::uint16_t>(frameCount_));
    rest.writeBytes(tags_);
    const Bytes& body = rest.bytes();

    BitWriter file;
    file.writeU8(compression == Compression::Zlib ? 'C' : 'F');
    file.writeU8('W');
    file.writeU8('S');
    file.writeU8(version_);
    // The 8 stands for the three signature letters, the version byte and this 4-byte length. These
    // stay uncompressed, so a reader can tell the format and the full size before unpacking.
    file.writeU32(static_cast<std::uint32_t>(8 + body.size()));  // length before compression
    if (compression == Compression::None) {
        file.writeBytes(body);
    } else {
        // qCompress gives a zlib stream behind a 4-byte length the format has no place for.
        const QByteArray packed =
            qCompress(reinterpret_cast<const uchar*>(body.data()), static_cast<qsizetype>(body.size()), 9);
        file.writeBytes(Bytes(packed.begin() + 4, packed.end()));
    }
    return file.bytes();
}

}  // namespace swf

