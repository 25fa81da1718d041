#include "host/win32/screen_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "host/win32/bitmap_info.h"
#include "host/win32/com_apartment.h"
#include "host/win32/pictures.h"
#include "host/win32/screen_accessible.h"
#include "host/win32/screen_painter.h"
#include "host/win32/wide_text.h"

namespace northwise {
namespace {

constexpr wchar_t kWindowClass[] = L"NorthwiseScreen";

// Its pictures are laid out once, at load: a fixed window has no sizing
// frame and no maximise button.
DWORD styleFor(const ScreenDefinition& definition) {
    const DWORD frame = definition.borderStyle == BorderStyle::Fixed
                            ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
                            : WS_OVERLAPPEDWINDOW;
    return frame | WS_CLIPCHILDREN;
}

void registerWindowClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

std::uint32_t desktopColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return opaque(static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

RECT toRect(const PixelRect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

bool anyButtonHeld(WPARAM keys) {
    return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
}

}  // namespace

ScreenWindow::ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density)
    : density_(density), core_(definition, handlers, *this) {
    registerWindowClass(windowProcedure);
    window_ = CreateWindowExW(0, kWindowClass, toWide(definition.caption).c_str(), styleFor(definition), CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                              this);
    createPushButtons();
    accessible_ = new ScreenAccessible(window_, core_, density_.layout());
}

ScreenWindow::~ScreenWindow() {
    core_.unload();
    accessible_->disconnect();
    accessible_->Release();
    if (tooltips_) DestroyWindow(tooltips_);
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (buttonFont_) DeleteObject(buttonFont_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

void ScreenWindow::setIcons() {
    const UINT dpi = GetDpiForWindow(window_);
    const PictureAsset& icon = core_.screen().definition().icon;
    bigIcon_ = iconFor(icon, GetSystemMetricsForDpi(SM_CXICON, dpi));
    smallIcon_ = iconFor(icon, GetSystemMetricsForDpi(SM_CXSMICON, dpi));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void ScreenWindow::createPushButtons() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, GetDpiForWindow(window_)))
        buttonFont_ = CreateFontIndirectW(&metrics.lfMessageFont);
    int id = 1;
    for (Element& element : core_.screen().elements()) {
        if (element.kind() != ElementKind::ButtonElement) continue;
        HWND button = CreateWindowExW(0, L"BUTTON", toWide(element.definition().caption).c_str(),
                                      WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, window_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                      nullptr);
        if (buttonFont_) SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
        buttonElements_[id++] = &element;
        pushButtons_[&element] = button;
    }
}

void ScreenWindow::createTooltips() {
    // The tooltip control's window class, from comctl32, loaded only now.
    static const bool controlsReady = [] {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)controlsReady;
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    UINT_PTR id = 1;
    for (const Element& element : core_.screen().elements()) {
        if (element.definition().tooltip.empty()) continue;
        std::wstring text = toWide(element.definition().tooltip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = id;
        tool.lpszText = text.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        tooltipElements_[id++] = &element;
    }
}

void ScreenWindow::completeWhenIdle() {
    if (completed_ || !shown_) return;
    completed_ = true;
    setIcons();
    createTooltips();
    syncChildren();
}

void ScreenWindow::runLoad() {
    if (core_.loaded()) return;
    outerWidthBeforeLoad_ = core_.screen().Width();
    core_.load();
}

PixelSize ScreenWindow::clientSize() const {
    return adaptedClientSize(core_.screen(), outerWidthBeforeLoad_, density_.layout());
}

SIZE ScreenWindow::outerSizeAt(UINT dpi) const {
    const PixelSize client = clientSize();
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void ScreenWindow::show(HWND centredOver) {
    const SIZE outer = outerSizeAt(GetDpiForWindow(window_));
    const int width = outer.cx;
    const int height = outer.cy;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE;
    int x = 0, y = 0;
    if (centredOver) {
        RECT around{};
        GetWindowRect(centredOver, &around);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(centredOver, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& work = monitor.rcWork;
        x = std::clamp((around.left + around.right - width) / 2, work.left,
                       std::max(work.left, static_cast<LONG>(work.right - width)));
        y = std::clamp((around.top + around.bottom - height) / 2, work.top,
                       std::max(work.top, static_cast<LONG>(work.bottom - height)));
        flags &= ~SWP_NOMOVE;
    }
    SetWindowPos(window_, nullptr, x, y, width, height, flags);
    shown_ = true;
    syncChildren();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    if (!pushButtons_.empty()) SetFocus(pushButtons_.begin()->second);
    // The window's own layout at its size goes into its first frame.
    takeOuterSize();
    UpdateWindow(window_);
}

void ScreenWindow::takeOuterSize() {
    if (!core_.loaded() || !shown_) return;
    RECT outer{};
    GetWindowRect(window_, &outer);
    const PixelLayout pixels = density_.layout();
    core_.resize(pixels.toTwipsX(outer.right - outer.left), pixels.toTwipsY(outer.bottom - outer.top));
}

void ScreenWindow::refresh() {
    syncChildren();
    InvalidateRect(window_, nullptr, FALSE);
    POINT pointer{};
    if (GetCursorPos(&pointer) && WindowFromPoint(pointer) == window_) setPointer();
    accessible_->announceChanges();
}

void ScreenWindow::syncChildren() {
    const PixelLayout pixels = density_.layout();
    Screen& screen = core_.screen();
    for (const auto& [element, button] : pushButtons_) {
        const PixelRect rect = pixels.rectOf(screen, *element);
        MoveWindow(button, rect.x, rect.y, rect.width, rect.height, TRUE);
        ShowWindow(button, screen.isShown(*element) ? SW_SHOWNA : SW_HIDE);
    }
    // A tooltip only where its element can be seen and pointed at.
    if (!tooltips_) return;
    for (const auto& [id, element] : tooltipElements_) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window_;
        tool.uId = id;
        tool.rect = screen.isShown(*element) ? toRect(pixels.visibleRectOf(screen, *element)) : RECT{};
        SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    if (onLayout) onLayout();
}

RECT ScreenWindow::clientRectOf(const Element& element) const {
    return toRect(density_.layout().rectOf(core_.screen(), element));
}

Image ScreenWindow::imageWithoutFocusRing() const {
    return paintScreen(core_.screen(), density_, clientSize(),
                       {desktopColour(COLOR_BTNFACE), desktopColour(COLOR_WINDOWTEXT)}, nullptr);
}

void ScreenWindow::paint() {
    PAINTSTRUCT paint{};
    HDC device = BeginPaint(window_, &paint);
    RECT client{};
    GetClientRect(window_, &client);
    const Image image = paintScreen(core_.screen(), density_, {client.right, client.bottom},
                                    {desktopColour(COLOR_BTNFACE), desktopColour(COLOR_WINDOWTEXT)},
                                    core_.keyboardFocus());
    const BITMAPINFO info = bitmapInfoOf(image);
    SetDIBitsToDevice(device, 0, 0, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height), 0, 0, 0,
                      static_cast<UINT>(image.height), image.pixels.data(), &info, DIB_RGB_COLORS);
    EndPaint(window_, &paint);
}

Element* ScreenWindow::pointerTargetAt(int x, int y) {
    RECT client{};
    GetClientRect(window_, &client);
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return nullptr;
    Element* element = density_.layout().elementAt(core_.screen(), x, y);
    return element && WindowCore::takesPointer(*element) ? element : nullptr;
}

MouseEvent ScreenWindow::mouseEvent(MouseButton button, WPARAM keys, int x, int y) const {
    const PixelLayout pixels = density_.layout();
    return {button, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0, GetKeyState(VK_MENU) < 0, pixels.toTwipsX(x),
            pixels.toTwipsY(y)};
}

// The press is captured until its release, wherever the pointer goes.
void ScreenWindow::press(MouseButton button, WPARAM keys, LPARAM position) {
    const int x = GET_X_LPARAM(position), y = GET_Y_LPARAM(position);
    SetCapture(window_);
    core_.press(pointerTargetAt(x, y), mouseEvent(button, keys, x, y));
}

void ScreenWindow::release(MouseButton button, WPARAM keys, LPARAM position) {
    const int x = GET_X_LPARAM(position), y = GET_Y_LPARAM(position);
    core_.release(pointerTargetAt(x, y), mouseEvent(button, keys, x, y));
    if (!anyButtonHeld(keys) && GetCapture() == window_) ReleaseCapture();
}

bool ScreenWindow::setPointer() {
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(window_, &pointer);
    const Element* element = pointerTargetAt(pointer.x, pointer.y);
    if (!element || !element->showsHandCursor()) return false;
    SetCursor(handCursor(density_.pictureScale));
    return true;
}

bool ScreenWindow::clickPushButtonOnReturn(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
    wchar_t className[16]{};
    GetClassNameW(message.hwnd, className, 16);
    if (lstrcmpiW(className, L"Button") != 0 || !GetWindowLongPtrW(GetParent(message.hwnd), GWLP_USERDATA)) return false;
    SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
}

LRESULT CALLBACK ScreenWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ScreenWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<ScreenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

LRESULT ScreenWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN: press(MouseButton::Left, wParam, lParam); return 0;
        case WM_RBUTTONDOWN: press(MouseButton::Right, wParam, lParam); return 0;
        case WM_MBUTTONDOWN: press(MouseButton::Middle, wParam, lParam); return 0;
        case WM_XBUTTONDOWN: press(MouseButton::Other, GET_KEYSTATE_WPARAM(wParam), lParam); return TRUE;
        case WM_LBUTTONUP: release(MouseButton::Left, wParam, lParam); return 0;
        case WM_RBUTTONUP: release(MouseButton::Right, wParam, lParam); return 0;
        case WM_MBUTTONUP: release(MouseButton::Middle, wParam, lParam); return 0;
        case WM_XBUTTONUP: release(MouseButton::Other, GET_KEYSTATE_WPARAM(wParam), lParam); return TRUE;
        // Another window took the input in the middle of a press: its release
        // will never come.
        case WM_CAPTURECHANGED: core_.losePress(); return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT && setPointer()) return TRUE;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            core_.keyDown(static_cast<int>(wParam), GetKeyState(VK_SHIFT) < 0, (lParam & (1 << 30)) != 0);
            if (message == WM_KEYDOWN) return 0;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            core_.keyUp(static_cast<int>(wParam), false);
            if (message == WM_KEYUP) return 0;
            break;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                const auto found = buttonElements_.find(LOWORD(wParam));
                if (found != buttonElements_.end()) core_.click(*found->second);
                return 0;
            }
            break;
        case WM_SIZE: takeOuterSize(); return 0;
        // Moved to a display of another density: Windows' suggested
        // rectangle keeps the window's size in inches.
        // Laid out once, at start, the pictures keep their pixels on the new
        // monitor: the client area keeps its size, only the frame follows
        // the new density, and the window goes where Windows suggests.
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            const SIZE outer = outerSizeAt(HIWORD(wParam));
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_GETOBJECT:
            if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
                enterComApartment();
                return LresultFromObject(__uuidof(IAccessible), wParam, accessible_);
            }
            break;
        // A screen reader's Press: only while no modal window blocks this one.
        case ScreenAccessible::kPressMessage:
            if (Element* element = accessible_->elementOf(static_cast<LONG>(wParam)); element && IsWindowEnabled(window_))
                core_.activate(*element);
            return 0;
        case WM_CLOSE:
            if (!core_.unloaded() && onCloseRequested) onCloseRequested();
            return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace northwise
