// A screen window's offered pictures: which there are, their interfaces made
// at first use, and the announcements when they come, go or take the focus.
#include "host/qt/accessibility/screen_accessibility.h"

#include <unordered_set>

#include "host/qt/accessibility/element_accessible.h"
#include "host/qt/accessibility/screen_window_accessible.h"
#include "host/qt/screen_window.h"

namespace northwise {
namespace {

// The menu's windows that offer their pictures. The factory is asked about
// every object of the program, the web engine's among them, which are built
// without type information, so it recognises its windows by address instead
// of casting whatever it is given.
std::unordered_set<const QObject*>& offeringWindows() {
    static std::unordered_set<const QObject*> windows;
    return windows;
}

QAccessibleInterface* screenWindowFactory(const QString&, QObject* object) {
    if (!offeringWindows().contains(object)) return nullptr;
    ScreenAccessibility* elements = static_cast<ScreenWindow*>(object)->accessibility();
    return elements ? elements->makeWindowInterface() : nullptr;
}

}  // namespace

ScreenAccessibility::ScreenAccessibility(ScreenWindow& window)
    : window_(window), states_(window.core()), ids_(static_cast<std::size_t>(states_.count())) {
    offeringWindows().insert(&window);
}

ScreenAccessibility::~ScreenAccessibility() {
    for (const QAccessible::Id id : ids_)
        if (id) QAccessible::deleteAccessibleInterface(id);
    if (windowInterfaceMade_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&window_)));
    offeringWindows().erase(&window_);
}

void ScreenAccessibility::installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(screenWindowFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* ScreenAccessibility::makeWindowInterface() {
    windowInterfaceMade_ = true;
    return new ScreenWindowAccessible(window_, *this);
}

QAccessibleInterface* ScreenAccessibility::interfaceAt(int index) {
    QAccessible::Id& id = ids_.at(static_cast<std::size_t>(index));
    if (!id) id = QAccessible::registerAccessibleInterface(new ElementAccessible(window_, states_, index));
    return QAccessible::accessibleInterface(id);
}

int ScreenAccessibility::indexOf(const QAccessibleInterface* element) const {
    for (std::size_t index = 0; index < ids_.size(); ++index)
        if (ids_[index] && QAccessible::accessibleInterface(ids_[index]) == element) return static_cast<int>(index);
    return -1;
}

int ScreenAccessibility::indexAt(QPoint onScreen) const {
    const QPoint device = window_.devicePixelAt(window_.mapFromGlobal(QPointF(onScreen)));
    return states_.indexAt(window_.layout(), device.x(), device.y());
}

void ScreenAccessibility::announce(int index, QAccessible::Event event) {
    QAccessibleEvent announcement(interfaceAt(index), event);
    QAccessible::updateAccessibility(&announcement);
}

void ScreenAccessibility::announceChanges() {
    const bool active = QAccessible::isActive();
    for (const AccessibleChange& change : states_.changes()) {
        if (!active) continue;
        switch (change.kind) {
            case AccessibleChange::Kind::Shown: announce(change.index, QAccessible::ObjectShow); break;
            case AccessibleChange::Kind::Hidden: announce(change.index, QAccessible::ObjectHide); break;
            case AccessibleChange::Kind::Focused: announce(change.index, QAccessible::Focus); break;
        }
    }
}

}  // namespace northwise
