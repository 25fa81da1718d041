// Stands in for the movie player while the player module is not loaded yet:
// it paints the loading line at once, and only then has the module loaded
// and the player (or the notice) put inside itself, so the window's first
// frame never waits for the web engine's libraries. Where the player's
// files are being read ahead from the disc, it waits for that reading
// first, showing the loading line meanwhile; a wait longer than a moment
// becomes a loading bar that tells how far the reading has come.
#pragma once

#include <QPointer>
#include <functional>

#include "host/qt/loading_bar.h"
#include "host/qt/movie_player.h"

namespace northwise {

class PlayerAfterFirstFrame : public MoviePlayer {
public:
    // Makes what goes inside: the player, given the movie and whether it was
    // asked to play, or a notice.
    using MakeFunction = std::function<QWidget*(QWidget* parent, const QByteArray& movie, bool play)>;
    // Runs `then` once the player's files may be loaded, unless `context`
    // is gone by then.
    using WaitFunction = std::function<void(QObject* context, std::function<void()> then)>;
    // The share of the player's files read so far, from 0 to 1.
    using ProgressFunction = std::function<double()>;

    PlayerAfterFirstFrame(QWidget* parent, MakeFunction make, WaitFunction waitForFiles, ProgressFunction progress);
    void setMovie(const QByteArray& path) override { movie_ = path; }
    void play() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showLoadingBar();

    MakeFunction make_;
    WaitFunction waitForFiles_;
    ProgressFunction progress_;
    QPointer<LoadingBar> bar_;
    QByteArray movie_;
    bool playRequested_ = false;
    bool asked_ = false;
    bool made_ = false;
};

}  // namespace northwise
