// The program's Win32 window classes; see window_class.h.
#include "host/win32/window_class.h"

namespace northwise {

const wchar_t* windowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    const HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(module, name, &windowClass)) return name;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
    return name;
}

}  // namespace northwise
