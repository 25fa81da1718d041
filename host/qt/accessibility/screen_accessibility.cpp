// A screen window's offered pictures: which there are, their interfaces made
// at first use, and the announcements when they come, go or take the focus.
#include "host/qt/accessibility/screen_accessibility.h"

#include <algorithm>
#include <unordered_set>

#include "host/keyboard_focus.h"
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

ScreenAccessibility::ScreenAccessibility(ScreenWindow& window) : window_(window) {
    Screen& screen = window.screen();
    for (Element* element : offeredInOrder(screen, window.handlers())) {
        const ElementAccess access = window.handlers().access(screen, *element);
        offered_.push_back({element, access, 0, appearsOnScreen(window, *element)});
    }
    offeringWindows().insert(&window);
}

ScreenAccessibility::~ScreenAccessibility() {
    for (const Offered& offered : offered_)
        if (offered.id) QAccessible::deleteAccessibleInterface(offered.id);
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
    Offered& offered = offered_.at(static_cast<std::size_t>(index));
    if (!offered.id)
        offered.id = QAccessible::registerAccessibleInterface(
            new ElementAccessible(window_, *offered.element, offered.access));
    return QAccessible::accessibleInterface(offered.id);
}

int ScreenAccessibility::indexOf(const QAccessibleInterface* element) const {
    for (std::size_t index = 0; index < offered_.size(); ++index)
        if (offered_[index].id && QAccessible::accessibleInterface(offered_[index].id) == element)
            return static_cast<int>(index);
    return -1;
}

void ScreenAccessibility::announce(int index, QAccessible::Event event) {
    QAccessibleEvent announcement(interfaceAt(index), event);
    QAccessible::updateAccessibility(&announcement);
}

void ScreenAccessibility::announceChanges() {
    const bool active = QAccessible::isActive();
    for (int index = 0; index < count(); ++index) {
        Offered& offered = offered_[static_cast<std::size_t>(index)];
        const bool shown = appearsOnScreen(window_, *offered.element);
        if (shown == offered.shown) continue;
        offered.shown = shown;
        if (active) announce(index, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
    const Element* focus = window_.keyboardFocus();
    if (focus == announcedFocus_) return;
    announcedFocus_ = focus;
    if (!active || !focus) return;
    const auto at = std::find_if(offered_.begin(), offered_.end(),
                                 [&](const Offered& offered) { return offered.element == focus; });
    if (at != offered_.end()) announce(static_cast<int>(at - offered_.begin()), QAccessible::Focus);
}

}  // namespace northwise
