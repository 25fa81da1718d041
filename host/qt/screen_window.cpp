#include "host/qt/screen_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "host/qt/key_codes.h"
#include "host/qt/pictures.h"

namespace northwise {
namespace {

// A standard frame and caption at 96 ppi, used until the window manager
// tells the real one: 4-pixel borders and a 41-pixel caption.
constexpr int kNominalFrameWidth = 8;
constexpr int kNominalFrameHeight = 49;

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Other;
    }
}

QColor backColourOf(const BackColour& colour, const QPalette& palette) {
    switch (colour.kind) {
        case BackColour::Kind::Rgb: return QColor::fromRgb(colour.rgb);
        case BackColour::Kind::WindowText: return palette.color(QPalette::WindowText);
        case BackColour::Kind::HostDefault: break;
    }
    return palette.color(QPalette::Window);
}

}  // namespace

ScreenWindow::ScreenWindow(const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density)
    : density_(density),
      handlers_(handlers),
      screen_(std::make_unique<Screen>(
          definition,
          static_cast<float>(definition.clientSize.width + kNominalFrameWidth * density.twipsPerPixelX),
          static_cast<float>(definition.clientSize.height + kNominalFrameHeight * density.twipsPerPixelY))),
      router_(*screen_, handlers),
      frameInScreenSize_(kNominalFrameWidth, kNominalFrameHeight) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromUtf8(definition.caption.data(), static_cast<qsizetype>(definition.caption.size())));
    setWindowIcon(iconFor(definition.icon));
    createChildren();
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::createChildren() {
    for (Element& element : screen_->elements()) {
        if (element.kind() != ElementKind::ButtonElement) continue;
        const std::string_view caption = element.definition().caption;
        auto* button = new QPushButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
        button->setFocusPolicy(Qt::StrongFocus);
        Element* target = &element;
        connect(button, &QPushButton::clicked, this,
                [this, target] { dispatch([this, target] { handlers_.click(*screen_, *target); }); });
        setChildFor(element.name(), button);
    }
    syncChildren();
}

QWidget* ScreenWindow::childFor(std::string_view element) const {
    auto found = children_.find(element);
    return found == children_.end() ? nullptr : found->second.data();
}

void ScreenWindow::setChildFor(std::string_view element, QWidget* child) {
    children_[screen_->element(element).name()] = child;
    syncChildren();
}

void ScreenWindow::dispatch(const std::function<void()>& handler) {
    if (unloaded_) return;
    handler();
    if (unloaded_) return;
    syncChildren();
    update();
    updatePointer(mapFromGlobal(QCursor::pos()));
}

void ScreenWindow::runLoad() {
    if (loaded_) return;
    loaded_ = true;
    dispatch([this] { handlers_.Form_Load(*screen_); });
}

void ScreenWindow::showFromScreen(const QWidget* centredOver) {
    const PixelLayout pixels = layout();
    const QSize frame = frameSize();
    const ScreenDefinition& definition = screen_->definition();
    // The client area never shrinks below the adapted layout, whatever outer
    // size the load handler chose: cutting off pictures helps no one.
    const int clientWidth = std::max(pixels.toPixelsX(screen_->Width()) - frame.width(),
                                     static_cast<int>(std::lround(definition.clientSize.width / 15.0)));
    const int clientHeight = std::max(pixels.toPixelsY(screen_->Height()) - frame.height(),
                                      static_cast<int>(std::lround(definition.clientSize.height / 15.0)));
    const double ratio = density_.devicePixelRatio;
    resize(static_cast<int>(std::ceil(clientWidth / ratio)), static_cast<int>(std::ceil(clientHeight / ratio)));
    if (centredOver) centreOver(*centredOver);
    show();
    raise();
    activateWindow();
    takeRealFrame();
}

// Before the first showing the frame is not known yet: the other window's,
// drawn by the same window manager, stands in for it. Kept on its screen.
void ScreenWindow::centreOver(const QWidget& other) {
    const QRect around = other.frameGeometry();
    const QSize frame = around.size() - other.size();
    const QSize outer = size() + frame;
    QRect placed(QPoint(), outer);
    placed.moveCenter(around.center());
    if (const QScreen* screen = other.screen()) {
        const QRect available = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())));
        placed.moveTop(std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
    }
    move(placed.topLeft());
}

// The window manager frames the window only once it is shown, so the outer
// size changes then, though the client area does not.
void ScreenWindow::takeRealFrame() {
    if (!loaded_ || frameSize() == frameInScreenSize_) return;
    syncOuterSizeToScreen();
    dispatch([this] { handlers_.Form_Resize(*screen_); });
}

void ScreenWindow::markUnloaded() {
    unloaded_ = true;
    router_.lose();
}

QSize ScreenWindow::frameSize() const {
    if (const QWindow* window = windowHandle(); window && window->isVisible()) {
        const QMargins margins = window->frameMargins();
        const double ratio = density_.devicePixelRatio;
        return {static_cast<int>(std::lround((margins.left() + margins.right()) * ratio)),
                static_cast<int>(std::lround((margins.top() + margins.bottom()) * ratio))};
    }
    return {kNominalFrameWidth, kNominalFrameHeight};
}

void ScreenWindow::syncOuterSizeToScreen() {
    const QSize frame = frameSize();
    frameInScreenSize_ = frame;
    const double ratio = density_.devicePixelRatio;
    screen_->setWidth(static_cast<float>((std::lround(width() * ratio) + frame.width()) * density_.twipsPerPixelX));
    screen_->setHeight(static_cast<float>((std::lround(height() * ratio) + frame.height()) * density_.twipsPerPixelY));
}

void ScreenWindow::syncChildren() {
    const PixelLayout pixels = layout();
    for (auto& [name, child] : children_) {
        if (!child) continue;
        const Element& element = screen_->element(name);
        const PixelRect rect = pixels.rectOf(*screen_, element);
        child->setGeometry(logicalRect(rect).toAlignedRect());
        child->setVisible(screen_->isShown(element));
    }
    // Push buttons stay above the movie so they can always be clicked.
    for (auto& [name, child] : children_)
        if (child && screen_->element(name).kind() == ElementKind::ButtonElement) child->raise();
}

QRectF ScreenWindow::logicalRect(const PixelRect& rect) const {
    const double ratio = density_.devicePixelRatio;
    return {rect.x / ratio, rect.y / ratio, rect.width / ratio, rect.height / ratio};
}

void ScreenWindow::paintPicture(QPainter& painter, const PictureAsset& picture, const PixelRect& rect,
                                bool naturalSize) {
    const double ratio = density_.devicePixelRatio;
    const QPixmap& pixmap = pixmapFor(picture, ratio);
    if (pixmap.isNull()) return;
    if (naturalSize || (pixmap.width() == rect.width && pixmap.height() == rect.height)) {
        painter.drawPixmap(QPointF(rect.x / ratio, rect.y / ratio), pixmap);
    } else {
        painter.drawPixmap(logicalRect(rect), pixmap, QRectF(0, 0, pixmap.width(), pixmap.height()));
    }
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ScreenDefinition& definition = screen_->definition();
    painter.fillRect(rect(), backColourOf(definition.backColour, palette()));
    if (definition.background) paintPicture(painter, *definition.background, {0, 0, 0, 0}, true);

    const PixelLayout pixels = layout();
    for (const Element& element : screen_->elements()) {
        if (!element.definition().picture || !screen_->isShown(element)) continue;
        const PixelRect rect = pixels.rectOf(*screen_, element);
        if (element.kind() == ElementKind::PanelElement) {
            painter.setClipRect(logicalRect(rect));
            paintPicture(painter, *element.definition().picture, rect, true);
            painter.setClipping(false);
        } else if (!element.container().empty()) {
            painter.setClipRect(logicalRect(pixels.rectOf(*screen_, screen_->element(element.container()))));
            paintPicture(painter, *element.definition().picture, rect, false);
            painter.setClipping(false);
        } else {
            paintPicture(painter, *element.definition().picture, rect, false);
        }
    }
}

Element* ScreenWindow::elementAtLogical(QPointF logicalPosition) {
    const double ratio = density_.devicePixelRatio;
    const int x = static_cast<int>(std::floor(logicalPosition.x() * ratio));
    const int y = static_cast<int>(std::floor(logicalPosition.y() * ratio));
    if (!rect().contains(logicalPosition.toPoint())) return nullptr;
    Element* element = layout().elementAt(*screen_, x, y);
    // Push buttons and the movie take their own input as child widgets.
    return element && element->kind() == ElementKind::ImageElement ? element : nullptr;
}

MouseEvent ScreenWindow::mouseEvent(const QMouseEvent* event) const {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return {toMouseButton(event->button()), modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            static_cast<float>(event->position().x() * density_.devicePixelRatio * density_.twipsPerPixelX),
            static_cast<float>(event->position().y() * density_.devicePixelRatio * density_.twipsPerPixelY)};
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    Element* target = elementAtLogical(event->position());
    const MouseEvent details = mouseEvent(event);
    dispatch([&] { router_.press(target, details); });
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    Element* under = elementAtLogical(event->position());
    const MouseEvent details = mouseEvent(event);
    dispatch([&] { router_.release(under, details); });
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) { updatePointer(event->position().toPoint()); }

void ScreenWindow::updatePointer(QPoint logicalPosition) {
    const Element* element = elementAtLogical(logicalPosition);
    if (element && element->showsHandCursor())
        setCursor(handCursor());
    else
        unsetCursor();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const int keyCode = virtualKeyCode(event->key());
    dispatch([&] { handlers_.Form_KeyDown(*screen_, keyCode); });
}

void ScreenWindow::resizeEvent(QResizeEvent*) {
    syncOuterSizeToScreen();
    dispatch([this] { handlers_.Form_Resize(*screen_); });
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!unloaded_ && onCloseRequested) onCloseRequested();
}

bool ScreenWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const Element* element = elementAtLogical(help->pos());
            if (element && !element->definition().tooltip.empty()) {
                const std::string_view text = element->definition().tooltip;
                const QRect area = logicalRect(layout().visibleRectOf(*screen_, *element)).toAlignedRect();
                QToolTip::showText(help->globalPos(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                                   this, area);
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
        case QEvent::Move:
            takeRealFrame();
            break;
        // Another window took the input in the middle of a press: its
        // release will never come.
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
            if (router_.pressed()) dispatch([this] { router_.lose(); });
            break;
        default: break;
    }
    return QWidget::event(event);
}

}  // namespace northwise
