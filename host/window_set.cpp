// The program's loaded windows and their life; see window_set.h.
#include "host/window_set.h"

#include <algorithm>

namespace northwise {

Screen& WindowSet::load(std::unique_ptr<HostWindow> window) {
    HostWindow& loaded = *windows_.emplace_back(std::move(window));
    loaded.core().load();
    return loaded.core().screen();
}

void WindowSet::show(Screen& screen, ShowMode mode) {
    HostWindow* window = windowOf(screen);
    if (!window) return;
    if (mode == ShowMode::Modeless) {
        window->showOnScreen(nullptr, mode);
        return;
    }
    std::vector<HostWindow*> blocked;
    for (const std::unique_ptr<HostWindow>& other : windows_)
        if (other.get() != window && other->onScreen()) blocked.push_back(other.get());
    for (HostWindow* other : blocked) {
        other->core().block();
        other->blockForModal();
    }
    modal_.push_back(window);
    window->showOnScreen(blocked.empty() ? nullptr : blocked.front(), mode);
    if (isLoaded(window) && !ending_) loop_.runModal(*window);
    modal_.pop_back();
    // Back to the opener before the modal window goes, so the desktop does
    // not activate some other program's window in between.
    for (HostWindow* other : blocked) {
        if (!isLoaded(other)) continue;
        other->core().unblock();
        other->unblockAfterModal(other == blocked.front() && !ending_);
    }
    // The modal loop is over, and every event it handled with it.
    destroyUnloaded(false);
    destroyAfterEvent();
}

void WindowSet::unload(Screen& screen) {
    const auto found = std::find_if(windows_.begin(), windows_.end(), [&screen](const std::unique_ptr<HostWindow>& window) {
        return &window->core().screen() == &screen;
    });
    if (found == windows_.end()) return;
    std::unique_ptr<HostWindow> window = std::move(*found);
    windows_.erase(found);
    window->core().unload();
    window->hideFromScreen();
    if (std::find(modal_.begin(), modal_.end(), window.get()) != modal_.end()) loop_.stopModal(*window);
    unloaded_.push_back({std::move(window), modal_.size()});
    destroyAfterEvent();
    if (windows_.empty()) loop_.quit();
}

void WindowSet::destroyAfterEvent() {
    if (destroyAsked_ || unloaded_.empty()) return;
    destroyAsked_ = true;
    loop_.callAfterEvent([this] {
        destroyAsked_ = false;
        destroyUnloaded(true);
    });
}

void WindowSet::destroyUnloaded(bool afterEvent) {
    const std::size_t running = modal_.size();
    std::vector<std::unique_ptr<HostWindow>> done;
    std::erase_if(unloaded_, [&](Unloaded& unloaded) {
        if (unloaded.depth < running || (unloaded.depth == running && !afterEvent)) return false;
        // Its show is still running: it goes as that returns.
        if (std::find(modal_.begin(), modal_.end(), unloaded.window.get()) != modal_.end()) return false;
        done.push_back(std::move(unloaded.window));
        return true;
    });
}

void WindowSet::endProgram() {
    if (ending_) return;
    ending_ = true;
    for (const std::unique_ptr<HostWindow>& window : windows_) window->core().unload();
    loop_.quit();
}

HostWindow* WindowSet::windowOf(const Screen& screen) const {
    for (const std::unique_ptr<HostWindow>& window : windows_)
        if (&window->core().screen() == &screen) return window.get();
    return nullptr;
}

bool WindowSet::isLoaded(const HostWindow* window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [window](const std::unique_ptr<HostWindow>& loaded) { return loaded.get() == window; });
}

}  // namespace northwise
