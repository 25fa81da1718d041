// The warm-up's idle steps and its memory rule; see movie_player_warm_up.h.
#include "host/qt/movie_player_warm_up.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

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

// Read with the standard library: /proc files report no size, and QFile
// takes that as being at their end.
std::string procMeminfo() {
    std::ifstream file("/proc/meminfo");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
    if (enoughMemoryToWarmUp(procMeminfo())) loader_.warmUp(moviePath_);
}

bool enoughMemoryToWarmUp(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    const size_t at = meminfo.find(key);
    if (at == std::string_view::npos) return false;
    std::string_view rest = meminfo.substr(at + key.size());
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    long long kb = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kb);
    return error == std::errc() && std::string_view(end, rest.data() + rest.size()).starts_with(" kB") &&
           kb >= kWarmUpMemoryKb;
}

}  // namespace northwise
