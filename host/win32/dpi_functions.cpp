// Windows 10's density functions or their system-wide fallbacks; see
// dpi_functions.h.
#include "host/win32/dpi_functions.h"

namespace northwise {
namespace {

// user32's function of that name and type, or null on an older Windows.
template <typename Function>
Function* user32Function(const char* name) {
    static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

UINT dpiForSystem() {
    static auto* const function = user32Function<UINT WINAPI()>("GetDpiForSystem");
    if (function) return function();
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT dpiForWindow(HWND window) {
    static auto* const function = user32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
    return function ? function(window) : dpiForSystem();
}

BOOL adjustWindowRectForDpi(RECT* rect, DWORD style, DWORD exStyle, UINT dpi) {
    static auto* const function = user32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>(
        "AdjustWindowRectExForDpi");
    return function ? function(rect, style, FALSE, exStyle, dpi) : AdjustWindowRectEx(rect, style, FALSE, exStyle);
}

int systemMetricForDpi(int index, UINT dpi) {
    static auto* const function = user32Function<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    return function ? function(index, dpi) : GetSystemMetrics(index);
}

BOOL systemParametersForDpi(UINT action, UINT parameter, void* value, UINT dpi) {
    static auto* const function =
        user32Function<BOOL WINAPI(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
    return function ? function(action, parameter, value, 0, dpi) : SystemParametersInfoW(action, parameter, value, 0);
}

}  // namespace northwise
