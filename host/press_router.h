// Routes a window's mouse buttons to its elements: the element under the
// pointer takes the press, the release always goes back to it, and a release
// over the same element is also a click. Shared by every host so the routing
// rules are written once.
#pragma once

#include "host/host_platform.h"

namespace northwise {

class PressRouter {
public:
    PressRouter(Screen& screen, WindowHandlers& handlers) : screen_(screen), handlers_(handlers) {}

    // target: the shown element under the pointer, or null for the window's
    // background. Presses while another is held belong to that first press.
    void press(Element* target, const MouseEvent& event);
    // under: the shown element under the pointer at release time, or null.
    void release(Element* under, const MouseEvent& event);
    // The window lost the press without a release.
    void lose();

    Element* pressed() const { return pressed_; }

private:
    Screen& screen_;
    WindowHandlers& handlers_;
    Element* pressed_ = nullptr;
    MouseButton pressedButton_ = MouseButton::Left;
};

}  // namespace northwise
