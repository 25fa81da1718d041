// Whether Qt will find somewhere to put a window. Checked before Qt starts,
// so a missing display is one clear line rather than Qt's abort.
#pragma once

#include <cstdlib>

namespace northwise {

inline bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace northwise
