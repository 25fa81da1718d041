#include "host/qt/screen_children.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace northwise {

ScreenChildren::ScreenChildren(QWidget& window, Screen& screen, DisplayDensity density)
    : window_(window), screen_(screen), density_(density) {}

void ScreenChildren::createPushButtons(const std::function<void(Element&)>& clicked) {
    for (Element& element : screen_.elements()) {
        if (element.kind() != ElementKind::ButtonElement) continue;
        const std::string_view caption = element.definition().caption;
        auto* button =
            new QPushButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), &window_);
        button->setFocusPolicy(Qt::StrongFocus);
        // Return clicks the focused button, as Space does.
        button->setAutoDefault(true);
        Element* target = &element;
        connect(button, &QPushButton::clicked, this, [clicked, target] { clicked(*target); });
        setChildFor(element.name(), button);
    }
}

QWidget* ScreenChildren::childFor(std::string_view element) const {
    auto found = children_.find(element);
    return found == children_.end() ? nullptr : found->second.data();
}

void ScreenChildren::setChildFor(std::string_view element, QWidget* child) {
    const Element& realised = screen_.element(element);
    children_[realised.name()] = child;
    // Application-wide: the widget inside the movie's view that takes the
    // keys is the engine's own, made later and replaced at will.
    if (realised.kind() == ElementKind::MovieElement) QCoreApplication::instance()->installEventFilter(this);
    sync();
}

QWidget* ScreenChildren::firstPushButton() const {
    for (const auto& [name, child] : children_)
        if (child && screen_.element(name).kind() == ElementKind::ButtonElement) return child;
    return nullptr;
}

void ScreenChildren::sync() {
    const PixelLayout pixels = density_.layout();
    for (auto& [name, child] : children_) {
        if (!child) continue;
        const Element& element = screen_.element(name);
        child->setGeometry(logicalRect(density_, pixels.rectOf(screen_, element)).toAlignedRect());
        child->setVisible(screen_.isShown(element));
    }
    // Push buttons stay above the movie so they can always be clicked.
    for (auto& [name, child] : children_)
        if (child && screen_.element(name).kind() == ElementKind::ButtonElement) child->raise();
}

// The movie's web view keeps Tab for its own page; there it goes to the
// window's push button instead, so the keyboard never gets stuck inside.
bool ScreenChildren::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    auto* widget = static_cast<QWidget*>(watched);
    for (const auto& [name, child] : children_) {
        if (!child || screen_.element(name).kind() != ElementKind::MovieElement) continue;
        if (child != widget && !child->isAncestorOf(widget)) continue;
        if (QWidget* button = firstPushButton()) {
            button->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace northwise
