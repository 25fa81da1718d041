#include "host/win32/com_apartment.h"

#include <windows.h>
#include <objbase.h>

namespace northwise {
namespace {

bool entered = false;

}  // namespace

void enterComApartment() {
    if (entered) return;
    entered = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
}

void leaveComApartment() {
    if (!entered) return;
    CoUninitialize();
    entered = false;
}

}  // namespace northwise
