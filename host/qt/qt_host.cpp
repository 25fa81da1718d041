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

QtHost::~QtHost() {
    warmUp_.reset();
    for (const QPointer<ScreenWindow>& window : windows_) delete window.data();
}

Screen& QtHost::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    auto* window = new ScreenWindow(definition, handlers, density_);
    windows_.emplace_back(window);
    Screen& screen = window->screen();
    window->onCloseRequested = [this, &screen] { unloadWindow(screen); };
    window->runLoad();
    return screen;
}

void QtHost::showWindow(Screen& screen, ShowMode mode) {
    ScreenWindow* window = windowOf(screen);
    if (!window) return;
    if (mode == ShowMode::Modeless) {
        window->showFromScreen();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    window->setModalLoop(&loop);
    // Over the window it was opened from: the first shown one, the menu.
    const QWidget* opener = nullptr;
    for (const QPointer<ScreenWindow>& other : windows_)
        if (other && other != window && other->isVisible()) {
            opener = other;
            break;
        }
    window->showFromScreen(opener);
    loop.exec();
    // Unloaded by now: drop the window and its player at once rather than
    // waiting for the outer loop.
    delete window;
}

void QtHost::unloadWindow(Screen& screen) {
    ScreenWindow* window = windowOf(screen);
    if (!window) return;
    window->markUnloaded();
    window->hide();
    std::erase(windows_, window);
    if (QEventLoop* loop = window->modalLoop())
        loop->quit();
    else
        window->deleteLater();
    if (windows_.empty()) QCoreApplication::exit(0);
}

void QtHost::endProgram() {
    if (ending_) return;
    ending_ = true;
    warmUp_.reset();
    playerLoader_->endWarmUp();
    for (const QPointer<ScreenWindow>& window : windows_)
        if (window) window->markUnloaded();
    QCoreApplication::exit(0);
}

void QtHost::warmUpMoviePlayer(const Screen& shown, const std::string& moviePath) {
    if (ScreenWindow* window = windowOf(shown))
        warmUp_ = std::make_unique<MoviePlayerWarmUp>(*playerLoader_, *window, programFolder(), moviePath);
}

int QtHost::run() { return ending_ ? 0 : QApplication::exec(); }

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
    for (const QPointer<ScreenWindow>& window : windows_)
        if (window && &window->screen() == &screen) return window;
    return nullptr;
}

}  // namespace northwise
