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

QWindow* ElementAccessible::window() const { return window_.windowHandle(); }

QAccessibleInterface* ElementAccessible::parent() const { return QAccessible::queryAccessibleInterface(&window_); }

QAccessible::Role ElementAccessible::role() const { return qtRole(states_.at(index_).access.role); }

QString ElementAccessible::text(QAccessible::Text kind) const {
    const ElementAccess access = states_.at(index_).access;
    switch (kind) {
        case QAccessible::Name: return fromUtf8(access.name);
        case QAccessible::Description: return fromUtf8(access.description);
        default: return {};
    }
}

QRect ElementAccessible::rect() const {
    const QRect local = window_.elementRect(*states_.at(index_).element);
    return {window_.mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State ElementAccessible::state() const {
    const AccessibleState now = states_.at(index_);
    QAccessible::State state;
    state.invisible = !now.shown;
    state.disabled = now.access.role == ElementRole::Unavailable;
    state.focusable = now.access.actionable();
    state.focused = now.focused;
    state.pressed = now.pressed;
    state.linked = now.access.role == ElementRole::Link;
    return state;
}

void* ElementAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && states_.at(index_).access.actionable())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// Posted: the action may open the modal overview window, which must not
// run inside the assistive technology's call.
void ElementAccessible::doAction(const QString& name) {
    if (name != pressAction()) return;
    Element* element = states_.at(index_).element;
    ScreenWindow* window = &window_;
    QTimer::singleShot(0, window, [window, element] { window->core().activate(*element); });
}

}  // namespace northwise
