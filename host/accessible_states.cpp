// Each offered element's accessible state; see accessible_states.h.
#include "host/accessible_states.h"

#include <algorithm>
#include <span>

namespace northwise {

const char* roleWord(ElementRole role) {
    switch (role) {
        case ElementRole::Heading: return "heading";
        case ElementRole::Text: return "text";
        case ElementRole::Unavailable: return "unavailable";
        case ElementRole::Button: return "button";
        case ElementRole::Link: return "link";
        case ElementRole::None: break;
    }
    return "none";
}

AccessibleStates::AccessibleStates(WindowCore& core)
    : core_(core), offered_(offeredInOrder(core.screen(), core.handlers())) {
    for (const Element* element : offered_) shown_.push_back(shownNow(*element));
    focus_ = focusNow();
}

bool AccessibleStates::shownNow(const Element& element) const {
    return core_.screen().isShown(element) || core_.isHeld(element);
}

const Element* AccessibleStates::focusNow() const { return core_.active() ? core_.keyboardFocus() : nullptr; }

AccessibleState AccessibleStates::at(int index) const {
    Element* element = offered_.at(static_cast<std::size_t>(index));
    return {element, core_.handlers().access(core_.screen(), *element), shownNow(*element),
            element == focusNow(), core_.isHeld(*element)};
}

int AccessibleStates::indexOf(const Element* element) const {
    const auto found = std::find(offered_.begin(), offered_.end(), element);
    return found == offered_.end() ? -1 : static_cast<int>(found - offered_.begin());
}

int AccessibleStates::indexAt(const PixelLayout& layout, int x, int y) const {
    const std::span<const Element> elements = core_.screen().elements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (!shownNow(*element) || !layout.visibleRectOf(core_.screen(), *element).contains(x, y)) continue;
        if (const int index = indexOf(&*element); index >= 0) return index;
    }
    return -1;
}

std::vector<AccessibleChange> AccessibleStates::changes() {
    std::vector<AccessibleChange> changes;
    for (int index = 0; index < count(); ++index) {
        const bool shown = shownNow(*offered_[static_cast<std::size_t>(index)]);
        if (shown == shown_[static_cast<std::size_t>(index)]) continue;
        shown_[static_cast<std::size_t>(index)] = shown;
        changes.push_back({shown ? AccessibleChange::Kind::Shown : AccessibleChange::Kind::Hidden, index});
    }
    const Element* focus = focusNow();
    if (focus != focus_) {
        focus_ = focus;
        if (const int index = indexOf(focus); index >= 0) changes.push_back({AccessibleChange::Kind::Focused, index});
    }
    return changes;
}

}  // namespace northwise
