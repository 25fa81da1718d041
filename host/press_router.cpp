#include "host/press_router.h"

namespace northwise {

void PressRouter::press(Element* target, const MouseEvent& event) {
    if (!*live_ || pressed_ || !target) return;
    pressed_ = target;
    pressedButton_ = event.button;
    handlers_.mouseDown(screen_, *target, event);
}

void PressRouter::release(Element* under, const MouseEvent& event) {
    if (!*live_ || !pressed_ || event.button != pressedButton_) return;
    Element* target = pressed_;
    // Cleared first: the release handler may open a modal window or unload
    // this one, and neither may see a press still held.
    pressed_ = nullptr;
    const bool isClick = under == target && event.button == MouseButton::Left;
    // The handler may unload the window and the host may destroy it, this
    // router with it: from here on only the local copy may be touched.
    const std::shared_ptr<const bool> live = live_;
    handlers_.mouseUp(screen_, *target, event);
    if (isClick && *live) handlers_.click(screen_, *target);
}

void PressRouter::lose() {
    if (!*live_ || !pressed_) return;
    Element* target = pressed_;
    pressed_ = nullptr;
    handlers_.pressLost(screen_, *target);
}

void PressRouter::unload() {
    *live_ = false;
    pressed_ = nullptr;
}

}  // namespace northwise
