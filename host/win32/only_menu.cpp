// Claiming the session's one menu, or bringing the running one forward; see
// only_menu.h.
#include "host/win32/only_menu.h"

#include "host/win32/screen_window.h"

namespace northwise {
namespace {

// Any copy, from any folder or disc: they all share the one profile folder.
constexpr wchar_t kClaimName[] = L"Local\\Northwise menu";

// The running menu's window that takes input: the overview while it is
// open, the menu it blocks otherwise.
BOOL CALLBACK takesInput(HWND window, LPARAM found) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    if (lstrcmpW(name, ScreenWindow::kWindowClass) != 0 || !IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

OnlyMenu::OnlyMenu() {
    claim_ = CreateMutexW(nullptr, FALSE, kClaimName);
    // Without a claim (no such object can be made) the menu runs all the same.
    claimed_ = !claim_ || GetLastError() != ERROR_ALREADY_EXISTS;
    if (claimed_) return;
    HWND found = nullptr;
    EnumWindows(takesInput, reinterpret_cast<LPARAM>(&found));
    // Still starting: its window comes to the front by itself.
    if (!found) return;
    // The menu first: the overview it owns comes back with it.
    for (HWND window : {GetAncestor(found, GA_ROOTOWNER), found})
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(found);
}

OnlyMenu::~OnlyMenu() {
    if (claim_) CloseHandle(claim_);
}

}  // namespace northwise
