#include "host/keyboard_focus.h"

#include <algorithm>

#include "host/pixel_layout.h"
#include "host/virtual_keys.h"

namespace northwise {
namespace {

struct Placed {
    Element* element;
    int group;
    float left;
    float top;
    float height;
};

// Where the element lies in the window, in twips: one twip to the "pixel".
Placed placed(const Screen& screen, Element& element, int group) {
    const PixelRect rect = PixelLayout(1, 1).rectOf(screen, element);
    return {&element, group, static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.height)};
}

// Pictures of one row seldom share their top exactly: a picture joins the
// row of the one above it when the middle of each lies within the other.
bool sameRow(const Placed& a, const Placed& b) {
    const float middleA = a.top + a.height / 2;
    const float middleB = b.top + b.height / 2;
    return middleA >= b.top && middleA < b.top + b.height && middleB >= a.top && middleB < a.top + a.height;
}

std::vector<Element*> inReadingOrder(std::vector<Placed> items) {
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        return a.group != b.group ? a.group < b.group : a.top < b.top;
    });
    for (auto row = items.begin(); row != items.end();) {
        const auto end = std::find_if(row, items.end(),
                                      [&](const Placed& item) { return item.group != row->group || !sameRow(*row, item); });
        std::stable_sort(row, end, [](const Placed& a, const Placed& b) { return a.left < b.left; });
        row = end;
    }
    std::vector<Element*> ordered;
    for (const Placed& item : items) ordered.push_back(item.element);
    return ordered;
}

// The offered elements for which keep holds, in keyboard order.
template <class Keep>
std::vector<Element*> ordered(Screen& screen, const WindowHandlers& handlers, Keep keep) {
    std::vector<Placed> items;
    for (Element& element : screen.elements()) {
        const ElementAccess access = handlers.access(screen, element);
        if (access.role != ElementRole::None && keep(element, access))
            items.push_back(placed(screen, element, access.group));
    }
    return inReadingOrder(std::move(items));
}

}  // namespace

std::optional<FocusKey> focusKeyFor(int keyCode, bool shift) {
    switch (keyCode) {
        case vk::Tab: return shift ? FocusKey::BackTab : FocusKey::Tab;
        case vk::Return: return FocusKey::Return;
        case vk::Space: return FocusKey::Space;
        case vk::Left:
        case vk::Up: return FocusKey::Previous;
        case vk::Right:
        case vk::Down: return FocusKey::Next;
        default: return std::nullopt;
    }
}

std::vector<Element*> offeredInOrder(Screen& screen, const WindowHandlers& handlers) {
    return ordered(screen, handlers, [](const Element&, const ElementAccess&) { return true; });
}

// Ordered among themselves only, so the pictures of other pages, shown or
// not, never split a row of this one.
std::vector<Element*> focusChain(Screen& screen, const WindowHandlers& handlers) {
    return ordered(screen, handlers, [&](const Element& element, const ElementAccess& access) {
        return access.actionable() && screen.isShown(element);
    });
}

void activateElement(PressRouter& router, Element& element) {
    router.press(&element, {});
    router.release(&element, {});
}

bool KeyboardFocus::reachesElements() const {
    return std::any_of(screen_.elements().begin(), screen_.elements().end(),
                       [&](const Element& element) { return handlers_.access(screen_, element).actionable(); });
}

void KeyboardFocus::keyDown(FocusKey key) {
    // While a press is held the focus stays where it is.
    if (router_.pressed()) return;
    switch (key) {
        case FocusKey::Tab: step(true, false); break;
        case FocusKey::BackTab: step(false, false); break;
        case FocusKey::Next: step(true, true); break;
        case FocusKey::Previous: step(false, true); break;
        case FocusKey::Space:
            if (focused_) {
                spaceHeld_ = true;
                router_.press(focused_, {});
            }
            break;
        case FocusKey::Return:
            if (focused_) activateElement(router_, *focused_);
            break;
    }
}

void KeyboardFocus::keyUp(FocusKey key) {
    if (key != FocusKey::Space || !spaceHeld_) return;
    spaceHeld_ = false;
    // Gone when the press was lost meanwhile: then nothing acts.
    if (Element* held = router_.pressed()) router_.release(held, {});
}

void KeyboardFocus::step(bool forward, bool withinGroup) {
    std::vector<Element*> chain = focusChain(screen_, handlers_);
    if (withinGroup) {
        if (!focused_) return;
        const int group = handlers_.access(screen_, *focused_).group;
        std::erase_if(chain, [&](Element* element) { return handlers_.access(screen_, *element).group != group; });
    }
    if (chain.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(chain.begin(), chain.end(), focused_);
    if (at == chain.end()) {
        focused_ = forward ? chain.front() : chain.back();
        return;
    }
    const auto size = static_cast<std::ptrdiff_t>(chain.size());
    const std::ptrdiff_t index = at - chain.begin();
    focused_ = chain[static_cast<std::size_t>((index + (forward ? 1 : size - 1)) % size)];
}

void KeyboardFocus::follow() {
    if (!focused_ || router_.pressed() || screen_.isShown(*focused_)) return;
    const std::vector<Element*> chain = focusChain(screen_, handlers_);
    if (chain.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto page = std::find_if(chain.begin(), chain.end(), [&](Element* element) {
        return handlers_.isPageGroup(handlers_.access(screen_, *element).group);
    });
    focused_ = page != chain.end() ? *page : chain.front();
}

}  // namespace northwise
