#include "host/win32/win32_host.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "host/win32/com_apartment.h"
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
    const double dpi = GetDpiForSystem();
    return densityFor(96, 96, dpi / 96.0);
}

}  // namespace

Win32Host::Win32Host() : density_(systemDensity()) {}

Win32Host::~Win32Host() {
    movies_.clear();
    windows_.clear();
    unloaded_.clear();
    leaveComApartment();
}

Screen& Win32Host::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    windows_.push_back(std::make_unique<ScreenWindow>(definition, handlers, density_));
    ScreenWindow& window = *windows_.back();
    Screen& screen = window.screen();
    window.onCloseRequested = [this, &screen] { unloadWindow(screen); };
    window.runLoad();
    return screen;
}

void Win32Host::showWindow(Screen& screen, ShowMode mode) {
    ScreenWindow* window = windowOf(screen);
    if (!window) return;
    if (mode == ShowMode::Modeless) {
        window->show(nullptr);
        startMovie(*window);
        return;
    }
    // Over the window it was opened from, which takes no input meanwhile.
    std::vector<HWND> owners;
    for (const auto& other : windows_)
        if (other.get() != window && IsWindowVisible(other->handle())) owners.push_back(other->handle());
    for (HWND owner : owners) EnableWindow(owner, FALSE);
    window->show(owners.empty() ? nullptr : owners.front());
    startMovie(*window);
    while (isLoaded(window) && !ending_ && pumpOne()) {
    }
    // Back to the opener before the modal window goes, so Windows does not
    // activate some other program's window in between.
    for (HWND owner : owners) EnableWindow(owner, TRUE);
    if (!owners.empty() && !ending_) SetActiveWindow(owners.front());
    destroyUnloaded();
}

void Win32Host::unloadWindow(Screen& screen) {
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&screen](const auto& window) { return &window->screen() == &screen; });
    if (found == windows_.end()) return;
    (*found)->onLayout = nullptr;
    movies_.erase(&screen);
    (*found)->markUnloaded();
    ShowWindow((*found)->handle(), SW_HIDE);
    unloaded_.push_back(std::move(*found));
    windows_.erase(found);
    if (windows_.empty()) PostQuitMessage(0);
}

void Win32Host::endProgram() {
    if (ending_) return;
    ending_ = true;
    for (const auto& window : windows_) window->markUnloaded();
    PostQuitMessage(0);
}

bool Win32Host::pumpOne() {
    MSG message{};
    // Nothing waits: the first frames are out (Wine shows what was painted
    // only then), so what they did not need comes now.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        for (const auto& window : windows_) window->completeWhenIdle();
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
        exitStatus_ = got == 0 ? static_cast<int>(message.wParam) : 1;
        ending_ = true;
        // A loop inside a modal window leaves the quit to the outer one.
        PostQuitMessage(exitStatus_);
        return false;
    }
    if (!ScreenChildren::clickPushButtonOnReturn(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    destroyUnloaded();
    return true;
}

void Win32Host::destroyUnloaded() { unloaded_.clear(); }

int Win32Host::run() {
    while (!ending_ && pumpOne()) {
    }
    return exitStatus_;
}

bool Win32Host::printWindow(const Screen& screen) {
    const ScreenWindow* window = windowOf(screen);
    return window && printImageOnDefaultPrinter(window->imageWithoutFocusRing());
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

// Whether it opens is the desktop's business: the result is not awaited.
void Win32Host::OpenWithShell(const std::string& target) {
    enterComApartment();
    ShellExecuteW(nullptr, L"open", toWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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
                                                   [this](const std::string& target) { OpenWithShell(target); });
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

bool Win32Host::isLoaded(const ScreenWindow* window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const auto& loaded) { return loaded.get() == window && !loaded->unloaded(); });
}

ScreenWindow* Win32Host::windowOf(const Screen& screen) const {
    for (const auto& window : windows_)
        if (&window->screen() == &screen) return window.get();
    return nullptr;
}

}  // namespace northwise
