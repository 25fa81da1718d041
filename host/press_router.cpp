#include "host/press_router.h"

namespace northwise {

void PressRouter::press(Element* target, const MouseEvent& event) {
    if (pressed_ || !target) return;
    pressed_ = target;
    pressedButton_ = event.button;
    handlers_.mouseDown(screen_, *target, event);
}

void PressRouter::release(Element* under, const MouseEvent& event) {
    if (!pressed_ || event.button != pressedButton_) return;
    Element* target = pressed_;
    // Cleared first: the release handler may open a modal window or unload
    // this one, and neither may see a press still held.
    pressed_ = nullptr;
    const bool isClick = under == target && event.button == MouseButton::Left;
    handlers_.mouseUp(screen_, *target, event);
    if (isClick) handlers_.click(screen_, *target);
}

void PressRouter::lose() {
    if (!pressed_) return;
    Element* target = pressed_;
    pressed_ = nullptr;
    handlers_.pressLost(screen_, *target);
}

}  // namespace northwise
