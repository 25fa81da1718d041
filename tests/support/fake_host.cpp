#include "tests/support/fake_host.h"

#include <algorithm>
#include <stdexcept>

namespace northwise::testing {

Screen& FakeHost::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    Window& window = *windows_.emplace_back(std::make_unique<Window>(definition, handlers));
    window.core.load();
    return window.core.screen();
}

void FakeHost::showWindow(Screen& screen, ShowMode mode) {
    Window* window = windowOf(screen);
    if (!window) throw std::logic_error("show of a window that is not loaded");
    events.push_back(mode == ShowMode::Modal ? "show modal" : "show");
    window->core.resize(screen.Width(), screen.Height());
    if (mode == ShowMode::Modeless) return;
    if (whileModal) whileModal(screen);
    if (isLoaded(screen)) throw std::logic_error("a modal window must be unloaded before its show returns");
}

void FakeHost::unloadWindow(Screen& screen) {
    events.push_back("unload " + std::string(screen.definition().name));
    // Destroyed at once, though the handler that unloads is still running:
    // the strictest host the contract allows.
    std::erase_if(windows_, [&](const std::unique_ptr<Window>& window) { return &window->core.screen() == &screen; });
}

void FakeHost::endProgram() {
    ended = true;
    for (const std::unique_ptr<Window>& window : windows_) window->core.unload();
}

bool FakeHost::printWindow(const Screen&) {
    ++printRequests;
    return printSucceeds;
}

bool FakeHost::isLoaded(const Screen& screen) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [&](const std::unique_ptr<Window>& window) { return &window->core.screen() == &screen; });
}

FakeHost::Window* FakeHost::windowOf(const Screen& screen) {
    for (const std::unique_ptr<Window>& window : windows_)
        if (&window->core.screen() == &screen) return window.get();
    return nullptr;
}

Element* FakeHost::pointerTarget(Screen& screen, const std::string& name) {
    if (name.empty()) return nullptr;
    Element& element = screen.element(name);
    return screen.isShown(element) && WindowCore::takesPointer(element) ? &element : nullptr;
}

void FakeHost::press(Screen& screen, const std::string& element, MouseButton button, bool shift, bool ctrl,
                     bool alt) {
    if (Window* window = windowOf(screen))
        window->core.press(pointerTarget(screen, element), {button, shift, ctrl, alt});
}

void FakeHost::release(Screen& screen, const std::string& overElement, MouseButton button) {
    if (Window* window = windowOf(screen)) window->core.release(pointerTarget(screen, overElement), {button});
}

// A push button takes its own click, as the toolkit's button does; a picture
// is pressed and released.
void FakeHost::click(Screen& screen, const std::string& element, MouseButton button) {
    Element& clicked = screen.element(element);
    if (clicked.kind() == ElementKind::ButtonElement) {
        Window* window = windowOf(screen);
        if (window && button == MouseButton::Left && screen.isShown(clicked)) window->core.click(clicked);
        return;
    }
    press(screen, element, button);
    release(screen, element, button);
}

void FakeHost::losePress(Screen& screen) {
    if (Window* window = windowOf(screen)) window->core.losePress();
}

void FakeHost::key(Screen& screen, int keyCode, bool shift) {
    if (Window* window = windowOf(screen)) window->core.keyDown(keyCode, shift, false);
}

void FakeHost::keyUp(Screen& screen, int keyCode) {
    if (Window* window = windowOf(screen)) window->core.keyUp(keyCode, false);
}

void FakeHost::activate(Screen& screen, const std::string& element) {
    if (Window* window = windowOf(screen)) window->core.activate(screen.element(element));
}

std::string FakeHost::focused(Screen& screen) {
    Window* window = windowOf(screen);
    const Element* element = window ? window->core.keyboardFocus() : nullptr;
    return element ? std::string(element->name()) : std::string();
}

void FakeHost::resize(Screen& screen, float outerWidth, float outerHeight) {
    if (Window* window = windowOf(screen)) window->core.resize(outerWidth, outerHeight);
}

}  // namespace northwise::testing
