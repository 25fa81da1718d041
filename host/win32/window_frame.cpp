// A screen window's frame; see window_frame.h.
#include "host/win32/window_frame.h"

#include "host/win32/pictures.h"
#include "host/window_geometry.h"

namespace northwise {

DWORD frameStyleFor(const ScreenDefinition& definition) {
    const DWORD frame = definition.borderStyle == BorderStyle::Fixed
                            ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
                            : WS_OVERLAPPEDWINDOW;
    return frame | WS_CLIPCHILDREN;
}

SIZE outerSizeFor(HWND window, PixelSize client, UINT dpi) {
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

POINT centredOver(HWND other, SIZE outer) {
    RECT around{};
    GetWindowRect(other, &around);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(other, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const PixelPoint placed = centredPosition(
        {around.left, around.top, around.right - around.left, around.bottom - around.top}, {outer.cx, outer.cy},
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.x, placed.y};
}

WindowIcons::~WindowIcons() {
    if (big_) DestroyIcon(big_);
    if (small_) DestroyIcon(small_);
}

void WindowIcons::set(HWND window, const PictureAsset& icon) {
    const UINT dpi = GetDpiForWindow(window);
    big_ = iconFor(icon, GetSystemMetricsForDpi(SM_CXICON, dpi));
    small_ = iconFor(icon, GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_));
}

}  // namespace northwise
