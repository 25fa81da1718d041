// A screen window as assistive technology sees it: its child widgets as Qt
// offers them, then its offered pictures, which are drawn, not widgets.
#pragma once

#include <QAccessibleWidget>

namespace northwise {

class ScreenAccessibility;
class ScreenWindow;

class ScreenWindowAccessible : public QAccessibleWidget {
public:
    ScreenWindowAccessible(ScreenWindow& window, ScreenAccessibility& elements);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    ScreenAccessibility& elements_;
};

}  // namespace northwise
