// What a shown window's first frame does not need: its caption's icons (set
// before it, under Wine they held it back by several milliseconds) and its
// tooltips with the DLL behind them. Made once, when the message queue
// first runs empty after the window was shown.
#pragma once

#include <windows.h>

#include "host/win32/screen_children.h"
#include "host/win32/window_frame.h"

namespace northwise {

class LaterWindowParts {
public:
    void windowShown() { due_ = true; }
    // True when it made them now.
    bool makeIfDue(HWND window, const PictureAsset& icon, ScreenChildren& children);

private:
    WindowIcons icons_;
    bool due_ = false;
    bool made_ = false;
};

}  // namespace northwise
