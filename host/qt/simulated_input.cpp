/*
 * Builds Qt mouse events by hand and delivers them synchronously, so each call returns only after
 * the window has handled its event.
 */
#include "host/qt/simulated_input.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace northwise {

QPointF logicalCentreOf(const ScreenWindow& window, std::string_view element) {
    const PixelRect r = window.layout().visibleRectOf(window.screen(), window.screen().element(element));
    const double ratio = window.density().devicePixelRatio;
    // Layout pixels are device pixels, Qt positions logical: x 100, width 40 at ratio 1.5 gives
    // 80.
    return {(r.x + r.width / 2.0) / ratio, (r.y + r.height / 2.0) / ratio};
}

void sendMouse(ScreenWindow& window, QEvent::Type type, QPointF at, Qt::MouseButton button) {
    // Qt reports the buttons held after the event, so a release holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, window.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

void clickElement(ScreenWindow& window, std::string_view element) {
    const QPointF centre = logicalCentreOf(window, element);
    sendMouse(window, QEvent::MouseButtonPress, centre);
    sendMouse(window, QEvent::MouseButtonRelease, centre);
}

}  // namespace northwise
