// The display-density functions of Windows 10 (1607), looked up at their
// first call so that the program also starts on Windows 7 SP1 and 8.x,
// which lack them. There each falls back to its system-wide form: the one
// density the whole desktop has, which the manifest's awareness gets there.
#pragma once

#include <windows.h>

namespace northwise {

UINT dpiForSystem();
UINT dpiForWindow(HWND window);
BOOL adjustWindowRectForDpi(RECT* rect, DWORD style, DWORD exStyle, UINT dpi);
int systemMetricForDpi(int index, UINT dpi);
BOOL systemParametersForDpi(UINT action, UINT parameter, void* value, UINT dpi);

}  // namespace northwise
