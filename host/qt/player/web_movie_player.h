// The movie player widget: a web view with its own off-the-record profile,
// the request guard and the player page, showing the movie in Ruffle. The
// engine starts when a movie that exists is played, once the stage has
// painted a quiet loading line, or earlier, hidden, when warmed up; without
// a movie the stage stays blank, and when the movie or the engine fails it
// shows the program's own one-line notice. Its course is one PlayerState.
#pragma once

#include <QByteArray>
#include <memory>

#include "host/qt/movie_notice.h"
#include "host/qt/movie_player.h"
#include "host/qt/player/player_state.h"

namespace northwise {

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

    // Starts the engine for this movie while hidden, owned by no window, and
    // has the runtime compiled on an empty movie, so that playing it later
    // only has to load the movie.
    void warmUp(const QByteArray& movie);
    // Whether a warmed-up engine runs hidden, ready to be taken over: one
    // that failed or whose renderer died is not.
    bool isWarm() const { return state_ == PlayerState::WarmingUp; }
    // Takes a warmed-up player into the window it plays in.
    void adopt(QWidget* parent, MoviePlayerSettings settings, OpenLinkFunction openLink);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Engine;

    void step(PlayerStep step);
    void startEngine();
    void createPage();
    void showPage();
    void sendMovie();
    void uncoverOnceDrawn();
    void continueAfterPaint();
    void failLater(MovieNotice notice);
    void fail(MovieNotice notice);

    PlayerFiles files_;
    MoviePlayerSettings settings_;
    OpenLinkFunction openLink_;
    QByteArray movie_;
    PlayerState state_ = PlayerState::Idle;
    // There while the state runs an engine; it goes as a whole.
    std::unique_ptr<Engine> engine_;
};

}  // namespace northwise
