// The program's loaded windows and their life, kept once for every host: a
// window is loaded (its Form_Load runs), shown modeless or modal, unloaded,
// and destroyed once the event that unloaded it has been handled, by the
// loop that handled it or an outer one, never inside a modal loop started
// meanwhile, where a handler of it may still be running beneath, and a
// modal window not before its show has returned; the last
// window's unload ends the program. A modal window shows over the window it
// was opened from (the first other one on screen), every other window on
// screen takes no input meanwhile (WindowCore::block), and its show returns
// only once it is unloaded. A host supplies its windows (HostWindow) and its
// event loop (WindowLoop) and carries out what the set asks.
#pragma once

#include <cstddef>
#include <functional>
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
    // Calls `call` once the event being handled has been, in whichever
    // loop handles events next: a modal loop started meanwhile too.
    virtual void callAfterEvent(std::function<void()> call) = 0;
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
    // An unloaded window, with how many modal shows ran as it was unloaded.
    struct Unloaded {
        std::unique_ptr<HostWindow> window;
        std::size_t depth;
    };
    // Destroys the unloaded windows no running handler can belong to: those
    // unloaded at more modal shows than now run, and, after an event, those
    // unloaded at as many; a modal window not before its show returns.
    void destroyUnloaded(bool afterEvent);
    void destroyAfterEvent();

    WindowLoop& loop_;
    std::vector<std::unique_ptr<HostWindow>> windows_;
    // Windows whose modal show is running, innermost last.
    std::vector<const HostWindow*> modal_;
    std::vector<Unloaded> unloaded_;
    bool destroyAsked_ = false;
    bool ending_ = false;
};

}  // namespace northwise
