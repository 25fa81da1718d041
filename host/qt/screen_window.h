// One top-level Qt window per loaded Screen: it turns Qt's input, resize and
// close events into the window core's calls, and shows what the core holds
// through the painter, its child widgets and the accessibility interfaces.
// The rules of what follows each event live in the core, not here.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "host/host_platform.h"
#include "host/qt/display_density.h"
#include "host/qt/screen_children.h"
#include "host/qt/window_frame.h"
#include "host/window_core.h"
#include "host/window_set.h"

class QEventLoop;

namespace northwise {

class ScreenAccessibility;

class ScreenWindow : public QWidget, public HostWindow, private WindowView {
public:
    ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density);
    ~ScreenWindow() override;

    Screen& screen() { return core_.screen(); }
    const Screen& screen() const { return core_.screen(); }
    DisplayDensity density() const { return density_; }
    PixelLayout layout() const { return density_.layout(); }

    // HostWindow: shown in the middle of its screen, or centred over the
    // opener; a modal window is modal to the whole program, which Qt
    // then blocks and gives back itself.
    WindowCore& core() override { return core_; }
    void showOnScreen(HostWindow* opener, ShowMode mode) override;
    void hideFromScreen() override { hide(); }
    bool onScreen() const override { return isVisible(); }
    void blockForModal() override {}
    void unblockAfterModal(bool) override {}

    void setModalLoop(QEventLoop* loop) { modalLoop_ = loop; }
    QEventLoop* modalLoop() const { return modalLoop_; }

    // The child widget realising a push button or movie element.
    QWidget* childFor(std::string_view element) const { return children_.childFor(element); }
    void setChildFor(std::string_view element, QWidget* child) { children_.setChildFor(element, child); }

    // What can be seen of the element, in the window's logical coordinates.
    QRect elementRect(const Element& element) const;
    // The device pixel of the client area under a point in the window's
    // logical coordinates.
    QPoint devicePixelAt(QPointF logicalPosition) const;
    // The window's current image without the focus ring, which only guides
    // the keyboard and has no place on paper.
    QImage imageWithoutFocusRing();
    // Null while the window is being destroyed.
    ScreenAccessibility* accessibility() const { return accessibility_.get(); }

    // Asked to close by the frame: the window is unloaded.
    std::function<void()> onCloseRequested;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh() override;
    void updatePointer(QPointF logicalPosition);
    // The shown element under the point that takes the pointer, or null.
    Element* pointerTargetAt(QPointF logicalPosition);
    // The client area in device pixels.
    PixelSize deviceSize() const;
    MouseEvent mouseEvent(const QMouseEvent* event) const;
    void takeOuterSize();
    void takeRealFrame();

    DisplayDensity density_;
    WindowCore core_;
    WindowFrame frame_;
    ScreenChildren children_;
    QEventLoop* modalLoop_ = nullptr;
    bool paintsFocusRing_ = true;
    // Last: its interfaces read everything above.
    std::unique_ptr<ScreenAccessibility> accessibility_;
};

}  // namespace northwise
