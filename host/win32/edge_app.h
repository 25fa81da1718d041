// Microsoft Edge as the overview's movie window: found in its usual places,
// started in app mode (no browser controls) with a profile of the menu's
// own under the user's temporary folder, over the movie's rectangle, and
// allowed to play sound without a click. Its process tells when it ends
// (BrowserWatch closes the overview then); the overview closing first ends
// it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace northwise {

// msedge.exe in the per-machine or per-user installation, if there is one.
std::optional<std::wstring> installedEdge();

class EdgeApp {
public:
    EdgeApp() = default;
    ~EdgeApp();
    EdgeApp(const EdgeApp&) = delete;
    EdgeApp& operator=(const EdgeApp&) = delete;

    // movieOnScreen: physical pixels; dpi: the overview's, for Edge's own
    // device-independent units. False when Edge could not be started, or
    // the system names no temporary folder for its profile.
    bool start(const std::wstring& edge, const std::string& url, const RECT& movieOnScreen, UINT dpi);
    // Signalled once Edge has ended.
    HANDLE process() const { return process_.hProcess; }

private:
    PROCESS_INFORMATION process_{};
};

}  // namespace northwise
