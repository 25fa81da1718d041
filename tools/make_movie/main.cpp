// northwise-make-movie: writes the overview movie and the small test movies.
//
//   northwise-make-movie overview OUT.swf
//       The product overview: SWF 8, zlib-compressed, 772 x 440 at 24 fps,
//       six slides of five seconds (30 s). Each slide fades in while its
//       title band slides in from the left, holds, and fades out; a compass
//       needle turns and travels along the track under the slides on every
//       frame. The movie loops. Regenerate resources/Overview/player/Overview.swf
//       with this mode and commit the result.
//   northwise-make-movie probe OUT.swf URL_BLANK URL_LOAD1 URL_LOAD2
//       The sandbox test movie, uncompressed: a teal stage with a moving magenta
//       block; its first frame asks for URL_BLANK in a new window ("_blank") and
//       loads URL_LOAD1 and URL_LOAD2 into levels 1 and 2; then it loops from
//       the second frame, so each request is made once.
//   northwise-make-movie flood OUT.swf URL...
//       The same stage; every frame asks for each URL in a new window.
//   northwise-make-movie tone OUT.swf
//       The sandbox test movie's stage, uncompressed, with a steady 440 Hz
//       tone from its first frame on.
//   northwise-make-movie sidefiles FOLDER
//       A movie that loads a picture, a sub-movie, music and video beside it
//       and a picture from outside its folder (see side_files_movie.h).

#include "overview_movie.h"
#include "overview_slides.h"
#include "probe_movie.h"
#include "side_files_movie.h"
#include "slide_style.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fputs("usage: northwise-make-movie overview OUT.swf\n"
               "       northwise-make-movie probe OUT.swf URL_BLANK URL_LOAD1 URL_LOAD2\n"
               "       northwise-make-movie flood OUT.swf URL...\n"
               "       northwise-make-movie tone OUT.swf\n"
               "       northwise-make-movie sidefiles FOLDER\n",
               stderr);
    return 2;
}

bool save(const std::string& path, const swf::Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "northwise-make-movie: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int makeOverview(int argc, char** argv, const std::string& out)
{
    // Painting text needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    slide::loadFonts();
    return save(out, overview::makeMovie(paintOverviewSlides())) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string mode = argv[1], out = argv[2];
    try {
        if (mode == "overview" && argc == 3)
            return makeOverview(argc, argv, out);
        if (mode == "probe" && argc == 6)
            return save(out, probe::makeMovie(argv[3], argv[4], argv[5])) ? 0 : 1;
        if (mode == "flood" && argc >= 4)
            return save(out, probe::makeFloodMovie(std::vector<std::string>(argv + 3, argv + argc))) ? 0 : 1;
        if (mode == "tone" && argc == 3)
            return save(out, probe::makeToneMovie()) ? 0 : 1;
        if (mode == "sidefiles" && argc == 3)
            return sidefiles::writeMovieAndFiles(out) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "northwise-make-movie: %s\n", e.what());
        return 1;
    }
    return usage();
}
