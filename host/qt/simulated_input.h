// Mouse input sent straight to a screen window, as the window system would
// deliver it: for the snapshot tool, the benchmarks and the tests, which
// must drive the real routing without a pointer.
#pragma once

#include <QEvent>
#include <QPointF>
#include <string_view>

#include "host/qt/screen_window.h"

namespace northwise {

// The middle of what can be seen of the element, in the window's logical
// coordinates.
QPointF logicalCentreOf(const ScreenWindow& window, std::string_view element);

void sendMouse(ScreenWindow& window, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton);

// Presses and releases the left button in the middle of the element.
void clickElement(ScreenWindow& window, std::string_view element);

}  // namespace northwise
