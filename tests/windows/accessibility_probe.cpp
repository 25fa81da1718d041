// A screen reader's view of the menu under Wine, through Active
// Accessibility as any Windows reader gets it: lists each offered element
// of the visible Northwise window, or presses the one at a point.
//   accessibility_probe list        one line each: x y width height (client
//                                   pixels) role invisible default-action name
//   accessibility_probe press X Y   the default action of the element there
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string utf8(BSTR text) {
    if (!text) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
    SysFreeString(text);
    return out;
}

VARIANT childId(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

int fail(const char* what) {
    std::fprintf(stderr, "accessibility_probe: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: accessibility_probe list | press X Y");
    CoInitialize(nullptr);
    HWND window = FindWindowW(L"NorthwiseScreen", L"Northwise");
    if (!window || !IsWindowVisible(window)) return fail("no visible Northwise window");
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))) ||
        !client)
        return fail("the window offers no IAccessible for its client area");
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    if (std::strcmp(argv[1], "press") == 0 && argc == 4) {
        VARIANT hit;
        VariantInit(&hit);
        if (client->accHitTest(origin.x + std::atoi(argv[2]), origin.y + std::atoi(argv[3]), &hit) != S_OK ||
            hit.vt != VT_I4 || hit.lVal == CHILDID_SELF)
            return fail("no element at that point");
        return SUCCEEDED(client->accDoDefaultAction(hit)) ? 0 : fail("the element refused its default action");
    }
    LONG count = 0;
    if (FAILED(client->get_accChildCount(&count))) return fail("no child count");
    for (LONG id = 1; id <= count; ++id) {
        const VARIANT child = childId(id);
        LONG x = 0, y = 0, w = 0, h = 0;
        VARIANT role, state;
        BSTR name = nullptr, action = nullptr;
        if (FAILED(client->accLocation(&x, &y, &w, &h, child)) || FAILED(client->get_accRole(child, &role)) ||
            FAILED(client->get_accState(child, &state)))
            return fail("a child without location, role or state");
        client->get_accName(child, &name);
        client->get_accDefaultAction(child, &action);
        const std::string actionText = utf8(action);
        std::printf("%ld %ld %ld %ld %ld %d %s %s\n", x - origin.x, y - origin.y, w, h, role.lVal,
                    (state.lVal & STATE_SYSTEM_INVISIBLE) ? 1 : 0, actionText.empty() ? "-" : actionText.c_str(),
                    utf8(name).c_str());
    }
    client->Release();
    return 0;
}
