// The registry of a screen window's pictures offered to assistive technology
// through Qt's accessibility framework: which elements are offered, their
// interfaces (element_accessible.h, and the window's own in
// screen_window_accessible.h), and the announcements when elements come, go
// or take the focus. Each window keeps one and deletes it first when it
// goes, before the members the interfaces read are gone.
#pragma once

#include <QAccessible>
#include <QPoint>
#include <vector>

#include "host/accessible_states.h"

namespace northwise {

class ScreenWindow;

class ScreenAccessibility {
public:
    explicit ScreenAccessibility(ScreenWindow& window);
    ~ScreenAccessibility();
    ScreenAccessibility(const ScreenAccessibility&) = delete;
    ScreenAccessibility& operator=(const ScreenAccessibility&) = delete;

    // Lets Qt ask screen windows for their interfaces; once per program.
    static void installFactory();

    // The window's own interface, for the factory; Qt owns it.
    QAccessibleInterface* makeWindowInterface();

    // The offered elements, in keyboard order; the interface is made and
    // registered at its first use.
    int count() const { return states_.count(); }
    QAccessibleInterface* interfaceAt(int index);
    int indexOf(const QAccessibleInterface* element) const;
    // The offered element under a point of the screen, in logical pixels,
    // or -1 (AccessibleStates::indexAt).
    int indexAt(QPoint onScreen) const;

    // After each handler: announces the elements that came or went and the
    // element that took the keyboard focus.
    void announceChanges();

private:
    void announce(int index, QAccessible::Event event);

    ScreenWindow& window_;
    AccessibleStates states_;
    // Each offered element's registered interface, 0 until first used.
    std::vector<QAccessible::Id> ids_;
    bool windowInterfaceMade_ = false;  // the window's own interface, made by the factory
};

}  // namespace northwise
