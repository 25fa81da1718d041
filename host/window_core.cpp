#include "host/window_core.h"

namespace northwise {

WindowCore::WindowCore(const ScreenDefinition& definition, WindowHandlers& handlers, WindowView& view)
    : handlers_(handlers),
      view_(view),
      screen_(std::make_unique<Screen>(
          definition, static_cast<float>(definition.clientSize.width) + kNominalFrameWidth * kLayoutTwipsPerPixel,
          static_cast<float>(definition.clientSize.height) + kNominalFrameHeight * kLayoutTwipsPerPixel)),
      router_(*screen_, handlers),
      focus_(*screen_, handlers, router_),
      outerWidthBeforeLoad_(screen_->Width()) {}

WindowCore::~WindowCore() { *live_ = false; }

void WindowCore::dispatch(const std::function<void()>& handler) {
    if (unloaded_) return;
    const std::shared_ptr<const bool> live = live_;
    handler();
    if (!*live || unloaded_) return;
    focus_.follow();
    view_.refresh();
}

void WindowCore::load() {
    if (loaded_) return;
    loaded_ = true;
    outerWidthBeforeLoad_ = screen_->Width();
    dispatch([this] { handlers_.Form_Load(*screen_); });
}

void WindowCore::resize(float outerWidth, float outerHeight) {
    if (unloaded_) return;
    screen_->setWidth(outerWidth);
    screen_->setHeight(outerHeight);
    dispatch([this] { handlers_.Form_Resize(*screen_); });
}

void WindowCore::press(Element* target, const MouseEvent& event) {
    if (blocked()) return;
    dispatch([&] { router_.press(target, event); });
}

void WindowCore::release(Element* under, const MouseEvent& event) {
    dispatch([&] { router_.release(under, event); });
}

void WindowCore::losePress() {
    if (router_.pressed()) dispatch([this] { router_.lose(); });
}

void WindowCore::click(Element& element) {
    if (blocked()) return;
    dispatch([&] { handlers_.click(*screen_, element); });
}

void WindowCore::keyDown(int keyCode, bool shift, bool autoRepeat) {
    if (blocked()) return;
    const std::shared_ptr<const bool> live = live_;
    dispatch([&] { handlers_.Form_KeyDown(*screen_, keyCode); });
    if (!*live) return;
    const std::optional<FocusKey> key = focusKeyFor(keyCode, shift);
    if (!key || (autoRepeat && (*key == FocusKey::Space || *key == FocusKey::Return))) return;
    dispatch([&] { focus_.keyDown(*key); });
}

void WindowCore::keyUp(int keyCode, bool autoRepeat) {
    if (autoRepeat) return;
    if (const std::optional<FocusKey> key = focusKeyFor(keyCode, false)) dispatch([&] { focus_.keyUp(*key); });
}

void WindowCore::activate(Element& element) {
    if (blocked() || !screen_->isShown(element) || router_.pressed()) return;
    dispatch([&] { activateElement(router_, element); });
}

void WindowCore::setActive(bool active) {
    // Told again it lost the keyboard, it still loses a press held since.
    if (active == active_ && (active || !router_.pressed())) return;
    active_ = active;
    dispatch([this] {
        if (!active_ && router_.pressed()) router_.lose();
    });
}

void WindowCore::block() {
    ++blocks_;
    losePress();
}

void WindowCore::unblock() {
    if (blocks_ > 0) --blocks_;
}

void WindowCore::unload() {
    unloaded_ = true;
    router_.unload();
}

}  // namespace northwise
