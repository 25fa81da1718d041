// The movie player widget: a web view with its own off-the-record profile,
// the request guard and the player page, showing the movie in Ruffle. The
// engine starts only when a movie that exists is played; until then, and
// when the engine fails, the stage stays blank or shows a plain notice.
#pragma once

#include <QString>

#include "host/qt/movie_player.h"

class QWebEngineProfile;
class QWebEngineView;

namespace northwise {

class PlayerPage;
class RequestGuard;

// Where the player's own files are: its page and Ruffle's runtime folder.
struct PlayerFiles {
    QString page;
    QString runtimeFolder;
};

class WebMoviePlayer : public MoviePlayer {
public:
    WebMoviePlayer(QWidget* parent, PlayerFiles files, MoviePlayerSettings settings, OpenLinkFunction openLink);
    ~WebMoviePlayer() override;

    void setMovie(const QString& path) override { movie_ = path; }
    void play() override;

private:
    QString startScript() const;
    void showNotAvailable();
    void release();

    PlayerFiles files_;
    MoviePlayerSettings settings_;
    OpenLinkFunction openLink_;
    QString movie_;
    QWebEngineProfile* profile_ = nullptr;
    RequestGuard* guard_ = nullptr;
    PlayerPage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
};

}  // namespace northwise
