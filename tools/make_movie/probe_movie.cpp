// The sandbox test movies; see probe_movie.h.

#include "probe_movie.h"

#include "swf_writer.h"

#include <cmath>
#include <numbers>

namespace probe {

namespace {

constexpr int Width = 800, Height = 600;
constexpr int LoopFrames = 48;  // two seconds at 24 fps
constexpr std::uint16_t BlockId = 1;
constexpr std::uint16_t BlockDepth = 1;
constexpr std::uint16_t ToneId = 2;

// The teal stage and the block's shape; sweep then writes the frames.
swf::Writer stage()
{
    using swf::twips;
    swf::Writer movie(8, swf::Rect{0, twips(Width), 0, twips(Height)}, 24);
    movie.fileAttributes(0);
    movie.setBackgroundColor({0x00, 0x80, 0x80});  // teal
    // A wide magenta block that sweeps across the stage and shifts colour.
    movie.defineSolidShape(BlockId, {0xff, 0x00, 0xff}, {{0, 0}, {twips(300), 0}, {twips(300), twips(400)}, {0, twips(400)}});
    return movie;
}

swf::Bytes sweep(swf::Writer& movie, const std::vector<swf::Bytes>& firstFrame, const std::vector<swf::Bytes>& everyFrame)
{
    using swf::twips;
    for (int f = 0; f < LoopFrames; ++f) {
        const double t = static_cast<double>(f) / (LoopFrames - 1);
        const auto at = swf::Matrix::translation(twips(500.0 * t), twips(100));
        swf::ColorTransform shift;
        shift.greenAdd = static_cast<std::int32_t>(255 * t);  // magenta turns towards white
        if (f == 0)
            movie.placeObject(BlockDepth, BlockId, at, shift);
        else
            movie.moveObject(BlockDepth, at, shift);
        std::vector<swf::Bytes> actions = everyFrame;
        if (f == 0)
            actions.insert(actions.end(), firstFrame.begin(), firstFrame.end());
        if (f == LoopFrames - 1) {
            // Loop to the second frame, so the first frame's requests go out only once.
            actions.push_back(swf::action::gotoFrame(1));
            actions.push_back(swf::action::play());
        }
        if (!actions.empty())
            movie.doAction(actions);
        movie.showFrame();
    }
    return movie.finish(swf::Compression::None);
}

}  // namespace

swf::Bytes makeLoopingMovie(const std::vector<swf::Bytes>& firstFrame, const std::vector<swf::Bytes>& everyFrame)
{
    swf::Writer movie = stage();
    return sweep(movie, firstFrame, everyFrame);
}

swf::Bytes makeMovie(const std::string& blankUrl, const std::string& levelOneUrl, const std::string& levelTwoUrl)
{
    // As loadMovieNum and getURL compile: a target of _levelN loads a movie there.
    return makeLoopingMovie({swf::action::getUrl(blankUrl, "_blank"), swf::action::getUrl(levelOneUrl, "_level1"),
                             swf::action::getUrl(levelTwoUrl, "_level2")},
                            {});
}

swf::Bytes makeFloodMovie(const std::vector<std::string>& urls)
{
    std::vector<swf::Bytes> requests;
    for (const std::string& url : urls)
        requests.push_back(swf::action::getUrl(url, "_blank"));
    return makeLoopingMovie({}, requests);
}

swf::Bytes makeToneMovie()
{
    constexpr int Rate = 22050, Hertz = 440;
    constexpr double Loudness = 0.5;
    std::vector<std::int16_t> second(Rate);
    for (int i = 0; i < Rate; ++i)
        second[i] = static_cast<std::int16_t>(Loudness * 32767 * std::sin(2 * std::numbers::pi * Hertz * i / Rate));
    swf::Writer movie = stage();
    movie.defineSound(ToneId, Rate, second);
    movie.startSound(ToneId, 0xffff);
    return sweep(movie, {}, {});
}

}  // namespace probe
