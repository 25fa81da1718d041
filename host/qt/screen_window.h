// One top-level window per loaded Screen. It paints the screen's pictures
// itself, 1:1 onto device pixels, and routes the mouse to elements with the
// same geometry it paints with, so the press/release rules hold exactly.
// Push buttons and the movie player are real child widgets. The keyboard
// focus among the pictures is drawn as a ring; assistive technology reads
// the pictures through the window's ScreenAccessibility.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "host/host_platform.h"
#include "host/keyboard_focus.h"
#include "host/pixel_layout.h"
#include "host/press_router.h"
#include "host/qt/display_density.h"

class QEventLoop;

namespace northwise {

class ScreenAccessibility;

class ScreenWindow : public QWidget {
public:
    ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density);
    ~ScreenWindow() override;

    Screen& screen() { return *screen_; }
    const Screen& screen() const { return *screen_; }
    DisplayDensity density() const { return density_; }
    PixelLayout layout() const { return {density_.twipsPerPixelX, density_.twipsPerPixelY, density_.pictureScale}; }

    // Runs one handler, then brings the window up to date with what it
    // changed. Does nothing once the window is unloaded or the program ends.
    void dispatch(const std::function<void()>& handler);

    void runLoad();
    // Sizes the client area to exactly the adapted layout and shows the
    // window: centred over another window when one is given, else where the
    // window manager puts it.
    void showFromScreen(const QWidget* centredOver = nullptr);
    // The client area the adapted layout fills, in device pixels.
    QSize clientDeviceSize() const;

    void markUnloaded();
    bool unloaded() const { return unloaded_; }
    void setModalLoop(QEventLoop* loop) { modalLoop_ = loop; }
    QEventLoop* modalLoop() const { return modalLoop_; }

    // The child widget realising a push button or movie element.
    QWidget* childFor(std::string_view element) const;
    void setChildFor(std::string_view element, QWidget* child);

    const WindowHandlers& handlers() const { return handlers_; }
    // The picture with the keyboard focus, or null.
    Element* keyboardFocus() const { return focus_.focused(); }
    // Pressed and not yet released.
    bool isHeld(const Element& element) const { return router_.pressed() == &element; }
    // What can be seen of the element, in the window's logical coordinates.
    QRect elementRect(const Element& element) const;
    // A click on the element from outside the mouse (the assistive Press
    // action): nothing while another window is modal or the element is not
    // shown.
    void activate(Element& element);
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createChildren();
    void syncChildren();
    void updatePointer(QPointF logicalPosition);
    Element* elementAtLogical(QPointF logicalPosition);
    QRectF logicalRect(const PixelRect& rect) const;
    void paintPicture(QPainter& painter, const PictureAsset& picture, const PixelRect& rect, bool naturalSize);
    void paintFocusRing(QPainter& painter);
    bool isBlockedByModal() const;
    QWidget* firstPushButton() const;
    MouseEvent mouseEvent(const QMouseEvent* event) const;
    // Frame and caption, device pixels: the real ones once shown, before that
    // a standard decoration.
    QSize frameSize() const;
    void syncOuterSizeToScreen();
    void takeRealFrame();
    void centreOver(const QWidget& other);

    DisplayDensity density_;
    WindowHandlers& handlers_;
    std::unique_ptr<Screen> screen_;
    PressRouter router_;
    KeyboardFocus focus_;
    std::map<std::string_view, QPointer<QWidget>> children_;
    QEventLoop* modalLoop_ = nullptr;
    bool unloaded_ = false;
    bool loaded_ = false;
    bool paintsFocusRing_ = true;
    QSize frameInScreenSize_;  // the frame the screen's outer size was last worked out with
    float outerWidthBeforeLoad_ = 1;
    // Last: its interfaces read everything above.
    std::unique_ptr<ScreenAccessibility> accessibility_;
};

}  // namespace northwise
