#include "host/qt/qt_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "host/qt/accessibility/screen_accessibility.h"
#include "host/qt/detached_process.h"
#include "host/qt/movie_player_loader.h"
#include "host/qt/movie_player_warm_up.h"
#include "host/qt/window_printer.h"

namespace northwise {

QtHost::QtHost()
    : density_(displayDensity(QGuiApplication::primaryScreen())),
      playerLoader_(std::make_unique<MoviePlayerLoader>(*this)) {
    ScreenAccessibility::installFactory();
}

QtHost::~QtHost() { warmUp_.reset(); }

Screen& QtHost::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    auto window = std::make_unique<ScreenWindow>(definition, handlers, density_);
    ScreenWindow& loaded = *window;
    loaded.onCloseRequested = [this, &loaded] { unloadWindow(loaded.screen()); };
    return windows_.load(std::move(window));
}

void QtHost::showWindow(Screen& screen, ShowMode mode) { windows_.show(screen, mode); }

void QtHost::unloadWindow(Screen& screen) { windows_.unload(screen); }

void QtHost::endProgram() {
    if (windows_.ending()) return;
    warmUp_.reset();
    playerLoader_->endWarmUp();
    windows_.endProgram();
}

void QtHost::runModal(HostWindow& window) {
    QEventLoop loop;
    static_cast<ScreenWindow&>(window).setModalLoop(&loop);
    loop.exec();
    static_cast<ScreenWindow&>(window).setModalLoop(nullptr);
}

void QtHost::stopModal(HostWindow& window) {
    if (QEventLoop* loop = static_cast<ScreenWindow&>(window).modalLoop()) loop->quit();
}

void QtHost::callAfterEvent(std::function<void()> call) {
    QMetaObject::invokeMethod(&afterEventCalls_, std::move(call), Qt::QueuedConnection);
}

void QtHost::quit() { QCoreApplication::exit(0); }

void QtHost::warmUpMoviePlayer(const Screen& shown, const std::string& moviePath) {
    if (ScreenWindow* window = windowOf(shown))
        warmUp_ = std::make_unique<MoviePlayerWarmUp>(*playerLoader_, *window, programFolder(), moviePath);
}

void QtHost::unpackWebEngineInto(WebEngineCopyFile& copy) { playerLoader_->playerFilesReading().unpackInto(copy); }

int QtHost::run() { return windows_.ending() ? 0 : QApplication::exec(); }

float QtHost::twipsPerPixel() const { return density_.twipsPerPixelX; }

bool QtHost::printWindow(const Screen& screen) {
    ScreenWindow* window = windowOf(screen);
    return window && printImageOnDefaultPrinter(window->imageWithoutFocusRing());
}

// Read as bytes from the kernel: a folder name that is not valid UTF-8 would
// not survive a trip through QString.
std::string QtHost::programFolder() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && program.has_parent_path()) return program.parent_path().native();
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

// The target is the opener's only argument, passed byte for byte, and no
// shell is involved, so nothing in a path can change what runs. Whether it
// opens is the desktop's business: the result is not awaited.
void QtHost::OpenWithShell(const std::string& target) { startDetached("xdg-open", {target}); }

void QtHost::setMovie(Screen& screen, Element& movie, const std::string& path) {
    if (ScreenWindow* window = windowOf(screen)) playerLoader_->setMovie(*window, movie, path);
}

void QtHost::playMovie(Screen& screen, Element& movie) {
    if (ScreenWindow* window = windowOf(screen)) playerLoader_->play(*window, movie);
}

ScreenWindow* QtHost::windowOf(const Screen& screen) const {
    return static_cast<ScreenWindow*>(windows_.windowOf(screen));
}

}  // namespace northwise
