// Watching the movie's browser; see browser_watch.h.
#include "host/win32/browser_watch.h"

#include <array>
#include <system_error>

namespace northwise {
namespace {

// How often the page's silence is looked at.
constexpr DWORD kLookMs = 250;

}  // namespace

BrowserWatch::BrowserWatch(HWND overview, std::function<ULONGLONG()> askedAt, HANDLE process) {
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!stop_) return;
    const HANDLE stop = stop_;
    try {
        thread_ = std::thread([overview, asked = std::move(askedAt), process, stop] {
            const std::array<HANDLE, 2> handles{stop, process};
            const DWORD count = process ? 2 : 1;
            for (;;) {
                const DWORD woke = WaitForMultipleObjects(count, handles.data(), FALSE, kLookMs);
                if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) return;
                const ULONGLONG last = asked();
                if (woke == WAIT_OBJECT_0 + 1 || (last != 0 && GetTickCount64() - last >= kPageSilenceMs)) {
                    PostMessageW(overview, WM_CLOSE, 0, 0);
                    return;
                }
            }
        });
    } catch (const std::system_error&) {
    }
}

BrowserWatch::~BrowserWatch() {
    if (stop_) SetEvent(stop_);
    if (thread_.joinable()) thread_.join();
    if (stop_) CloseHandle(stop_);
}

}  // namespace northwise
