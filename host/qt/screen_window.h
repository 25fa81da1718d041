// One top-level window per loaded Screen. It paints the screen's pictures
// itself, 1:1 onto device pixels, and routes the mouse to elements with the
// same geometry it paints with, so the press/release rules hold exactly.
// Push buttons and the movie player are real child widgets.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "host/host_platform.h"
#include "host/pixel_layout.h"
#include "host/press_router.h"
#include "host/qt/display_density.h"

class QEventLoop;

namespace northwise {

class ScreenWindow : public QWidget {
public:
    ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density);
    ~ScreenWindow() override;

    Screen& screen() { return *screen_; }
    const Screen& screen() const { return *screen_; }
    DisplayDensity density() const { return density_; }
    PixelLayout layout() const { return {density_.twipsPerPixelX, density_.twipsPerPixelY}; }

    // Runs one handler, then brings the window up to date with what it
    // changed. Does nothing once the window is unloaded or the program ends.
    void dispatch(const std::function<void()>& handler);

    void runLoad();
    // Sizes the client area from the screen's outer size, never smaller than
    // the layout needs, and shows the window; centred over another window
    // when one is given, else where the window manager puts it.
    void showFromScreen(const QWidget* centredOver = nullptr);

    void markUnloaded();
    bool unloaded() const { return unloaded_; }
    void setModalLoop(QEventLoop* loop) { modalLoop_ = loop; }
    QEventLoop* modalLoop() const { return modalLoop_; }

    // The child widget realising a push button or movie element.
    QWidget* childFor(std::string_view element) const;
    void setChildFor(std::string_view element, QWidget* child);

    // Asked to close by the frame: the window is unloaded.
    std::function<void()> onCloseRequested;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createChildren();
    void syncChildren();
    void updatePointer(QPoint logicalPosition);
    Element* elementAtLogical(QPointF logicalPosition);
    QRectF logicalRect(const PixelRect& rect) const;
    void paintPicture(QPainter& painter, const PictureAsset& picture, const PixelRect& rect, bool naturalSize);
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
    std::map<std::string_view, QPointer<QWidget>> children_;
    QEventLoop* modalLoop_ = nullptr;
    bool unloaded_ = false;
    bool loaded_ = false;
    QSize frameInScreenSize_;  // the frame the screen's outer size was last worked out with
};

}  // namespace northwise
