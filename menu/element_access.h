// How each picture of the main window is offered to assistive technology and
// the keyboard: its role from the image-button and click tables, its words
// from the spoken names, its keyboard group from where it lies.
#pragma once

#include "host/host_platform.h"

namespace northwise {

// Keyboard groups: the buttons on every page first, then the page's own
// pictures on the window, then each panel's entries by the panel's focus
// order.
inline constexpr int kEveryPageGroup = 0;
inline constexpr int kPageGroup = 1;
inline constexpr int kFirstPanelGroup = 2;

ElementAccess mainMenuAccess(const Screen& frmMain, const Element& element);

}  // namespace northwise
