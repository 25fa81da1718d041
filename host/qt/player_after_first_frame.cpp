// The stand-in player's first frame and what follows it; see
// player_after_first_frame.h.
#include "host/qt/player_after_first_frame.h"

#include <unistd.h>

#include <QTimer>
#include <QVBoxLayout>

#include "host/qt/movie_stage.h"

namespace northwise {

namespace {

// A fast medium never flashes the bar; how often it follows the reading.
constexpr int kBarAfterMs = 300, kBarStepMs = 100;

}  // namespace

PlayerAfterFirstFrame::PlayerAfterFirstFrame(QWidget* parent, MakeFunction make, WaitFunction waitForFiles,
                                             ProgressFunction progress)
    : MoviePlayer(parent), make_(std::move(make)), waitForFiles_(std::move(waitForFiles)), progress_(std::move(progress)) {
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
    if (made_ || bar_) return;
    if (playRequested_ && access(movie_.constData(), R_OK) == 0) paintLoadingLine(*this);
    if (asked_) return;
    asked_ = true;
    QTimer::singleShot(kBarAfterMs, this, [this] {
        if (!made_ && playRequested_) showLoadingBar();
    });
    QTimer::singleShot(0, this, [this] {
        waitForFiles_(this, [this] {
            made_ = true;
            delete bar_;
            QWidget* inner = make_(this, movie_, playRequested_);
            layout()->addWidget(inner);
            inner->show();
        });
    });
}

void PlayerAfterFirstFrame::showLoadingBar() {
    bar_ = new LoadingBar(this);
    bar_->setShare(progress_());
    layout()->addWidget(bar_);
    bar_->show();
    auto* follow = new QTimer(bar_);
    connect(follow, &QTimer::timeout, bar_, [this] { bar_->setShare(progress_()); });
    follow->start(kBarStepMs);
}

}  // namespace northwise
