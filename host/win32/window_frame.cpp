// A screen window's frame; see window_frame.h.
#include "host/win32/window_frame.h"

#include "host/win32/dpi_functions.h"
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
    adjustWindowRectForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

POINT showPosition(HWND window, HWND opener, SIZE outer) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(opener ? opener : window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    std::optional<PixelRect> around;
    if (RECT frame{}; opener && GetWindowRect(opener, &frame))
        around = PixelRect{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    const PixelPoint placed = centredPosition(around, {outer.cx, outer.cy},
                                              {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.x, placed.y};
}

void followDensityChange(HWND window, PixelSize client, WPARAM wParam, LPARAM lParam) {
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    const SIZE outer = outerSizeFor(window, client, HIWORD(wParam));
    SetWindowPos(window, nullptr, suggested->left, suggested->top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowIcons::~WindowIcons() {
    if (big_) DestroyIcon(big_);
    if (small_) DestroyIcon(small_);
}

void WindowIcons::set(HWND window, const PictureAsset& icon) {
    const UINT dpi = dpiForWindow(window);
    big_ = iconFor(icon, systemMetricForDpi(SM_CXICON, dpi));
    small_ = iconFor(icon, systemMetricForDpi(SM_CXSMICON, dpi));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_));
}

}  // namespace northwise
