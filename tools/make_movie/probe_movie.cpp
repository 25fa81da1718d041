// The sandbox test movie; see probe_movie.h.

#include "probe_movie.h"

#include "swf_writer.h"

namespace probe {

namespace {

constexpr int Width = 800, Height = 600;
constexpr int LoopFrames = 48;  // two seconds at 24 fps
constexpr std::uint16_t BlockId = 1;
constexpr std::uint16_t BlockDepth = 1;

}  // namespace

swf::Bytes makeMovie(const std::string& blankUrl, const std::string& levelOneUrl, const std::string& levelTwoUrl)
{
    using swf::twips;
    swf::Writer movie(8, swf::Rect{0, twips(Width), 0, twips(Height)}, 24);
    movie.fileAttributes(0);
    movie.setBackgroundColor({0x00, 0x80, 0x80});  // teal
    // A wide magenta block that sweeps across the stage and shifts colour.
    movie.defineSolidShape(BlockId, {0xff, 0x00, 0xff}, {{0, 0}, {twips(300), 0}, {twips(300), twips(400)}, {0, twips(400)}});

    for (int f = 0; f < LoopFrames; ++f) {
        const double t = static_cast<double>(f) / (LoopFrames - 1);
        const auto at = swf::Matrix::translation(twips(500.0 * t), twips(100));
        swf::ColorTransform shift;
        shift.greenAdd = static_cast<std::int32_t>(255 * t);  // magenta turns towards white
        if (f == 0)
            movie.placeObject(BlockDepth, BlockId, at, shift);
        else
            movie.moveObject(BlockDepth, at, shift);
        if (f == 0) {
            // As loadMovieNum and getURL compile: a target of _levelN loads a movie there.
            movie.doAction({swf::action::getUrl(blankUrl, "_blank"), swf::action::getUrl(levelOneUrl, "_level1"),
                            swf::action::getUrl(levelTwoUrl, "_level2")});
        }
        if (f == LoopFrames - 1) {
            // Loop to the second frame, so the requests go out only once.
            movie.doAction({swf::action::gotoFrame(1), swf::action::play()});
        }
        movie.showFrame();
    }
    return movie.finish(swf::Compression::None);
}

}  // namespace probe
