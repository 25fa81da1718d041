// The boundary between the host and the separately built movie player
// module, which carries the heavy web engine and is loaded only once the
// menu is on screen. Both sides are built from this one header.
#pragma once

#include <QByteArray>
#include <QWidget>
#include <functional>

#include "host/qt/movie_player_settings.h"

namespace northwise {

// The widget that shows the movie, owned by the window it was created in.
class MoviePlayer : public QWidget {
public:
    using QWidget::QWidget;
    // The path as the file system's bytes: a folder name need not be UTF-8.
    virtual void setMovie(const QByteArray& path) = 0;
    virtual void play() = 0;
};

// Links the movie opens are handed to this, to go the same way as the menu's.
using OpenLinkFunction = std::function<void(const QString& url)>;

}  // namespace northwise

// The module's one entry point. Returns null when the player cannot start.
extern "C" northwise::MoviePlayer* northwise_create_movie_player(QWidget* parent,
                                                                  const northwise::MoviePlayerSettings& settings,
                                                                  const northwise::OpenLinkFunction& openLink);
using CreateMoviePlayerFunction = decltype(&northwise_create_movie_player);

// Starts a hidden player for this movie (its path as bytes) ahead of time;
// the next player created takes it over. Does nothing when one is warm.
extern "C" void northwise_warm_up_movie_player(const QByteArray& movie);
using WarmUpMoviePlayerFunction = decltype(&northwise_warm_up_movie_player);

// Drops a warmed-up player that no window took over.
extern "C" void northwise_end_movie_player_warm_up();
using EndMoviePlayerWarmUpFunction = decltype(&northwise_end_movie_player_warm_up);
