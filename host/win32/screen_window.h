// One top-level Win32 window per loaded Screen: its message table turns
// Windows' mouse, keyboard, size and close messages into the window core's
// calls and shows what the core holds through its frame (window_frame.h),
// its child windows (screen_children.h), the painter and the screen
// readers' view of it (ScreenAccessible); the press's capture, the focus
// across activations and the parts made after the first frame are each
// their own file's. The rules of what follows each event live in the core,
// not here.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "host/display_density.h"
#include "host/win32/dialog_focus.h"
#include "host/win32/image.h"
#include "host/win32/later_window_parts.h"
#include "host/window_core.h"
#include "host/window_set.h"

namespace northwise {

class ScreenAccessible;
class ScreenChildren;

class ScreenWindow : public HostWindow, private WindowView {
public:
    // The class of every screen window, by which another copy of the
    // program finds this one's (OnlyMenu).
    static constexpr wchar_t kWindowClass[] = L"NorthwiseScreen";

    ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density);
    ~ScreenWindow() override;
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    HWND handle() const { return window_; }
    Screen& screen() { return core_.screen(); }

    // HostWindow: shown in the middle of the screen Windows made it on, or
    // centred over the opener, which owns it when it is modal. Blocked, it is
    // disabled, as Windows does to a dialog's owner, and given back the
    // foreground when unblocked. A window the system could not make is
    // closed as soon as it is shown.
    WindowCore& core() override { return core_; }
    void showOnScreen(HostWindow* opener, ShowMode mode) override;
    void hideFromScreen() override;
    bool onScreen() const override { return IsWindowVisible(window_) != FALSE; }
    void blockForModal() override { EnableWindow(window_, FALSE); }
    void unblockAfterModal(bool activate) override;
    // Makes what its first frame did not need (LaterWindowParts); called
    // once nothing else waits.
    void completeWhenIdle();
    // The window's current image as it goes on paper.
    Image printImage() const;

    // Asked to close by the frame: the window is unloaded.
    std::function<void()> onCloseRequested;
    // Once on screen, and after each layout of the child windows, for
    // content the host places over an element.
    std::function<void()> onShown;
    std::function<void()> onLayout;
    // The element's rectangle in client pixels.
    RECT clientRectOf(const Element& element) const;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void refresh() override;
    // The client area the adapted layout fills, and the one Windows gave.
    PixelSize clientSize() const;
    PixelSize shownClientSize() const;
    // The shown element under the client point that takes the pointer, or
    // null.
    Element* pointerTargetAt(int x, int y);
    MouseEvent mouseEvent(MouseButton button, WPARAM keys, int x, int y) const;
    void press(MouseButton button, WPARAM keys, LPARAM position);
    void release(MouseButton button, WPARAM keys, LPARAM position);
    bool setPointer();
    void show(HWND opener);
    void takeOuterSize();
    void syncChildren();
    void paint();

    DisplayDensity density_;
    WindowCore core_;
    HWND window_ = nullptr;
    std::unique_ptr<ScreenChildren> children_;
    // Shared with screen readers, which may hold it past the window.
    ScreenAccessible* accessible_ = nullptr;
    LaterWindowParts later_;
    DialogFocus focus_;
    bool shown_ = false;
};

}  // namespace northwise
