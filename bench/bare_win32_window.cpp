// The yardstick for the Windows edition's start-up: a Win32 window with the
// menu's fixed frame and client size that paints one colour and does
// nothing else, so bench/windows_start_bench.sh can set the menu's start
// beside what any Windows program pays under the same Wine.
//
//   bare_win32_window.exe CLIENT_WIDTH CLIENT_HEIGHT
#include <windows.h>

#include <cstdlib>

#include "host/win32/window_class.h"

namespace {

// Not black: the benchmark takes the first non-black centre pixel as painted.
constexpr COLORREF kColour = RGB(0x4a, 0x6f, 0x8c);
// The menu's fixed frame: no sizing border, no maximise button.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HBRUSH brush = CreateSolidBrush(kColour);
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    RECT outer{0, 0, std::atoi(argv[1]), std::atoi(argv[2])};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    HWND window = CreateWindowExW(0, northwise::windowClass(L"BareWindow", windowProcedure), L"Bare window", kStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
