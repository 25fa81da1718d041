// A screen window's keyboard focus across activations, as a dialog keeps
// it: on every activation the keyboard goes back to the child that had it
// when the window last lost it, else to the first push button; a window
// without one keeps it itself. And, as a dialog ends, its owner takes the
// activation back before the dialog goes, so the system hands it to no
// other program's window.
#pragma once

#include <windows.h>

namespace northwise {

class DialogFocus {
public:
    // WM_ACTIVATE's wParam; fallback: the first push button, or null. True
    // when it put the keyboard on a child (the message is then handled).
    bool activated(HWND window, WPARAM activation, HWND fallback);

private:
    HWND focusedChild_ = nullptr;
};

// Before an owned window hides: its owner is enabled, and becomes the
// foreground window if this one was.
void handActivationToOwner(HWND window);
// The window becomes the foreground window and takes the keyboard.
void takeForeground(HWND window);

}  // namespace northwise
