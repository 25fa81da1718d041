// The overview movie's timeline; see overview_movie.h.

#include "overview_movie.h"

#include "overview_slides.h"
#include "slide_style.h"
#include "swf_writer.h"

#include <algorithm>

namespace overview {

namespace {

// Display-list depths, back to front.
constexpr std::uint16_t BodyDepth = 1;
// A higher depth is drawn in front, so the band covers the body and both needle halves stay above
// the slide.
constexpr std::uint16_t BandDepth = 2;
constexpr std::uint16_t NeedleNorthDepth = 3;
constexpr std::uint16_t NeedleSouthDepth = 4;

// Slide s takes the ids 10 * (s + 1) and the three after it, so six slides end at 63. The needle's
// ids stay clear of them up to 99 slides; a hundredth would start at 1000.
constexpr std::uint16_t NeedleNorthId = 1000;
constexpr std::uint16_t NeedleSouthId = 1001;

constexpr int FadeFrames = 12;
constexpr int BodySlideFrames = 18;
constexpr int BandSlideFrames = 20;
constexpr double BodySlidePx = 60.0;

// Cubic ease-out, quick at first and then settling: t = 0.5 gives 1 - 0.125 = 0.875. The clamp
// holds the result at 1 once a slide-in is over, so the caller can go on passing f / 18 for the
// slide's whole span.
double easeOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
}

// Opacity of a slide at frame f of its own span: in over the first frames, out over the last.
double opacityAt(int f)
{
    // Dividing by 11 rather than 12 makes the ends exact: f = 0 gives 0 and f = 11 gives 1. On the
    // way out, f = 108 gives 1 and f = 119 gives 0.
    const double in = static_cast<double>(f) / (FadeFrames - 1);
    const double out = static_cast<double>(FramesPerSlide - 1 - f) / (FadeFrames - 1);
    return std::clamp(std::min(in, out), 0.0, 1.0);
}

swf::Bytes jpegBytes(const QImage& image)
{
    const QByteArray jpeg = slide::toJpeg(image);
    return swf::Bytes(jpeg.begin(), jpeg.end());
}

void defineNeedle(swf::Writer& movie)
{
    using swf::twips;
    const swf::Rgb accent{static_cast<std::uint8_t>(slide::Accent.red()),
                          static_cast<std::uint8_t>(slide::Accent.green()),
                          static_cast<std::uint8_t>(slide::Accent.blue())};
    const swf::Rgb navy{static_cast<std::uint8_t>(slide::Navy.red()), static_cast<std::uint8_t>(slide::Navy.green()),
                        static_cast<std::uint8_t>(slide::Navy.blue())};
    // Drawn round its own centre so a rotation turns it in place.
    movie.defineSolidShape(NeedleNorthId, accent, {{0, twips(-18)}, {twips(6), 0}, {twips(-6), 0}});
    // Shares its 12-pixel base with the north half. y grows downwards, so -18 is the tip that
    // points up before any rotation and 18 the one that points down.
    movie.defineSolidShape(NeedleSouthId, navy, {{twips(-6), 0}, {twips(6), 0}, {0, twips(18)}});
}

}  // namespace

swf::Bytes makeMovie(const std::vector<OverviewSlide>& slides)
{
    using swf::twips;
    swf::Writer movie(8, swf::Rect{0, twips(slide::Width), 0, twips(slide::Height)}, FramesPerSecond);
    // SWF 8 wants the FileAttributes tag ahead of the others, so this call stays first.
    movie.fileAttributes(0);
    movie.setBackgroundColor({static_cast<std::uint8_t>(slide::Ground.red()),
                              static_cast<std::uint8_t>(slide::Ground.green()),
                              static_cast<std::uint8_t>(slide::Ground.blue())});
    defineNeedle(movie);

    const int totalFrames = static_cast<int>(slides.size()) * FramesPerSlide;
    for (std::size_t s = 0; s < slides.size(); ++s) {
        // Characters are defined just before first use, so playback can start before the file is in.
        const auto base = static_cast<std::uint16_t>(10 * (s + 1));
        const std::uint16_t bodyBitmap = base, bodyShape = base + 1, bandBitmap = base + 2, bandShape = base + 3;
        // The shape refers to its bitmap by id, so the bitmap has to be defined before it.
        movie.defineBitsJpeg2(bodyBitmap, jpegBytes(slides[s].body));
        movie.defineBitmapShape(bodyShape, bodyBitmap, slides[s].body.width(), slides[s].body.height());
        const QImage band = slide::titleBand(slides[s].title);
        movie.defineBitsJpeg2(bandBitmap, jpegBytes(band));
        movie.defineBitmapShape(bandShape, bandBitmap, band.width(), band.height());

        for (int f = 0; f < FramesPerSlide; ++f) {
            const int frame = static_cast<int>(s) * FramesPerSlide + f;
            const auto fade = swf::ColorTransform::alpha(opacityAt(f));
            // The body starts 60 px to the right and is at rest from f = 18; at f = 9 it is still
            // 60 * 0.125 = 7.5 px away.
            const auto bodyAt = swf::Matrix::translation(
                twips(BodySlidePx * (1.0 - easeOut(static_cast<double>(f) / BodySlideFrames))), 0);
            const auto bandAt = swf::Matrix::translation(
                twips(-slide::Width * (1.0 - easeOut(static_cast<double>(f) / BandSlideFrames))), 0);
            if (f == 0) {
                if (s > 0) {
                    // Placing needs an empty depth and moving needs an occupied one, so the
                    // previous slide comes off before the new one goes on.
                    movie.removeObject(BodyDepth);
                    movie.removeObject(BandDepth);
                }
                movie.placeObject(BodyDepth, bodyShape, bodyAt, fade);
                movie.placeObject(BandDepth, bandShape, bandAt, fade);
            } else {
                movie.moveObject(BodyDepth, bodyAt, fade);
                movie.moveObject(BandDepth, bandAt, fade);
            }

            // The needle crosses the track once over the whole movie, turning as it goes.
            const double along = static_cast<double>(frame) / (totalFrames - 1);
            // At nine degrees a frame the needle makes a full turn every 40 frames. Six slides
            // give 720 frames, or 18 whole turns, so its angle carries on evenly when the movie
            // loops.
            const auto needleAt = swf::Matrix::rotation(
                frame * 9.0, twips(slide::TrackLeft + (slide::TrackRight - slide::TrackLeft) * along),
                twips(slide::TrackY - 14));
            if (frame == 0) {
                movie.placeObject(NeedleNorthDepth, NeedleNorthId, needleAt);
                movie.placeObject(NeedleSouthDepth, NeedleSouthId, needleAt);
            } else {
                movie.moveObject(NeedleNorthDepth, needleAt);
                movie.moveObject(NeedleSouthDepth, needleAt);
            }
            if (frame == totalFrames - 1) {
                // Already faded out; clearing them lets the loop start from an empty stage.
                movie.removeObject(BodyDepth);
                movie.removeObject(BandDepth);
            }
            movie.showFrame();
        }
    }
    return movie.finish(swf::Compression::Zlib);
}

}  // namespace overview
