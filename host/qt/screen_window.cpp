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

#include "host/qt/accessibility/screen_accessibility.h"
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

// The smallest whole logical length that covers `device` device pixels: Qt
// sizes a window in whole logical pixels and rounds them times the ratio.
int logicalCover(int device, double ratio) {
    int logical = static_cast<int>(device / ratio);
    while (std::lround(logical * ratio) < device) ++logical;
    return logical;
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
      focus_(*screen_, handlers, router_),
      frameInScreenSize_(kNominalFrameWidth, kNominalFrameHeight) {
    // First: setting the title below may already ask for the window's
    // interface.
    accessibility_ = std::make_unique<ScreenAccessibility>(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Its pictures are laid out once, at load: no frame handle may resize it
    // and no caption button maximise it.
    if (definition.borderStyle == BorderStyle::Fixed)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(definition.caption.data(), static_cast<qsizetype>(definition.caption.size())));
    setWindowIcon(iconFor(definition.icon));
    createChildren();
}

// The interfaces go before anything they read: QWidget's own destruction
// still asks for the window's interface, after the members are gone.
ScreenWindow::~ScreenWindow() { accessibility_.reset(); }

void ScreenWindow::createChildren() {
    for (Element& element : screen_->elements()) {
        if (element.kind() != ElementKind::ButtonElement) continue;
        const std::string_view caption = element.definition().caption;
        auto* button = new QPushButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
        button->setFocusPolicy(Qt::StrongFocus);
        // Return clicks the focused button, as Space does.
        button->setAutoDefault(true);
        Element* target = &element;
        connect(button, &QPushButton::clicked, this,
                [this, target] { dispatch([this, target] { handlers_.click(*screen_, *target); }); });
        setChildFor(element.name(), button);
        // With a button to hold the keyboard, the window itself would only be
        // one more stop for Tab.
        setFocusPolicy(Qt::NoFocus);
    }
    syncChildren();
}

QWidget* ScreenWindow::childFor(std::string_view element) const {
    auto found = children_.find(element);
    return found == children_.end() ? nullptr : found->second.data();
}

void ScreenWindow::setChildFor(std::string_view element, QWidget* child) {
    const Element& realised = screen_->element(element);
    children_[realised.name()] = child;
    if (realised.kind() == ElementKind::MovieElement) QCoreApplication::instance()->installEventFilter(this);
    syncChildren();
}

QWidget* ScreenWindow::firstPushButton() const {
    for (const auto& [name, child] : children_)
        if (child && screen_->element(name).kind() == ElementKind::ButtonElement) return child;
    return nullptr;
}

QRect ScreenWindow::elementRect(const Element& element) const {
    return logicalRect(layout().visibleRectOf(*screen_, element)).toAlignedRect();
}

QImage ScreenWindow::imageWithoutFocusRing() {
    paintsFocusRing_ = false;
    const QImage image = grab().toImage();
    paintsFocusRing_ = true;
    return image;
}

bool ScreenWindow::isBlockedByModal() const {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal && modal != windowHandle();
}

void ScreenWindow::activate(Element& element) {
    if (unloaded_ || isBlockedByModal() || !screen_->isShown(element) || router_.pressed()) return;
    dispatch([&] { activateElement(router_, element); });
}

void ScreenWindow::dispatch(const std::function<void()>& handler) {
    if (unloaded_) return;
    handler();
    if (unloaded_) return;
    focus_.follow();
    syncChildren();
    update();
    updatePointer(mapFromGlobal(QCursor::pos().toPointF()));
    accessibility_->announceChanges();
}

void ScreenWindow::runLoad() {
    if (loaded_) return;
    loaded_ = true;
    outerWidthBeforeLoad_ = screen_->Width();
    dispatch([this] { handlers_.Form_Load(*screen_); });
}

// The definition's client size scaled as the load handler scaled the outer
// width and, with it, every rectangle. The outer height it set is not used:
// it shrinks by a factor of its own and would leave a band under the
// pictures or cut them off.
QSize ScreenWindow::clientDeviceSize() const {
    const TwipSize client = screen_->definition().clientSize;
    const float adaptation = screen_->Width() / outerWidthBeforeLoad_;
    const PixelLayout pixels = layout();
    return {pixels.toPixelsX(static_cast<float>(client.width) * adaptation),
            pixels.toPixelsY(static_cast<float>(client.height) * adaptation)};
}

void ScreenWindow::showFromScreen(const QWidget* centredOver) {
    const QSize device = clientDeviceSize();
    const double ratio = density_.devicePixelRatio;
    const QSize logical(logicalCover(device.width(), ratio), logicalCover(device.height(), ratio));
    if (screen_->definition().borderStyle == BorderStyle::Fixed)
        setFixedSize(logical);
    else
        resize(logical);
    if (centredOver) centreOver(*centredOver);
    show();
    raise();
    activateWindow();
    if (QWidget* button = firstPushButton()) button->setFocus(Qt::ActiveWindowFocusReason);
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
    router_.unload();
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
    const PixelLayout pixels = layout();
    screen_->setWidth(pixels.toTwipsX(static_cast<double>(std::lround(width() * ratio) + frame.width())));
    screen_->setHeight(pixels.toTwipsY(static_cast<double>(std::lround(height() * ratio) + frame.height())));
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
    const int scale = density_.pictureScale;
    const QSize size = naturalSize ? QSize(picture.pixelWidth, picture.pixelHeight) * scale : QSize(rect.width, rect.height);
    const QPixmap& pixmap = pixmapFor(picture, scale, size, density_.devicePixelRatio);
    if (!pixmap.isNull()) painter.drawPixmap(logicalRect(rect).topLeft(), pixmap);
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
    paintFocusRing(painter);
}

// Two rings, dark outside and bright inside, so the focus shows on light and
// dark pictures alike. There is no focus, and no ring, until Tab is pressed.
void ScreenWindow::paintFocusRing(QPainter& painter) {
    const Element* focused = focus_.focused();
    if (!focused || !paintsFocusRing_) return;
    const QRectF outer = QRectF(elementRect(*focused)).adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(outer);
    painter.setPen(QPen(QColor(255, 200, 0), 2));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
}

Element* ScreenWindow::elementAtLogical(QPointF logicalPosition) {
    const double ratio = density_.devicePixelRatio;
    const int x = static_cast<int>(std::floor(logicalPosition.x() * ratio));
    const int y = static_cast<int>(std::floor(logicalPosition.y() * ratio));
    if (x < 0 || y < 0 || x >= std::lround(width() * ratio) || y >= std::lround(height() * ratio)) return nullptr;
    Element* element = layout().elementAt(*screen_, x, y);
    // Push buttons and the movie take their own input as child widgets.
    return element && element->kind() == ElementKind::ImageElement ? element : nullptr;
}

MouseEvent ScreenWindow::mouseEvent(const QMouseEvent* event) const {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return {toMouseButton(event->button()), modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            layout().toTwipsX(event->position().x() * density_.devicePixelRatio),
            layout().toTwipsY(event->position().y() * density_.devicePixelRatio)};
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

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) { updatePointer(event->position()); }

void ScreenWindow::updatePointer(QPointF logicalPosition) {
    const Element* element = elementAtLogical(logicalPosition);
    if (element && element->showsHandCursor())
        setCursor(handCursor(density_.pictureScale));
    else
        unsetCursor();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const bool backTab = event->key() == Qt::Key_Backtab;
    const int keyCode = backTab ? virtualKeyCode(Qt::Key_Tab) : virtualKeyCode(event->key());
    dispatch([&] { handlers_.Form_KeyDown(*screen_, keyCode); });
    const std::optional<FocusKey> key =
        focusKeyFor(keyCode, backTab || event->modifiers().testFlag(Qt::ShiftModifier));
    // A held key repeats: the moves may, acting must not.
    if (!key || (event->isAutoRepeat() && (*key == FocusKey::Space || *key == FocusKey::Return))) return;
    dispatch([&] { focus_.keyDown(*key); });
}

void ScreenWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    if (const std::optional<FocusKey> key = focusKeyFor(virtualKeyCode(event->key()), false))
        dispatch([&] { focus_.keyUp(*key); });
}

// The movie's web view keeps Tab for its own page; there it goes to the
// window's push button instead, so the keyboard never gets stuck inside.
bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    auto* widget = static_cast<QWidget*>(watched);
    for (const auto& [name, child] : children_) {
        if (!child || screen_->element(name).kind() != ElementKind::MovieElement) continue;
        if (child != widget && !child->isAncestorOf(widget)) continue;
        if (QWidget* button = firstPushButton()) {
            button->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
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
        // The pictures take Tab before Qt moves the focus among child
        // widgets, and before Form_KeyDown would miss it.
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && focus_.reachesElements()) {
                keyPressEvent(key);
                return true;
            }
            break;
        }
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
