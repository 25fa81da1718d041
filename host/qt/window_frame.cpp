#include "host/qt/window_frame.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "host/window_geometry.h"

namespace northwise {
namespace {

// The smallest whole logical length that covers `device` device pixels: Qt
// sizes a window in whole logical pixels and rounds them times the ratio.
int logicalCover(int device, double ratio) {
    int logical = static_cast<int>(device / ratio);
    while (std::lround(logical * ratio) < device) ++logical;
    return logical;
}

}  // namespace

WindowFrame::WindowFrame(QWidget& window, DisplayDensity density)
    : window_(window), density_(density), frameInOuterSize_(kNominalFrameWidth, kNominalFrameHeight) {}

QSize WindowFrame::clientLogicalSize(const WindowCore& core) const {
    const PixelSize device = clientSizeOf(core, density_.layout());
    const double ratio = density_.devicePixelRatio;
    return {logicalCover(device.width, ratio), logicalCover(device.height, ratio)};
}

QSize WindowFrame::frameSize() const {
    if (const QWindow* window = window_.windowHandle(); window && window->isVisible()) {
        const QMargins margins = window->frameMargins();
        const double ratio = density_.devicePixelRatio;
        return {static_cast<int>(std::lround((margins.left() + margins.right()) * ratio)),
                static_cast<int>(std::lround((margins.top() + margins.bottom()) * ratio))};
    }
    return {kNominalFrameWidth, kNominalFrameHeight};
}

WindowFrame::OuterSize WindowFrame::outerSize() {
    const QSize frame = frameSize();
    frameInOuterSize_ = frame;
    const double ratio = density_.devicePixelRatio;
    const PixelLayout pixels = density_.layout();
    return {pixels.toTwipsX(static_cast<double>(std::lround(window_.width() * ratio) + frame.width())),
            pixels.toTwipsY(static_cast<double>(std::lround(window_.height() * ratio) + frame.height()))};
}

void WindowFrame::centreOver(const QWidget* opener) {
    const QWidget& placedOn = opener ? *opener : window_;
    const QScreen* screen = placedOn.screen();
    const QRect available = screen ? screen->availableGeometry() : placedOn.frameGeometry();
    std::optional<PixelRect> around;
    QSize outer = window_.size();
    if (opener) {
        const QRect frame = opener->frameGeometry();
        around = PixelRect{frame.x(), frame.y(), frame.width(), frame.height()};
        outer += frame.size() - opener->size();
    }
    const PixelPoint placed = centredPosition(around, {outer.width(), outer.height()},
                                              {available.x(), available.y(), available.width(), available.height()});
    window_.move(placed.x, placed.y);
}

}  // namespace northwise
