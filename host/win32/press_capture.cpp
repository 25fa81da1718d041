// A press's mouse capture; see press_capture.h.
#include "host/win32/press_capture.h"

namespace northwise {

void capturePress(HWND window) {
    if (GetCapture() != window) SetCapture(window);
}

void releaseCaptureAfter(HWND window, WPARAM keys) {
    const bool held = (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
    if (!held && GetCapture() == window) ReleaseCapture();
}

bool captureTakenByAnother(HWND window, LPARAM newCapture) { return reinterpret_cast<HWND>(newCapture) != window; }

}  // namespace northwise
