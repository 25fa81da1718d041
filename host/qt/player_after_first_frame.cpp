// The stand-in player's first frame and what follows it; see
// player_after_first_frame.h.
#include "host/qt/player_after_first_frame.h"

#include <unistd.h>

#include <QTimer>
#include <QVBoxLayout>

#include "host/qt/movie_stage.h"

namespace northwise {

PlayerAfterFirstFrame::PlayerAfterFirstFrame(QWidget* parent, MakeFunction make, WaitFunction waitForFiles)
    : MoviePlayer(parent), make_(std::move(make)), waitForFiles_(std::move(waitForFiles)) {
    setAutoFillBackground(true);
    setMovieStageColours(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PlayerAfterFirstFrame::play() {
    playRequested_ = true;
    update();
}

void PlayerAfterFirstFrame::paintEvent(QPaintEvent*) {
    if (made_) return;
    if (playRequested_ && access(movie_.constData(), R_OK) == 0) paintLoadingLine(*this);
    if (asked_) return;
    asked_ = true;
    QTimer::singleShot(0, this, [this] {
        waitForFiles_(this, [this] {
            made_ = true;
            QWidget* inner = make_(this, movie_, playRequested_);
            layout()->addWidget(inner);
            inner->show();
        });
    });
}

}  // namespace northwise
