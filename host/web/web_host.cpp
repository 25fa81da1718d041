#include "host/web/web_host.h"

#include <utility>

#include "host/ruffle_config.h"
#include "host/web/page_bridge.h"
#include "host/web/page_window.h"

namespace northwise {

WebHost* WebHost::instance_ = nullptr;

// The page's CSS pixel is the desktop's 96 ppi pixel; the ratio says how
// many device pixels it covers.
WebHost::WebHost() : density_(densityFor(96, 96, page::devicePixelRatio())), filesUrl_(page::filesUrl()) {
    instance_ = this;
}

WebHost::~WebHost() { instance_ = nullptr; }

Screen& WebHost::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    auto window = std::make_unique<PageWindow>(nextId_++, definition, handlers, density_);
    return windows_.load(std::move(window));
}

void WebHost::showWindow(Screen& screen, ShowMode mode) { windows_.show(screen, mode); }

void WebHost::unloadWindow(Screen& screen) {
    movies_.erase(&screen);
    windows_.unload(screen);
}

void WebHost::endProgram() { windows_.endProgram(); }

bool WebHost::printWindow(const Screen& screen) {
    const auto* window = static_cast<const PageWindow*>(windows_.windowOf(screen));
    if (!window) return false;
    page::print(window->id());
    return true;
}

// Whether it opens is the browser's business: the result is not awaited.
void WebHost::OpenWithShell(const std::string& target) { page::open(target); }

void WebHost::setMovie(Screen& screen, Element& movie, const std::string& path) {
    movies_[&screen] = {&movie, path};
}

void WebHost::playMovie(Screen& screen, Element& movie) {
    WindowMovie& entry = movies_[&screen];
    entry.element = &movie;
    entry.playing = false;
    auto* window = static_cast<PageWindow*>(windows_.windowOf(screen));
    if (!window) return;
    // Started once the window is on screen, where it plays over the element,
    // then kept on the element at each layout.
    window->onLayout = [this, window] { layOutMovie(*window); };
    if (window->onScreen()) layOutMovie(*window);
}

void WebHost::layOutMovie(PageWindow& window) {
    const auto found = movies_.find(&window.screen());
    if (found == movies_.end()) return;
    WindowMovie& entry = found->second;
    const PixelRect stage = window.rectOf(*entry.element);
    if (std::exchange(entry.playing, true)) {
        page::placeMovie(window.id(), stage);
        return;
    }
    page::playMovie(window.id(), stage, entry.url, ruffleSettingsFor(entry.element->definition().playerSettings));
}

PageWindow* WebHost::window(int id) const {
    for (const std::unique_ptr<HostWindow>& loaded : windows_.windows())
        if (auto* window = static_cast<PageWindow*>(loaded.get()); window->id() == id) return window;
    return nullptr;
}

PageWindow* WebHost::keyboardWindow() const {
    PageWindow* found = nullptr;
    for (const std::unique_ptr<HostWindow>& loaded : windows_.windows())
        if (auto* window = static_cast<PageWindow*>(loaded.get()); window->onScreen() && !window->core().blocked())
            found = window;
    return found;
}

void WebHost::runModal(HostWindow& window) {
    while (windows_.isLoaded(&window) && !windows_.ending()) page::waitForModal();
}

void WebHost::stopModal(HostWindow&) { page::wakeModal(); }

void WebHost::callAfterEvent(std::function<void()> call) { afterEvent_.push_back(std::move(call)); }

void WebHost::eventDone() {
    for (std::function<void()>& call : std::exchange(afterEvent_, {})) call();
}

void WebHost::pageActive(bool active) {
    pageActive_ = active;
    if (PageWindow* window = keyboardWindow()) window->core().setActive(active);
}

void WebHost::quit() {
    page::wakeModal();
    page::quit();
}

}  // namespace northwise
