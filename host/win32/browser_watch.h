// Ends the overview once its movie's browser is gone, as Return would: the
// player page, which asks its server every kPageAskMs while it is open, has
// let the server be silent for kPageSilenceMs since the browser first came
// (its window closed, its browser crashed or hung), or Edge's process, where
// the movie plays in Edge, has ended. It tells by posting WM_CLOSE to the overview window. A
// thread of its own, stopped when destroyed.
#pragma once

#include <windows.h>

#include <functional>
#include <thread>

namespace northwise {

class BrowserWatch {
public:
    // Handed to the page by its start script.
    static constexpr ULONGLONG kPageAskMs = 500;
    // A few asks missed, with room for a busy machine's late timers.
    static constexpr ULONGLONG kPageSilenceMs = 2'500;

    // askedAt: GetTickCount64 of the server's last request, 0 before the
    // first. process: Edge's, or null. Watches nothing when the system gives
    // it no event or thread: Return still ends the overview.
    BrowserWatch(HWND overview, std::function<ULONGLONG()> askedAt, HANDLE process);
    ~BrowserWatch();
    BrowserWatch(const BrowserWatch&) = delete;
    BrowserWatch& operator=(const BrowserWatch&) = delete;

private:
    HANDLE stop_ = nullptr;
    std::thread thread_;
};

}  // namespace northwise
