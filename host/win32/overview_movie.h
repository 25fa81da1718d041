// The overview's movie on Windows: the loopback server feeding the player
// page, the runtime and the movie's folder to the browser engine every
// Windows machine has. In Edge's app window over the movie's rectangle when
// Edge is installed; otherwise in the default browser, with one line on the
// stage saying so. Either way the overview ends once that browser's window
// is gone (BrowserWatch). Never a file:// address: the engine refuses the
// runtime's fetch of its .wasm from one.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "host/movie_notice_words.h"
#include "host/ruffle_config.h"

namespace northwise {

class BrowserWatch;
class LoopbackServer;
class EdgeApp;
class MovieNote;

class OverviewMovie {
public:
    // False when the desktop could not open the address.
    using OpenWithShell = std::function<bool(const std::string& target)>;

    // moviePath: as the menu names it, UTF-8 with Windows' separators.
    OverviewMovie(std::string moviePath, RuffleSettings settings, OpenWithShell openWithShell);
    ~OverviewMovie();
    OverviewMovie(const OverviewMovie&) = delete;
    OverviewMovie& operator=(const OverviewMovie&) = delete;

    // Once the window is shown: serves and plays. movie: the movie element
    // in the window's client pixels. Without the player's page, or a
    // socket, the stage says why in one line.
    void start(HWND window, const RECT& movie);
    // The window's layout changed.
    void place(const RECT& movie);

private:
    void showNotice(HWND window, const RECT& movie, MovieNotice notice);

    std::string moviePath_;
    RuffleSettings settings_;
    OpenWithShell openWithShell_;
    // Destroyed in reverse: the note, the watch, then Edge, then the server.
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<EdgeApp> edge_;
    std::unique_ptr<BrowserWatch> watch_;
    std::unique_ptr<MovieNote> note_;
};

}  // namespace northwise
