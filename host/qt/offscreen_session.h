// The Qt host off screen at 96 ppi (unless QT_QPA_PLATFORM chooses a
// display), for the snapshot tool: starts the application, clicks as the
// window system would, pictures a window and tells where its elements lie,
// so the tool's own code holds no toolkit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/host_platform.h"
#include "host/pixel_layout.h"

namespace northwise {

class OffscreenSession {
public:
    OffscreenSession(int& argc, char** argv);
    ~OffscreenSession();

    HostPlatform& host();

    // A press and release of the left button in the middle of what shows of
    // the element, and whatever they set off.
    void click(const Screen& screen, std::string_view element);
    // The window's picture as a PNG file; false, with the reason on
    // standard error, when it cannot be written.
    bool savePicture(const Screen& screen, const std::string& path);
    // The window's client area, in pixels.
    PixelRect clientArea(const Screen& screen);
    // What can be seen and hit of the element, in client pixels.
    PixelRect visibleRectOf(const Screen& screen, const Element& element);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace northwise
