// One offered picture of a screen window as assistive technology sees it:
// its role, name, place and state, and the Press action of a button or link.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

#include "host/accessible_states.h"

namespace northwise {

class ScreenWindow;

// It lives only as long as the window's ScreenAccessibility, which deletes
// it, so the window and its states are always there to ask.
class ElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // index: the element's among the states' offered elements.
    ElementAccessible(ScreenWindow& window, const AccessibleStates& states, int index)
        : window_(window), states_(states), index_(index) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override;

private:
    ScreenWindow& window_;
    const AccessibleStates& states_;
    int index_;
};

}  // namespace northwise
