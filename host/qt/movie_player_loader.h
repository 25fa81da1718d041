// Chooses what a window's movie element shows: the movie player, or a plain
// notice saying why there is none. The player module is loaded from the
// program's folder at the first use or at the warm-up once the menu is on
// screen, never before, so the menu's start-up never pays for the web
// engine.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "host/qt/movie_player.h"
#include "host/qt/player_module.h"
#include "host/qt/warm_up_reading.h"
#include "screens/screen_model.h"

namespace northwise {

class HostPlatform;
class ScreenWindow;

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
    // The warm-up's reading of the player's files from the disc, which an
    // opening of the player waits for rather than read against it.
    WarmUpReading& playerFilesReading() { return reading_; }

private:
    MoviePlayer* playerFor(ScreenWindow& window, Element& movie);
    MoviePlayer* makePlayer(ScreenWindow& window, const MoviePlayerSettings& settings);
    bool aPlayerShows();
    bool openModule();

    HostPlatform& host_;
    PlayerModule module_;
    WarmUpReading reading_;
    std::vector<QPointer<MoviePlayer>> players_;
};

}  // namespace northwise
