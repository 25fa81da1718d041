#include "host/qt/accessibility/screen_accessibility.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <algorithm>
#include <unordered_set>

#include "host/keyboard_focus.h"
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

// One picture. It lives only as long as the window's ScreenAccessibility,
// which deletes it, so the window is always there to ask.
class ElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ElementAccessible(ScreenWindow& window, Element& element, const ElementAccess& access)
        : window_(window), element_(element), access_(access) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_.windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return qtRole(access_.role); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: return fromUtf8(access_.name);
            case QAccessible::Description: return fromUtf8(access_.description);
            default: return {};
        }
    }

    QRect rect() const override {
        const QRect local = window_.elementRect(element_);
        return {window_.mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const bool shown = window_.screen().isShown(element_);
        // A held image button shows its twin in its place: still there.
        const bool held = window_.isHeld(element_);
        state.invisible = !shown && !held;
        state.disabled = access_.role == ElementRole::Unavailable;
        state.focusable = access_.actionable();
        state.focused = window_.keyboardFocus() == &element_ && window_.isActiveWindow();
        state.pressed = held;
        state.linked = access_.role == ElementRole::Link;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && access_.actionable())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Posted: the action may open the modal overview window, which must not
    // run inside the assistive technology's call.
    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        Element* element = &element_;
        ScreenWindow* window = &window_;
        QTimer::singleShot(0, window, [window, element] { window->activate(*element); });
    }

private:
    ScreenWindow& window_;
    Element& element_;
    ElementAccess access_;
};

// The window: its child widgets as Qt offers them, then its pictures.
class CanvasAccessible : public QAccessibleWidget {
public:
    CanvasAccessible(ScreenWindow& window, ScreenAccessibility& elements)
        : QAccessibleWidget(&window, QAccessible::Window), elements_(elements) {}

    int childCount() const override { return QAccessibleWidget::childCount() + elements_.count(); }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        return index - widgets < elements_.count() ? elements_.interfaceAt(index - widgets) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int element = elements_.indexOf(child);
        return element >= 0 ? QAccessibleWidget::childCount() + element : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < elements_.count(); ++index) {
            QAccessibleInterface* element = elements_.interfaceAt(index);
            if (!element->state().invisible && element->rect().contains(x, y)) return element;
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* focusChild() const override {
        for (int index = 0; index < elements_.count(); ++index)
            if (elements_.interfaceAt(index)->state().focused) return elements_.interfaceAt(index);
        return QAccessibleWidget::focusChild();
    }

private:
    ScreenAccessibility& elements_;
};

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
        offered_.push_back({element, access, 0, screen.isShown(*element)});
    }
    offeringWindows().insert(&window);
}

ScreenAccessibility::~ScreenAccessibility() {
    for (const Offered& offered : offered_)
        if (offered.id) QAccessible::deleteAccessibleInterface(offered.id);
    if (canvasMade_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&window_)));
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
    canvasMade_ = true;
    return new CanvasAccessible(window_, *this);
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
        const bool shown = window_.screen().isShown(*offered.element) || window_.isHeld(*offered.element);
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
