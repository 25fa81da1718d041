// A window's outer frame: the client size its adapted layout fills, the
// frame and caption the window manager draws around it, and where the
// window stands. Keeps the Screen's outer Width and Height true to both.
#pragma once

#include <QSize>

#include "host/qt/display_density.h"
#include "host/window_core.h"

class QWidget;

namespace northwise {

class WindowFrame {
public:
    WindowFrame(QWidget& window, DisplayDensity density);

    // The client area the adapted layout fills, in whole logical pixels
    // covering every device pixel of it.
    QSize clientLogicalSize(const WindowCore& core) const;
    // Frame and caption, device pixels: the real ones once shown, before that
    // a standard decoration.
    QSize frameSize() const;
    // Whether the frame differs from the one the outer size was last worked
    // out with: the window manager frames a window only once it is shown.
    bool frameChanged() const { return frameSize() != frameInOuterSize_; }
    // The outer size, frame and caption included, in twips.
    struct OuterSize {
        float width;
        float height;
    };
    OuterSize outerSize();
    // Places the window as it is shown (centredPosition): over its opener,
    // on the opener's screen, or, with none, in the middle of its own.
    // Before the first showing the frame is not known yet: the opener's,
    // drawn by the same window manager, stands in for it.
    void centreOver(const QWidget* opener);

private:
    QWidget& window_;
    DisplayDensity density_;
    QSize frameInOuterSize_;
};

}  // namespace northwise
