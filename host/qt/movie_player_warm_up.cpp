// The warm-up's idle steps; see movie_player_warm_up.h.
#include "host/qt/movie_player_warm_up.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "host/qt/movie_player_loader.h"
#include "host/qt/warm_up_memory.h"

namespace northwise {

namespace {

// How long mouse and keyboard rest before a step: the window manager and
// the compositor have shown the first frame, and a user on the move is
// answered first.
constexpr int kIdleMs = 250;

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        return true;
    default:
        return false;
    }
}

}  // namespace

MoviePlayerWarmUp::MoviePlayerWarmUp(MoviePlayerLoader& loader, QWidget& shownWindow, std::string programFolder,
                                     std::string moviePath)
    : loader_(loader),
      shownWindow_(&shownWindow),
      programFolder_(std::move(programFolder)),
      moviePath_(std::move(moviePath)) {
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMs);
    connect(&idle_, &QTimer::timeout, this, [this] { nextStep(); });
    shownWindow.installEventFilter(this);
}

MoviePlayerWarmUp::~MoviePlayerWarmUp() {
    if (inputWindow_) inputWindow_->removeEventFilter(this);
}

// The menu's window system window sees every input to the menu before its
// widgets do.
bool MoviePlayerWarmUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shownWindow_ && event->type() == QEvent::Paint && stepsDone_ == 0 && !idle_.isActive()) {
        shownWindow_->removeEventFilter(this);
        inputWindow_ = shownWindow_->windowHandle();
        if (inputWindow_) inputWindow_->installEventFilter(this);
        idle_.start();
    } else if ((idle_.isActive() || loader_.playerFilesReading().running()) && isInput(event->type())) {
        loader_.playerFilesReading().pause();  // the user's own reads go first
        idle_.start();     // starts the wait over
    }
    return false;
}

// Each step takes a turn of the event loop of its own; a rest during the
// reading lets it go on.
void MoviePlayerWarmUp::nextStep() {
    WarmUpReading& reading = loader_.playerFilesReading();
    if (stepsDone_ == 0) {
        ++stepsDone_;
        const auto afterReading = [this] { idle_.start(); };
        // An opening of the overview may have started the reading already.
        if (reading.running())
            reading.whenFinished(this, afterReading);
        else if (!reading.start(programFolder_, this, afterReading))
            idle_.start();
        return;
    }
    if (reading.running()) {
        reading.resume();
        return;
    }
    if (stepsDone_++ == 1) {
        loader_.loadModuleAhead();
        idle_.start();
        return;
    }
    if (inputWindow_) inputWindow_->removeEventFilter(this);
    if (enoughMemoryToWarmUpNow()) loader_.warmUp(moviePath_);
}

}  // namespace northwise
