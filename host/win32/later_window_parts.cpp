// A window's parts made after its first frame; see later_window_parts.h.
#include "host/win32/later_window_parts.h"

namespace northwise {

bool LaterWindowParts::makeIfDue(HWND window, const PictureAsset& icon, ScreenChildren& children) {
    if (made_ || !due_) return false;
    made_ = true;
    icons_.set(window, icon);
    children.createTooltips();
    return true;
}

}  // namespace northwise
