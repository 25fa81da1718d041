// One top-level Win32 window per loaded Screen: it turns Windows' mouse,
// keyboard, size and close messages into the window core's calls, and shows
// what the core holds: the painted pictures, a real push button for each
// button element, a tooltip for each element that has one, the hand
// pointer where the definition asks for it, and the elements to screen
// readers (ScreenAccessible). The rules of what follows each
// event live in the core, not here.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "host/display_density.h"
#include "host/win32/image.h"
#include "host/window_core.h"

namespace northwise {

class ScreenAccessible;

class ScreenWindow : private WindowView {
public:
    ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density);
    ~ScreenWindow() override;
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    HWND handle() const { return window_; }
    Screen& screen() { return core_.screen(); }

    void runLoad();
    // Sizes the client area to exactly the adapted layout and shows the
    // window: centred over another window when one is given, else where
    // Windows puts it.
    void show(HWND centredOver);
    // What a shown window's first frame does not need: its icons (set
    // before it, under Wine they held it back by several milliseconds) and
    // its tooltips with the DLL behind them. Done once nothing else waits.
    void completeWhenIdle();
    // Unloaded, or the program ends: nothing more reaches the handlers.
    void markUnloaded() { core_.unload(); }
    bool unloaded() const { return core_.unloaded(); }
    // The window's current image without the focus ring, which only guides
    // the keyboard and has no place on paper.
    Image imageWithoutFocusRing() const;

    // Asked to close by the frame: the window is unloaded.
    std::function<void()> onCloseRequested;
    // After each layout of the child windows, for content the host places
    // over an element.
    std::function<void()> onLayout;
    // The element's rectangle in client pixels.
    RECT clientRectOf(const Element& element) const;

    // The push button a key went to, clicked by Return as Space clicks it.
    static bool clickPushButtonOnReturn(const MSG& message);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void refresh() override;
    PixelSize clientSize() const;
    // The outer size that frames the client area at this density.
    SIZE outerSizeAt(UINT dpi) const;
    // The shown element under the client point that takes the pointer, or
    // null.
    Element* pointerTargetAt(int x, int y);
    MouseEvent mouseEvent(MouseButton button, WPARAM keys, int x, int y) const;
    void press(MouseButton button, WPARAM keys, LPARAM position);
    void release(MouseButton button, WPARAM keys, LPARAM position);
    bool setPointer();
    void takeOuterSize();
    void setIcons();
    void createPushButtons();
    void createTooltips();
    void syncChildren();
    void paint();

    DisplayDensity density_;
    WindowCore core_;
    HWND window_ = nullptr;
    HWND tooltips_ = nullptr;
    // Shared with screen readers, which may hold it past the window.
    ScreenAccessible* accessible_ = nullptr;
    HFONT buttonFont_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    // Child control id to element, and element to its push button.
    std::map<int, Element*> buttonElements_;
    std::map<const Element*, HWND> pushButtons_;
    // Tool id to element, for each element with a tooltip.
    std::map<UINT_PTR, const Element*> tooltipElements_;
    float outerWidthBeforeLoad_ = 1;
    bool shown_ = false;
    bool completed_ = false;
};

}  // namespace northwise
