#include "tests/support/fake_host.h"

#include <stdexcept>
#include <utility>

namespace northwise::testing {

Screen& FakeHost::loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) {
    auto window = std::make_unique<Window>(*this, definition, handlers);
    window->core().setActive(true);
    Screen& loaded = windows_.load(std::move(window));
    eventHandled();
    return loaded;
}

void FakeHost::eventHandled() {
    for (std::function<void()>& call : std::exchange(afterEvent_, {})) call();
}

void FakeHost::Window::showOnScreen(HostWindow*, ShowMode mode) {
    host.events.push_back(mode == ShowMode::Modal ? "show modal" : "show");
    shown = true;
    core_.resize(core_.screen().Width(), core_.screen().Height());
}

void FakeHost::Window::refresh() {
    for (const AccessibleChange& change : states.changes()) {
        const char* kind = change.kind == AccessibleChange::Kind::Shown    ? "shown "
                           : change.kind == AccessibleChange::Kind::Hidden ? "hidden "
                                                                           : "focused ";
        accessibleChanges.push_back(kind + std::string(states.at(change.index).element->name()));
    }
}

void FakeHost::showWindow(Screen& screen, ShowMode mode) {
    if (!windowOf(screen)) throw std::logic_error("show of a window that is not loaded");
    windows_.show(screen, mode);
    if (mode == ShowMode::Modal && isLoaded(screen))
        throw std::logic_error("a modal window must be unloaded before its show returns");
}

void FakeHost::runModal(HostWindow& window) {
    if (whileModal) whileModal(window.core().screen());
}

void FakeHost::unloadWindow(Screen& screen) {
    events.push_back("unload " + std::string(screen.definition().name));
    windows_.unload(screen);
}

void FakeHost::endProgram() {
    ended = true;
    windows_.endProgram();
}

bool FakeHost::printWindow(const Screen&) {
    ++printRequests;
    return printSucceeds;
}

bool FakeHost::isLoaded(const Screen& screen) const { return windows_.windowOf(screen) != nullptr; }

FakeHost::Window* FakeHost::windowOf(const Screen& screen) { return static_cast<Window*>(windows_.windowOf(screen)); }

Element* FakeHost::pointerTarget(Screen& screen, const std::string& name) {
    if (name.empty()) return nullptr;
    Element& element = screen.element(name);
    return screen.isShown(element) && WindowCore::takesPointer(element) ? &element : nullptr;
}

void FakeHost::press(Screen& screen, const std::string& element, MouseButton button, bool shift, bool ctrl,
                     bool alt) {
    if (Window* window = windowOf(screen))
        window->core_.press(pointerTarget(screen, element), {button, shift, ctrl, alt});
    eventHandled();
}

void FakeHost::release(Screen& screen, const std::string& overElement, MouseButton button) {
    if (Window* window = windowOf(screen)) window->core_.release(pointerTarget(screen, overElement), {button});
    eventHandled();
}

// A push button takes its own click, as the toolkit's button does; a picture
// is pressed and released.
void FakeHost::click(Screen& screen, const std::string& element, MouseButton button) {
    Element& clicked = screen.element(element);
    if (clicked.kind() == ElementKind::ButtonElement) {
        Window* window = windowOf(screen);
        if (window && button == MouseButton::Left && screen.isShown(clicked)) window->core_.click(clicked);
        eventHandled();
        return;
    }
    press(screen, element, button);
    release(screen, element, button);
}

void FakeHost::losePress(Screen& screen) {
    if (Window* window = windowOf(screen)) window->core_.losePress();
    eventHandled();
}

void FakeHost::key(Screen& screen, int keyCode, bool shift) {
    if (Window* window = windowOf(screen)) window->core_.keyDown(keyCode, shift, false);
    eventHandled();
}

void FakeHost::keyUp(Screen& screen, int keyCode) {
    if (Window* window = windowOf(screen)) window->core_.keyUp(keyCode, false);
    eventHandled();
}

void FakeHost::activate(Screen& screen, const std::string& element) {
    if (Window* window = windowOf(screen)) window->core_.activate(screen.element(element));
    eventHandled();
}

std::vector<std::string> FakeHost::takeAccessibleChanges(Screen& screen) {
    Window* window = windowOf(screen);
    return window ? std::exchange(window->accessibleChanges, {}) : std::vector<std::string>{};
}

std::string FakeHost::focused(Screen& screen) {
    Window* window = windowOf(screen);
    const Element* element = window ? window->core_.keyboardFocus() : nullptr;
    return element ? std::string(element->name()) : std::string();
}

void FakeHost::resize(Screen& screen, float outerWidth, float outerHeight) {
    if (Window* window = windowOf(screen)) window->core_.resize(outerWidth, outerHeight);
    eventHandled();
}

void FakeHost::setActive(Screen& screen, bool active) {
    if (Window* window = windowOf(screen)) window->core_.setActive(active);
    eventHandled();
}

}  // namespace northwise::testing
