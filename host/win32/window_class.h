// The program's Win32 window classes, registered in one place: each with the
// arrow pointer and the program's own module, and a background brush only
// where Windows is to paint one.
#pragma once

#include <windows.h>

namespace northwise {

// Registers the class at its first call; later calls find it registered.
// Gives the class's name back, for CreateWindowExW.
const wchar_t* windowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

}  // namespace northwise
