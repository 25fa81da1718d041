// A screen window's push buttons and tooltips; see screen_children.h.
#include "host/win32/screen_children.h"

#include <commctrl.h>

#include <string>

#include "host/win32/message_font.h"
#include "host/win32/pixel_rect.h"
#include "host/win32/wide_text.h"

namespace northwise {
namespace {

// The tooltip control's record of one element's tool on the window.
TOOLINFOW toolOf(HWND window, UINT_PTR id) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    tool.uId = id;
    return tool;
}

}  // namespace

ScreenChildren::ScreenChildren(HWND window, Screen& screen, DisplayDensity density)
    : window_(window), screen_(screen), density_(density) {}

ScreenChildren::~ScreenChildren() {
    if (tooltips_) DestroyWindow(tooltips_);
    for (const auto& [element, button] : pushButtons_) DestroyWindow(button);
    if (buttonFont_) DeleteObject(buttonFont_);
}

void ScreenChildren::createPushButtons() {
    buttonFont_ = messageFontFor(window_);
    int id = 1;
    for (Element& element : screen_.elements()) {
        if (element.kind() != ElementKind::ButtonElement) continue;
        HWND button = CreateWindowExW(0, L"BUTTON", toWide(element.definition().caption).c_str(),
                                      WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, window_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                      nullptr);
        // Without it the element stays a picture the keyboard still reaches.
        if (!button) continue;
        if (buttonFont_) SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
        buttonElements_[id++] = &element;
        pushButtons_[&element] = button;
    }
}

void ScreenChildren::createTooltips() {
    // The tooltip control's window class, from comctl32, loaded only now.
    static const bool controlsReady = [] {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)controlsReady;
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!tooltips_) return;
    UINT_PTR id = 1;
    for (const Element& element : screen_.elements()) {
        if (element.definition().tooltip.empty()) continue;
        std::wstring text = toWide(element.definition().tooltip);
        TOOLINFOW tool = toolOf(window_, id);
        tool.uFlags = TTF_SUBCLASS;
        tool.lpszText = text.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        tooltipElements_[id++] = &element;
    }
}

Element* ScreenChildren::pushButtonElement(int controlId) const {
    const auto found = buttonElements_.find(controlId);
    return found == buttonElements_.end() ? nullptr : found->second;
}

void ScreenChildren::sync() {
    const PixelLayout pixels = density_.layout();
    for (const auto& [element, button] : pushButtons_) {
        const PixelRect rect = pixels.rectOf(screen_, *element);
        MoveWindow(button, rect.x, rect.y, rect.width, rect.height, TRUE);
        ShowWindow(button, screen_.isShown(*element) ? SW_SHOWNA : SW_HIDE);
    }
    // A tooltip only where its element can be seen and pointed at.
    if (!tooltips_) return;
    for (const auto& [id, element] : tooltipElements_) {
        TOOLINFOW tool = toolOf(window_, id);
        tool.rect = screen_.isShown(*element) ? toRect(pixels.visibleRectOf(screen_, *element)) : RECT{};
        SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

bool ScreenChildren::clickPushButtonOnReturn(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
    wchar_t className[16]{};
    GetClassNameW(message.hwnd, className, 16);
    if (lstrcmpiW(className, L"Button") != 0 || !GetWindowLongPtrW(GetParent(message.hwnd), GWLP_USERDATA)) return false;
    SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
}

}  // namespace northwise
