// Puts a movie player into a window's movie element. The player module is
// loaded from the program's folder at the first use or at the warm-up once
// the menu is on screen, never before, so the menu's start-up never pays for
// the web engine. Without the module, the element shows a plain notice
// instead.
#pragma once

#include <QPointer>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/qt/movie_player.h"
#include "screens/screen_model.h"

namespace northwise {

class HostPlatform;
class ScreenWindow;

// The movie element's stored settings block in the player's terms; the
// player's defaults where the block is unreadable.
MoviePlayerSettings moviePlayerSettingsFor(std::span<const std::uint8_t> storedBlock);

class MoviePlayerLoader {
public:
    explicit MoviePlayerLoader(HostPlatform& host) : host_(host) {}
    ~MoviePlayerLoader();

    void setMovie(ScreenWindow& window, Element& movie, const std::string& path);
    void play(ScreenWindow& window, Element& movie);

    // Loads the module ahead of its first use. Never where the engine would
    // refuse to start.
    void loadModuleAhead();
    // Has the module start a hidden player for the movie at this path, which
    // the next opening takes over. Never where the engine would refuse to
    // start, nor while a player shows.
    void warmUp(const std::string& path);
    void endWarmUp();

private:
    MoviePlayer* playerFor(ScreenWindow& window, Element& movie);
    CreateMoviePlayerFunction createFunction();

    HostPlatform& host_;
    bool triedModule_ = false;
    void* module_ = nullptr;
    CreateMoviePlayerFunction create_ = nullptr;
    std::vector<QPointer<MoviePlayer>> players_;
};

}  // namespace northwise
