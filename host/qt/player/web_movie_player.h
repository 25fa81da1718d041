// The movie player widget: a web view with its own off-the-record profile,
// the request guard and the player page, showing the movie in Ruffle. The
// engine starts only when a movie that exists is played; until then the
// stage stays blank, and when the movie or the engine fails it shows the
// program's own one-line notice.
#pragma once

#include <QByteArray>

#include "host/qt/movie_notice.h"
#include "host/qt/movie_player.h"

class QWebEngineProfile;
class QWebEngineView;

namespace northwise {

class PlayerPage;
class RequestGuard;

// Where the player's own files are: its page and Ruffle's runtime folder.
struct PlayerFiles {
    QByteArray page;
    QByteArray runtimeFolder;
};

class WebMoviePlayer : public MoviePlayer {
public:
    WebMoviePlayer(QWidget* parent, PlayerFiles files, MoviePlayerSettings settings, OpenLinkFunction openLink);
    ~WebMoviePlayer() override;

    void setMovie(const QByteArray& path) override { movie_ = path; }
    void play() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString startScript() const;
    void fail(MovieNotice notice);
    void release();

    PlayerFiles files_;
    MoviePlayerSettings settings_;
    OpenLinkFunction openLink_;
    QByteArray movie_;
    QWebEngineProfile* profile_ = nullptr;
    RequestGuard* guard_ = nullptr;
    PlayerPage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
};

}  // namespace northwise
