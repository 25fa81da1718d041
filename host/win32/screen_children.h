// The child windows of a screen window: a real push button for each button
// element, in the desktop's message font, and a tooltip for each element
// that has one; each kept on its element's rectangle and visibility.
#pragma once

#include <windows.h>

#include <map>

#include "host/display_density.h"
#include "screens/screen_model.h"

namespace northwise {

class ScreenChildren {
public:
    ScreenChildren(HWND window, Screen& screen, DisplayDensity density);
    ~ScreenChildren();
    ScreenChildren(const ScreenChildren&) = delete;
    ScreenChildren& operator=(const ScreenChildren&) = delete;

    void createPushButtons();
    // The tooltips with the DLL behind them, which the first frame does not
    // need.
    void createTooltips();
    // The button element behind a push button's control id, or null.
    Element* pushButtonElement(int controlId) const;
    HWND firstPushButton() const { return pushButtons_.empty() ? nullptr : pushButtons_.begin()->second; }
    // Brings every child onto its element's rectangle and visibility.
    void sync();

    // A key went to a screen window's push button: Return clicks it, as
    // Space does. False for any other message.
    static bool clickPushButtonOnReturn(const MSG& message);

private:
    HWND window_;
    Screen& screen_;
    DisplayDensity density_;
    HWND tooltips_ = nullptr;
    HFONT buttonFont_ = nullptr;
    // Control id to element, and element to its push button.
    std::map<int, Element*> buttonElements_;
    std::map<const Element*, HWND> pushButtons_;
    // Tool id to element, for each element with a tooltip.
    std::map<UINT_PTR, const Element*> tooltipElements_;
};

}  // namespace northwise
