// The keyboard's way through a window's pictures: which element has the
// focus, the order Tab and the arrows follow, and Space and Return acting
// through the press routing exactly as a click does. Shared by every host,
// like the press routing; it draws nothing.
#pragma once

#include <optional>
#include <vector>

#include "host/host_platform.h"
#include "host/press_router.h"

namespace northwise {

enum class FocusKey { Tab, BackTab, Previous, Next, Space, Return };

// The focus key of a virtual-key code (Tab, Return, Space, the arrows), or
// none.
std::optional<FocusKey> focusKeyFor(int keyCode, bool shift);

// Every element offered to assistive technology (role other than None),
// shown or not, in keyboard order: by group, and within a group in reading
// order, row by row from the top, each row from the left.
std::vector<Element*> offeredInOrder(Screen& screen, const WindowHandlers& handlers);

// The shown Button and Link elements in keyboard order.
std::vector<Element*> focusChain(Screen& screen, const WindowHandlers& handlers);

// Presses and releases the element as the left button, over itself.
void activateElement(PressRouter& router, Element& element);

class KeyboardFocus {
public:
    KeyboardFocus(Screen& screen, WindowHandlers& handlers, PressRouter& router)
        : screen_(screen), handlers_(handlers), router_(router) {}

    // Null until Tab or Shift+Tab is first pressed.
    Element* focused() const { return focused_; }
    // Whether the keyboard can reach any element; when not, the host's own
    // widgets keep Tab.
    bool reachesElements() const;

    void keyDown(FocusKey key);
    void keyUp(FocusKey key);

    // After each handler: when the focused element is no longer shown (its
    // page went), the focus moves on to the first shown element of a page
    // group (WindowHandlers::isPageGroup), else the first of all.
    void follow();

private:
    void step(bool forward, bool withinGroup);

    Screen& screen_;
    WindowHandlers& handlers_;
    PressRouter& router_;
    Element* focused_ = nullptr;
    bool spaceHeld_ = false;
};

}  // namespace northwise
