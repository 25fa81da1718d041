// The stand-in player's first frame and what follows it; see
// player_after_first_frame.h.
#include "host/qt/player_after_first_frame.h"

#include <unistd.h>

#include <QTimer>
#include <QVBoxLayout>

#include "host/qt/movie_stage.h"

namespace northwise {

PlayerAfterFirstFrame::PlayerAfterFirstFrame(QWidget* parent, MakeFunction make)
    : MoviePlayer(parent), make_(std::move(make)) {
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
    made_ = true;
    if (playRequested_ && access(movie_.constData(), R_OK) == 0) paintLoadingLine(*this);
    QTimer::singleShot(0, this, [this] {
        QWidget* inner = make_(this, movie_, playRequested_);
        layout()->addWidget(inner);
        inner->show();
    });
}

}  // namespace northwise
