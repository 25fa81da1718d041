#include "tests/support/fake_host.h"

#include <algorithm>
#include <stdexcept>

namespace northwise::testing {

Screen& FakeHost::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    auto screen = std::make_unique<Screen>(definition, definition.clientSize.width + kFrameWidth,
                                           definition.clientSize.height + kFrameHeight);
    Screen& loaded = *screen;
    auto router = std::make_unique<PressRouter>(loaded, handlers);
    auto focus = std::make_unique<KeyboardFocus>(loaded, handlers, *router);
    windows_.push_back({std::move(screen), &handlers, std::move(router), std::move(focus)});
    handlers.Form_Load(loaded);
    return loaded;
}

void FakeHost::showWindow(Screen& screen, ShowMode mode) {
    Window* window = windowOf(screen);
    if (!window) throw std::logic_error("show of a window that is not loaded");
    events.push_back(mode == ShowMode::Modal ? "show modal" : "show");
    window->handlers->Form_Resize(screen);
    if (mode == ShowMode::Modeless) return;
    if (whileModal) whileModal(screen);
    if (isLoaded(screen)) throw std::logic_error("a modal window must be unloaded before its show returns");
}

void FakeHost::unloadWindow(Screen& screen) {
    events.push_back("unload " + std::string(screen.definition().name));
    // Destroyed at once, though the handler that unloads is still running:
    // the strictest host the contract allows.
    std::erase_if(windows_, [&](const Window& window) { return window.screen.get() == &screen; });
}

bool FakeHost::printWindow(const Screen&) {
    ++printRequests;
    return printSucceeds;
}

bool FakeHost::isLoaded(const Screen& screen) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [&](const Window& window) { return window.screen.get() == &screen; });
}

FakeHost::Window* FakeHost::windowOf(const Screen& screen) {
    for (Window& window : windows_)
        if (window.screen.get() == &screen) return &window;
    return nullptr;
}

Element* FakeHost::shownElement(Screen& screen, const std::string& name) {
    if (name.empty()) return nullptr;
    Element& element = screen.element(name);
    return screen.isShown(element) ? &element : nullptr;
}

void FakeHost::press(Screen& screen, const std::string& element, MouseButton button, bool shift, bool ctrl,
                     bool alt) {
    if (Window* window = windowOf(screen))
        window->router->press(shownElement(screen, element), {button, shift, ctrl, alt});
}

void FakeHost::release(Screen& screen, const std::string& overElement, MouseButton button) {
    if (Window* window = windowOf(screen)) {
        window->router->release(shownElement(screen, overElement), {button});
    }
}

void FakeHost::click(Screen& screen, const std::string& element, MouseButton button) {
    press(screen, element, button);
    release(screen, element, button);
}

void FakeHost::losePress(Screen& screen) {
    if (Window* window = windowOf(screen)) window->router->lose();
}

void FakeHost::key(Screen& screen, int keyCode, bool shift) {
    Window* window = windowOf(screen);
    if (!window) return;
    window->handlers->Form_KeyDown(screen, keyCode);
    if (ended || !isLoaded(screen)) return;
    if (const std::optional<FocusKey> focusKey = focusKeyFor(keyCode, shift)) {
        window->focus->keyDown(*focusKey);
        afterHandler(screen);
    }
}

void FakeHost::keyUp(Screen& screen, int keyCode) {
    Window* window = windowOf(screen);
    if (!window) return;
    if (const std::optional<FocusKey> focusKey = focusKeyFor(keyCode, false)) {
        window->focus->keyUp(*focusKey);
        afterHandler(screen);
    }
}

void FakeHost::activate(Screen& screen, const std::string& element) {
    Window* window = windowOf(screen);
    Element* target = shownElement(screen, element);
    if (!window || !target) return;
    activateElement(*window->router, *target);
    afterHandler(screen);
}

std::string FakeHost::focused(Screen& screen) {
    Window* window = windowOf(screen);
    const Element* element = window ? window->focus->focused() : nullptr;
    return element ? std::string(element->name()) : std::string();
}

void FakeHost::afterHandler(Screen& screen) {
    if (ended) return;
    for (Window& window : windows_)
        if (window.screen.get() == &screen) window.focus->follow();
}

void FakeHost::resize(Screen& screen, float outerWidth, float outerHeight) {
    if (Window* window = windowOf(screen)) {
        screen.setWidth(outerWidth);
        screen.setHeight(outerHeight);
        window->handlers->Form_Resize(screen);
    }
}

}  // namespace northwise::testing
