// A screen window's focus across activations; see dialog_focus.h.
#include "host/win32/dialog_focus.h"

namespace northwise {

bool DialogFocus::activated(HWND window, WPARAM activation, HWND fallback) {
    if (LOWORD(activation) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        focusedChild_ = focus && IsChild(window, focus) ? focus : nullptr;
        return false;
    }
    const HWND child = focusedChild_ ? focusedChild_ : fallback;
    // Minimised (the high word), it takes no keyboard.
    if (!child || HIWORD(activation) || !IsWindowVisible(child)) return false;
    SetFocus(child);
    return true;
}

void handActivationToOwner(HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    if (!owner) return;
    EnableWindow(owner, TRUE);
    if (GetForegroundWindow() == window) SetForegroundWindow(owner);
}

void takeForeground(HWND window) {
    // Refused by Windows while another program holds the foreground and the
    // user works in it; its window then flashes. It is allowed once that
    // program's window is gone, as when the movie's browser was closed.
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

}  // namespace northwise
