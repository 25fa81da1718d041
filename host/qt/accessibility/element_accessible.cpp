// One offered picture's accessible interface; see element_accessible.h.
#include "host/qt/accessibility/element_accessible.h"

#include <QTimer>

#include "host/qt/screen_window.h"

namespace northwise {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QAccessible::Role qtRole(ElementRole role) {
    switch (role) {
        case ElementRole::Heading: return QAccessible::Heading;
        case ElementRole::Button: return QAccessible::Button;
        case ElementRole::Link: return QAccessible::Link;
        case ElementRole::Text:
        case ElementRole::Unavailable:
        case ElementRole::None: break;
    }
    return QAccessible::StaticText;
}

}  // namespace

bool appearsOnScreen(const ScreenWindow& window, const Element& element) {
    return window.screen().isShown(element) || window.isHeld(element);
}

QWindow* ElementAccessible::window() const { return window_.windowHandle(); }

QAccessibleInterface* ElementAccessible::parent() const { return QAccessible::queryAccessibleInterface(&window_); }

QAccessible::Role ElementAccessible::role() const { return qtRole(access_.role); }

QString ElementAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: return fromUtf8(access_.name);
        case QAccessible::Description: return fromUtf8(access_.description);
        default: return {};
    }
}

QRect ElementAccessible::rect() const {
    const QRect local = window_.elementRect(element_);
    return {window_.mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State ElementAccessible::state() const {
    QAccessible::State state;
    state.invisible = !appearsOnScreen(window_, element_);
    state.disabled = access_.role == ElementRole::Unavailable;
    state.focusable = access_.actionable();
    state.focused = window_.keyboardFocus() == &element_ && window_.isActiveWindow();
    state.pressed = window_.isHeld(element_);
    state.linked = access_.role == ElementRole::Link;
    return state;
}

void* ElementAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && access_.actionable())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// Posted: the action may open the modal overview window, which must not
// run inside the assistive technology's call.
void ElementAccessible::doAction(const QString& name) {
    if (name != pressAction()) return;
    Element* element = &element_;
    ScreenWindow* window = &window_;
    QTimer::singleShot(0, window, [window, element] { window->activate(*element); });
}

}  // namespace northwise
