#include "host/win32/win32_host.h"

#include <windows.h>
#include <shellapi.h>

#include <utility>

#include "host/win32/com_apartment.h"
#include "host/win32/dpi_functions.h"
#include "host/ruffle_config.h"
#include "host/win32/overview_movie.h"
#include "host/win32/screen_children.h"
#include "host/win32/screen_window.h"
#include "host/win32/wide_text.h"
#include "host/win32/window_printer.h"

namespace northwise {
namespace {

// Windows knows no device pixel ratio beside its dots per inch: 96 is 1.
DisplayDensity systemDensity() {
    const double dpi = dpiForSystem();
    return densityFor(96, 96, dpi / 96.0);
}

}  // namespace

Win32Host::ComApartmentLeaver::~ComApartmentLeaver() { leaveComApartment(); }

Win32Host::Win32Host() : density_(systemDensity()) {}

// The browsers and their servers stop before the windows they play over go.
Win32Host::~Win32Host() { movies_.clear(); }

Screen& Win32Host::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    auto window = std::make_unique<ScreenWindow>(definition, handlers, density_);
    ScreenWindow& loaded = *window;
    loaded.onCloseRequested = [this, &loaded] { unloadWindow(loaded.screen()); };
    loaded.onShown = [this, &loaded] { startMovie(loaded); };
    return windows_.load(std::move(window));
}

void Win32Host::showWindow(Screen& screen, ShowMode mode) { windows_.show(screen, mode); }

void Win32Host::unloadWindow(Screen& screen) {
    if (ScreenWindow* window = windowOf(screen)) window->onLayout = nullptr;
    movies_.erase(&screen);
    windows_.unload(screen);
}

void Win32Host::endProgram() { windows_.endProgram(); }

void Win32Host::runModal(HostWindow& window) {
    while (windows_.isLoaded(&window) && !windows_.ending() && !quitting_ && pumpOne()) {
    }
}

void Win32Host::quit() { PostQuitMessage(0); }

bool Win32Host::pumpOne() {
    MSG message{};
    // Nothing waits: the first frames are out (Wine shows what was painted
    // only then), so what they did not need comes now.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        for (const auto& window : windows_.windows()) static_cast<ScreenWindow&>(*window).completeWhenIdle();
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
        exitStatus_ = got == 0 ? static_cast<int>(message.wParam) : 1;
        quitting_ = true;
        // A loop inside a modal window leaves the quit to the outer one.
        PostQuitMessage(exitStatus_);
        return false;
    }
    if (!ScreenChildren::clickPushButtonOnReturn(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    for (std::function<void()>& call : std::exchange(afterEvent_, {})) call();
    return true;
}

int Win32Host::run() {
    while (!windows_.ending() && !quitting_ && pumpOne()) {
    }
    return exitStatus_;
}

bool Win32Host::printWindow(const Screen& screen) {
    const ScreenWindow* window = windowOf(screen);
    return window && printImageOnDefaultPrinter(window->printImage());
}

std::string Win32Host::programFolder() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return toUtf8(path.substr(0, path.find_last_of(L"\\/")));
}

// What the opened program does is the desktop's business: it is not awaited.
void Win32Host::OpenWithShell(const std::string& target) { openWithShell(target); }

bool Win32Host::openWithShell(const std::string& target) {
    enterComApartment();
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", toWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Above 32 it succeeded.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

void Win32Host::setMovie(Screen& screen, Element& movie, const std::string& path) {
    WindowMovie& entry = movies_[&screen];
    entry.element = &movie;
    entry.path = path;
}

void Win32Host::playMovie(Screen& screen, Element& movie) {
    WindowMovie& entry = movies_[&screen];
    entry.element = &movie;
    entry.player = std::make_unique<OverviewMovie>(entry.path, ruffleSettingsFor(movie.definition().playerSettings),
                                                   [this](const std::string& target) { return openWithShell(target); });
    // Played again on a window already on screen: the new player starts now.
    if (ScreenWindow* window = windowOf(screen); window && IsWindowVisible(window->handle())) startMovie(*window);
}

void Win32Host::startMovie(ScreenWindow& window) {
    const auto found = movies_.find(&window.screen());
    if (found == movies_.end() || !found->second.player) return;
    found->second.player->start(window.handle(), window.clientRectOf(*found->second.element));
    // Looked up at each layout, not held: playing again replaces the player.
    window.onLayout = [this, &window] { placeMovie(window); };
}

void Win32Host::placeMovie(ScreenWindow& window) {
    const auto found = movies_.find(&window.screen());
    if (found != movies_.end() && found->second.player)
        found->second.player->place(window.clientRectOf(*found->second.element));
}

ScreenWindow* Win32Host::windowOf(const Screen& screen) const {
    return static_cast<ScreenWindow*>(windows_.windowOf(screen));
}

}  // namespace northwise
