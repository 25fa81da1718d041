// A screen window's input and its part in showing the core; see
// screen_window.h.
#include "host/win32/screen_window.h"

#include <windowsx.h>

#include "host/paint_list.h"
#include "host/win32/dpi_functions.h"
#include "host/win32/pictures.h"
#include "host/win32/pixel_rect.h"
#include "host/win32/press_capture.h"
#include "host/win32/screen_accessible.h"
#include "host/win32/screen_children.h"
#include "host/win32/screen_painter.h"
#include "host/win32/wide_text.h"
#include "host/win32/window_class.h"
#include "host/window_geometry.h"

namespace northwise {

ScreenWindow::ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density)
    : density_(density), core_(definition, handlers, *this) {
    window_ = CreateWindowExW(0, windowClass(kWindowClass, windowProcedure), toWide(definition.caption).c_str(),
                              frameStyleFor(definition), CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    children_ = std::make_unique<ScreenChildren>(window_, core_.screen(), density_);
    children_->createPushButtons();
    accessible_ = new ScreenAccessible(window_, core_, density_.layout());
}

ScreenWindow::~ScreenWindow() {
    core_.unload();
    accessible_->disconnect();
    accessible_->Release();
    children_.reset();
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void ScreenWindow::completeWhenIdle() {
    if (later_.makeIfDue(window_, core_.screen().definition().icon, *children_)) syncChildren();
}

PixelSize ScreenWindow::clientSize() const { return clientSizeOf(core_, density_.layout()); }

void ScreenWindow::showOnScreen(HostWindow* opener, ShowMode mode) {
    if (!window_) {
        if (onCloseRequested) onCloseRequested();
        return;
    }
    HWND over = opener ? static_cast<ScreenWindow&>(*opener).window_ : nullptr;
    // A modal window is owned by the window it blocks, as a dialog is: the
    // system keeps it above that window, which cannot come in front of it.
    if (over && mode == ShowMode::Modal) SetWindowLongPtrW(window_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(over));
    show(over);
    if (onShown) onShown();
}

void ScreenWindow::hideFromScreen() {
    handActivationToOwner(window_);
    ShowWindow(window_, SW_HIDE);
}

// Also when the modal window ended by itself while another program's
// window, the movie's browser, had the foreground.
void ScreenWindow::unblockAfterModal(bool activate) {
    EnableWindow(window_, TRUE);
    if (activate) takeForeground(window_);
}

void ScreenWindow::show(HWND opener) {
    const SIZE outer = outerSizeFor(window_, clientSize(), dpiForWindow(window_));
    const POINT position = showPosition(window_, opener, outer);
    SetWindowPos(window_, nullptr, position.x, position.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    shown_ = true;
    later_.windowShown();
    syncChildren();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    if (HWND button = children_->firstPushButton()) SetFocus(button);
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
    children_->sync();
    if (onLayout) onLayout();
}

RECT ScreenWindow::clientRectOf(const Element& element) const {
    return toRect(density_.layout().rectOf(core_.screen(), element));
}

PixelSize ScreenWindow::shownClientSize() const {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right, client.bottom};
}

Image ScreenWindow::printImage() const { return northwise::printImage(core_.screen(), density_.layout(), clientSize()); }

void ScreenWindow::paint() {
    const PixelSize client = shownClientSize();
    const PaintList list = paintListOf(core_.screen(), density_.layout(), client, core_.keyboardFocus());
    paintWindow(window_, paintScreen(list, client, desktopColours()));
}

Element* ScreenWindow::pointerTargetAt(int x, int y) {
    return northwise::pointerTargetAt(core_.screen(), density_.layout(), shownClientSize(), x, y);
}

MouseEvent ScreenWindow::mouseEvent(MouseButton button, WPARAM keys, int x, int y) const {
    const PixelLayout pixels = density_.layout();
    return {button, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0, GetKeyState(VK_MENU) < 0, pixels.toTwipsX(x),
            pixels.toTwipsY(y)};
}

void ScreenWindow::press(MouseButton button, WPARAM keys, LPARAM position) {
    const int x = GET_X_LPARAM(position), y = GET_Y_LPARAM(position);
    capturePress(window_);
    core_.press(pointerTargetAt(x, y), mouseEvent(button, keys, x, y));
}

void ScreenWindow::release(MouseButton button, WPARAM keys, LPARAM position) {
    const int x = GET_X_LPARAM(position), y = GET_Y_LPARAM(position);
    core_.release(pointerTargetAt(x, y), mouseEvent(button, keys, x, y));
    releaseCaptureAfter(window_, keys);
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
        case WM_CAPTURECHANGED:
            if (captureTakenByAnother(window_, lParam)) core_.losePress();
            return 0;
        case WM_ACTIVATE:
            core_.setActive(LOWORD(wParam) != WA_INACTIVE);
            if (focus_.activated(window_, wParam, children_->firstPushButton())) return 0;
            break;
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
                if (Element* element = children_->pushButtonElement(LOWORD(wParam))) core_.click(*element);
                return 0;
            }
            break;
        case WM_SIZE: takeOuterSize(); return 0;
        case WM_DPICHANGED: followDensityChange(window_, clientSize(), wParam, lParam); return 0;
        case WM_GETOBJECT:
            if (const std::optional<LRESULT> object = accessible_->answerGetObject(wParam, lParam)) return *object;
            break;
        case ScreenAccessible::kPressMessage:
            if (Element* element = accessible_->elementOf(static_cast<LONG>(wParam))) core_.activate(*element);
            return 0;
        case WM_CLOSE:
            if (!core_.unloaded() && onCloseRequested) onCloseRequested();
            return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace northwise
