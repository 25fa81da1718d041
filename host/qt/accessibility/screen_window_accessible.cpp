// A screen window's own accessible interface; see screen_window_accessible.h.
#include "host/qt/accessibility/screen_window_accessible.h"

#include "host/qt/accessibility/screen_accessibility.h"
#include "host/qt/screen_window.h"

namespace northwise {

ScreenWindowAccessible::ScreenWindowAccessible(ScreenWindow& window, ScreenAccessibility& elements)
    : QAccessibleWidget(&window, QAccessible::Window), elements_(elements) {}

int ScreenWindowAccessible::childCount() const { return QAccessibleWidget::childCount() + elements_.count(); }

QAccessibleInterface* ScreenWindowAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    return index - widgets < elements_.count() ? elements_.interfaceAt(index - widgets) : nullptr;
}

int ScreenWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int element = elements_.indexOf(child);
    return element >= 0 ? QAccessibleWidget::childCount() + element : QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* ScreenWindowAccessible::childAt(int x, int y) const {
    const int index = elements_.indexAt({x, y});
    return index >= 0 ? elements_.interfaceAt(index) : QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface* ScreenWindowAccessible::focusChild() const {
    for (int index = 0; index < elements_.count(); ++index)
        if (elements_.interfaceAt(index)->state().focused) return elements_.interfaceAt(index);
    return QAccessibleWidget::focusChild();
}

}  // namespace northwise
