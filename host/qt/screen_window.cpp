#include "host/qt/screen_window.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "host/qt/accessibility/screen_accessibility.h"
#include "host/qt/key_codes.h"
#include "host/qt/pictures.h"
#include "host/qt/screen_painter.h"
#include "host/window_geometry.h"

namespace northwise {
namespace {

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Other;
    }
}

}  // namespace

ScreenWindow::ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density)
    : density_(density),
      core_(definition, handlers, *this),
      frame_(*this, density),
      children_(*this, core_.screen(), density) {
    // First: setting the title below may already ask for the window's
    // interface.
    accessibility_ = std::make_unique<ScreenAccessibility>(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Its pictures are laid out once, at load: no frame handle may resize it
    // and no caption button maximise it.
    if (definition.borderStyle == BorderStyle::Fixed)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(definition.caption.data(), static_cast<qsizetype>(definition.caption.size())));
    setWindowIcon(iconFor(definition.icon));
    children_.createPushButtons([this](Element& element) { core_.click(element); });
    // With a button to hold the keyboard, the window itself would only be one
    // more stop for Tab.
    setFocusPolicy(children_.firstPushButton() ? Qt::NoFocus : Qt::StrongFocus);
}

// The interfaces go before anything they read: QWidget's own destruction
// still asks for the window's interface, after the members are gone.
ScreenWindow::~ScreenWindow() { accessibility_.reset(); }

void ScreenWindow::refresh() {
    children_.sync();
    update();
    updatePointer(mapFromGlobal(QCursor::pos().toPointF()));
    accessibility_->announceChanges();
}

QRect ScreenWindow::elementRect(const Element& element) const {
    return visibleLogicalRect(core_.screen(), element, density_);
}

QImage ScreenWindow::imageWithoutFocusRing() {
    paintsFocusRing_ = false;
    const QImage image = grab().toImage();
    paintsFocusRing_ = true;
    return image;
}

void ScreenWindow::showOnScreen(HostWindow* opener, ShowMode mode) {
    if (mode == ShowMode::Modal) setWindowModality(Qt::ApplicationModal);
    const QSize logical = frame_.clientLogicalSize(core_);
    if (core_.screen().definition().borderStyle == BorderStyle::Fixed)
        setFixedSize(logical);
    else
        resize(logical);
    // Opened over no other window (the menu): in the middle of its screen.
    frame_.centreOver(static_cast<ScreenWindow*>(opener));
    show();
    raise();
    activateWindow();
    if (QWidget* button = children_.firstPushButton()) button->setFocus(Qt::ActiveWindowFocusReason);
    takeRealFrame();
}

void ScreenWindow::takeOuterSize() {
    const WindowFrame::OuterSize outer = frame_.outerSize();
    core_.resize(outer.width, outer.height);
}

// The window manager frames the window only once it is shown, so the outer
// size changes then, though the client area does not.
void ScreenWindow::takeRealFrame() {
    if (core_.loaded() && frame_.frameChanged()) takeOuterSize();
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const PaintList list =
        paintListOf(core_.screen(), layout(), deviceSize(), paintsFocusRing_ ? core_.keyboardFocus() : nullptr);
    paintScreen(painter, event->rect(), list, density_, palette());
}

PixelSize ScreenWindow::deviceSize() const {
    const double ratio = density_.devicePixelRatio;
    return {static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio))};
}

QPoint ScreenWindow::devicePixelAt(QPointF logicalPosition) const {
    const double ratio = density_.devicePixelRatio;
    return {static_cast<int>(std::floor(logicalPosition.x() * ratio)),
            static_cast<int>(std::floor(logicalPosition.y() * ratio))};
}

Element* ScreenWindow::pointerTargetAt(QPointF logicalPosition) {
    const QPoint device = devicePixelAt(logicalPosition);
    return northwise::pointerTargetAt(core_.screen(), layout(), deviceSize(), device.x(), device.y());
}

MouseEvent ScreenWindow::mouseEvent(const QMouseEvent* event) const {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return {toMouseButton(event->button()), modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            layout().toTwipsX(event->position().x() * density_.devicePixelRatio),
            layout().toTwipsY(event->position().y() * density_.devicePixelRatio)};
}

// A double click's second press comes here as a press like the first, a
// click of its own; its double-click event, which QWidget hands here too,
// finds that press held and the router drops it.
void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    core_.press(pointerTargetAt(event->position()), mouseEvent(event));
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    core_.release(pointerTargetAt(event->position()), mouseEvent(event));
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) { updatePointer(event->position()); }

void ScreenWindow::updatePointer(QPointF logicalPosition) {
    const Element* element = pointerTargetAt(logicalPosition);
    if (element && element->showsHandCursor())
        setCursor(handCursor(density_.pictureScale));
    else
        unsetCursor();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    core_.keyDown(virtualKeyCode(event->key()), shift, event->isAutoRepeat());
}

void ScreenWindow::keyReleaseEvent(QKeyEvent* event) {
    core_.keyUp(virtualKeyCode(event->key()), event->isAutoRepeat());
}

void ScreenWindow::resizeEvent(QResizeEvent*) { takeOuterSize(); }

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!core_.unloaded() && onCloseRequested) onCloseRequested();
}

bool ScreenWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const Element* element = pointerTargetAt(help->pos());
            if (element && !element->definition().tooltip.empty()) {
                const std::string_view text = element->definition().tooltip;
                QToolTip::showText(help->globalPos(),
                                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), this,
                                   elementRect(*element));
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
        case QEvent::Move:
            takeRealFrame();
            break;
        // The pictures take Tab before Qt moves the focus among child
        // widgets, and before Form_KeyDown would miss it.
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && core_.keyboardReachesElements()) {
                keyPressEvent(key);
                return true;
            }
            break;
        }
        case QEvent::WindowActivate: core_.setActive(true); break;
        case QEvent::WindowDeactivate: core_.setActive(false); break;
        // Another window took the input in the middle of a press: its
        // release will never come.
        case QEvent::WindowBlocked: core_.losePress(); break;
        default: break;
    }
    return QWidget::event(event);
}

}  // namespace northwise
