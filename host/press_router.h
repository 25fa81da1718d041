// Routes a window's mouse buttons to its elements: the element under the
// pointer takes the press, the release always goes back to it, and a release
// over the same element is also a click. Shared by every host so the routing
// rules are written once.
#pragma once

#include <memory>

#include "host/host_platform.h"

namespace northwise {

class PressRouter {
public:
    PressRouter(Screen& screen, WindowHandlers& handlers) : screen_(screen), handlers_(handlers) {}
    ~PressRouter() { *live_ = false; }
    PressRouter(const PressRouter&) = delete;
    PressRouter& operator=(const PressRouter&) = delete;

    // target: the shown element under the pointer, or null for the window's
    // background. Presses while another is held belong to that first press.
    void press(Element* target, const MouseEvent& event);
    // under: the shown element under the pointer at release time, or null.
    void release(Element* under, const MouseEvent& event);
    // The window lost the press without a release.
    void lose();
    // The window is unloaded: nothing more reaches its handlers, and a held
    // press is dropped without pressLost.
    void unload();

    Element* pressed() const { return pressed_; }

private:
    Screen& screen_;
    WindowHandlers& handlers_;
    Element* pressed_ = nullptr;
    MouseButton pressedButton_ = MouseButton::Left;
    // Outlives the router, so a release whose handler unloaded (and perhaps
    // destroyed) the window can still tell it must stop.
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

}  // namespace northwise
