// The scripts the player runs on its page (player.html), as text: the
// settings in Ruffle's terms, the movie to play, the warm-up, and the report
// of the view's first drawn frame. Pure functions of their arguments; paths
// are the file system's bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include "host/qt/movie_player_settings.h"

namespace northwise {

// The titles the page takes to tell the player that the movie or the runtime
// failed, and that the view has drawn.
inline const QString kFailedTitle = QStringLiteral("northwise:failed");
inline const QString kDrawnTitle = QStringLiteral("northwise:drawn");

// Where the movie is: its canonical folder, ending in '/', and its name.
struct MovieLocation {
    QByteArray folder;
    QByteArray name;
};

// Run as the page is created, before its own scripts: the settings, and
// either the movie or, warming up, no movie.
QString pageStartScript(const MoviePlayerSettings& settings, const MovieLocation& movie);
QString warmUpStartScript(const MoviePlayerSettings& settings, const MovieLocation& movie);
// Plays the movie on a warmed-up page, with the settings of the window that
// took it over.
QString playOnWarmPageScript(const MoviePlayerSettings& settings, const MovieLocation& movie);
// Sets the drawn title once the page has drawn twice in the view, unless it
// has failed.
QString reportDrawnScript();

}  // namespace northwise
