// The toolkit-free heart of every host's window: it owns the live Screen,
// the press routing and the keyboard focus, runs each handler, and keeps
// the rules that must follow a handler (the focus moving on, the window
// brought up to date) in one place for every host. A host's window only
// turns its toolkit's events into these calls and draws what the core holds.
#pragma once

#include <functional>
#include <memory>

#include "host/host_platform.h"
#include "host/keyboard_focus.h"
#include "host/press_router.h"

namespace northwise {

// A standard frame and caption at 96 ppi, in pixels: 4-pixel borders and a
// 41-pixel caption. A window's outer size counts it, as designed, until the
// host tells the real one.
inline constexpr int kNominalFrameWidth = 8;
inline constexpr int kNominalFrameHeight = 49;

// What the core asks of the host's window.
class WindowView {
public:
    virtual ~WindowView() = default;
    // After each handler that left the window loaded: show everything the
    // handler changed, all at once.
    virtual void refresh() = 0;
};

class WindowCore {
public:
    // Builds the screen at its designed outer size; nothing runs yet.
    WindowCore(const ScreenDefinition& definition, WindowHandlers& handlers, WindowView& view);
    ~WindowCore();
    WindowCore(const WindowCore&) = delete;
    WindowCore& operator=(const WindowCore&) = delete;

    Screen& screen() { return *screen_; }
    const Screen& screen() const { return *screen_; }
    WindowHandlers& handlers() { return handlers_; }
    const WindowHandlers& handlers() const { return handlers_; }

    // Whether the pointer's buttons go to this element through the press
    // routing; push buttons and the movie take their own input.
    static bool takesPointer(const Element& element) { return element.kind() == ElementKind::ImageElement; }

    // Null until Tab or Shift+Tab is first pressed.
    Element* keyboardFocus() const { return focus_.focused(); }
    // Pressed and not yet released.
    bool isHeld(const Element& element) const { return router_.pressed() == &element; }
    bool pressHeld() const { return router_.pressed() != nullptr; }
    // Whether Tab reaches any element; when not, the host's own widgets keep it.
    bool keyboardReachesElements() const { return focus_.reachesElements(); }
    bool loaded() const { return loaded_; }
    // Whether the window has the keyboard: the desktop's active window.
    bool active() const { return active_; }
    // While a modal window is over it: it takes no input.
    bool blocked() const { return blocks_ > 0; }
    // The outer width, in twips, before the load handler adapted it: the
    // client size follows the adaptation from there.
    float outerWidthBeforeLoad() const { return outerWidthBeforeLoad_; }
    bool unloaded() const { return unloaded_; }

    // Events. Each runs its handler, then what must follow it; none does
    // anything once the window is unloaded.
    void load();
    // The outer size, frame and caption included, in twips.
    void resize(float outerWidth, float outerHeight);
    // target / under: the shown element under the pointer that takes the
    // pointer (takesPointer), or null.
    void press(Element* target, const MouseEvent& event);
    void release(Element* under, const MouseEvent& event);
    // The window lost a held press without its release.
    void losePress();
    // A push button's click.
    void click(Element& element);
    // A virtual key (vk); Form_KeyDown first, then the keyboard focus. A held
    // key repeats: the focus may move on, but nothing acts again.
    void keyDown(int keyCode, bool shift, bool autoRepeat);
    void keyUp(int keyCode, bool autoRepeat);
    // The assistive Press action: a click, if the element is shown and no
    // press is held.
    void activate(Element& element);
    // The desktop gave the window the keyboard or took it away; taken away,
    // a held press is lost. Brought up to date either way, so screen readers
    // hear where the focus now is.
    void setActive(bool active);
    // A modal window comes over this one or goes (the window set's calls,
    // one pair per modal window); blocked, a held press is lost and press,
    // click, key down and Press do nothing.
    void block();
    void unblock();

    // The window is unloaded (or the program ends): a held press is dropped
    // without pressLost, and no handler of it runs again.
    void unload();

private:
    void dispatch(const std::function<void()>& handler);

    WindowHandlers& handlers_;
    WindowView& view_;
    std::unique_ptr<Screen> screen_;
    PressRouter router_;
    KeyboardFocus focus_;
    float outerWidthBeforeLoad_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool active_ = false;
    int blocks_ = 0;
    // Outlives the core, so a handler that unloaded and destroyed the window
    // can still be told apart from one that did not.
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

}  // namespace northwise
