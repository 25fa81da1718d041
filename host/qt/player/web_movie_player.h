// The movie player widget: a web view with its own off-the-record profile,
// the request guard and the player page, showing the movie in Ruffle. The
// engine starts when a movie that exists is played, once the stage has
// painted a quiet loading line, or earlier, hidden, when warmed up; without
// a movie the stage stays blank, and when the movie or the engine fails it
// shows the program's own one-line notice.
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

    // Starts the engine for this movie while hidden, owned by no window, and
    // has the runtime compiled on an empty movie, so that playing it later
    // only has to load the movie.
    void warmUp(const QByteArray& movie);
    // Whether the warmed-up engine still runs: one that failed or whose
    // renderer died is never taken over.
    bool warm() const { return profile_ != nullptr; }
    // Takes a warmed-up player into the window it plays in.
    void adopt(QWidget* parent, MoviePlayerSettings settings, OpenLinkFunction openLink);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startEngine(bool warmingUp);
    void createPage(bool warmingUp);
    void showPage();
    void playOnPage();
    void uncoverOnceDrawn();
    void continueAfterPaint();
    QByteArray movieFolder() const;
    QString configScript() const;
    QString movieScript() const;
    void failLater(MovieNotice notice);
    void fail(MovieNotice notice);
    void release();

    PlayerFiles files_;
    MoviePlayerSettings settings_;
    OpenLinkFunction openLink_;
    QByteArray movie_;
    QByteArray engineMovie_;  // canonical: the movie the running engine's guard was made for
    bool playRequested_ = false;
    bool painted_ = false;  // the loading line is on screen
    bool failed_ = false;
    bool warmEngine_ = false;  // the running engine was started while warming up
    int engines_ = 0;          // engines started so far
    bool pageReady_ = false;
    bool movieSent_ = false;  // the page has the movie to play
    QWebEngineProfile* profile_ = nullptr;
    RequestGuard* guard_ = nullptr;
    PlayerPage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QWidget* cover_ = nullptr;  // the loading line over the view until the page has drawn
};

}  // namespace northwise
