// Writes an SWF movie tag by tag: the handful of tags this program's movies
// use (bitmaps, bitmap and solid shapes, placing, frames, frame actions) and
// the file header, optionally zlib-compressed. Knows nothing of the slides.
#pragma once

#include "swf_bits.h"

#include <optional>
#include <string>
#include <vector>

namespace swf {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct Point {
    std::int32_t x = 0, y = 0;  // twips
};

enum class Compression { None, Zlib };

// Tag codes, named as the format names them.
enum TagCode : std::uint16_t {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    SetBackgroundColor = 9,
    DoAction = 12,
    DefineSound = 14,
    StartSound = 15,
    DefineBitsJPEG2 = 21,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    FileAttributes = 69,
};

// One action record each, for DoAction.
namespace action {
Bytes getUrl(const std::string& url, const std::string& target);
Bytes stop();
Bytes play();
Bytes gotoFrame(std::uint16_t frameIndex);  // zero-based
}  // namespace action

class Writer {
public:
    Writer(std::uint8_t version, Rect stage, double framesPerSecond);

    void fileAttributes(std::uint32_t flags);
    void setBackgroundColor(Rgb colour);
    void defineBitsJpeg2(std::uint16_t characterId, const Bytes& jpeg);
    // A rectangle of widthPx x heightPx pixels filled with the bitmap at its
    // natural size (clipped bitmap fill), its top-left corner at the origin.
    void defineBitmapShape(std::uint16_t characterId, std::uint16_t bitmapId, int widthPx, int heightPx);
    // A closed polygon in one flat colour.
    void defineSolidShape(std::uint16_t characterId, Rgb colour, const std::vector<Point>& outline);
    void placeObject(std::uint16_t depth, std::uint16_t characterId, const Matrix& matrix,
                     const std::optional<ColorTransform>& colour = std::nullopt);
    void moveObject(std::uint16_t depth, const Matrix& matrix,
                    const std::optional<ColorTransform>& colour = std::nullopt);
    void removeObject(std::uint16_t depth);
    void doAction(const std::vector<Bytes>& actions);
    // Uncompressed 16-bit mono samples at 5512, 11025, 22050 or 44100 per
    // second; startSound plays it from the current frame on, loops times.
    void defineSound(std::uint16_t soundId, int samplesPerSecond, const std::vector<std::int16_t>& samples);
    void startSound(std::uint16_t soundId, std::uint16_t loops);
    void showFrame();

    int frameCount() const { return frameCount_; }

    // Appends End and returns the whole file.
    Bytes finish(Compression compression);

private:
    void tag(TagCode code, const Bytes& body);
    void placeObject2(std::uint16_t depth, std::optional<std::uint16_t> characterId, const Matrix& matrix,
                      const std::optional<ColorTransform>& colour);

    std::uint8_t version_;
    Rect stage_;
    double framesPerSecond_;
    int frameCount_ = 0;
    Bytes tags_;
};

}  // namespace swf
