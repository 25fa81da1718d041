// The program's loaded windows and their life, kept once for every host: a
// window is loaded (its Form_Load runs), shown modeless or modal, unloaded
// and destroyed once the running handler has returned; the last window's
// unload ends the program. A modal window shows over the window it was
// opened from (the first other one on screen), every other window on screen
// takes no input meanwhile, and its show returns only once it is unloaded.
// A host supplies its windows (HostWindow) and its event loop (WindowLoop)
// and carries out what the set asks.
#pragma once

#include <memory>
#include <vector>

#include "host/window_core.h"

namespace northwise {

// What the set asks of a host's window.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    virtual WindowCore& core() = 0;
    // Sizes the client area to the adapted layout and shows the window,
    // centred over `opener` when one is given; a modal one over the others.
    virtual void showOnScreen(HostWindow* opener, ShowMode mode) = 0;
    virtual void hideFromScreen() = 0;
    virtual bool onScreen() const = 0;
    // While a modal window is over it, and after; activate: it takes the
    // input back as the modal window goes.
    virtual void blockForModal() = 0;
    virtual void unblockAfterModal(bool activate) = 0;
};

// What the set asks of a host's event loop.
class WindowLoop {
public:
    virtual ~WindowLoop() = default;
    // Handles events until stopModal for this window, or the program ends.
    virtual void runModal(HostWindow& window) = 0;
    virtual void stopModal(HostWindow& window) = 0;
    // Destroys an unloaded window once the running handler has returned.
    virtual void destroyLater(std::unique_ptr<HostWindow> window) = 0;
    // Ends the program's loop once the running handler has returned.
    virtual void quit() = 0;
};

class WindowSet {
public:
    explicit WindowSet(WindowLoop& loop) : loop_(loop) {}
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Runs the window's Form_Load; nothing is on screen yet.
    Screen& load(std::unique_ptr<HostWindow> window);
    void show(Screen& screen, ShowMode mode);
    // Safe from the window's own handler.
    void unload(Screen& screen);
    // No handler of any window runs again.
    void endProgram();
    bool ending() const { return ending_; }

    // Null once the window is unloaded.
    HostWindow* windowOf(const Screen& screen) const;
    // Compares addresses only, so a window already destroyed is safely not
    // found.
    bool isLoaded(const HostWindow* window) const;
    const std::vector<std::unique_ptr<HostWindow>>& windows() const { return windows_; }

private:
    WindowLoop& loop_;
    std::vector<std::unique_ptr<HostWindow>> windows_;
    // Windows whose modal show is running, innermost last, and those of
    // them unloaded, destroyed as their show returns.
    std::vector<const HostWindow*> modal_;
    std::vector<std::unique_ptr<HostWindow>> modalUnloaded_;
    bool ending_ = false;
};

}  // namespace northwise
