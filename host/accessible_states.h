// Each offered element as screen readers are to know it, worked out once for
// every host: its access (role, name, description), whether it is shown (a
// held element counts as shown, though its press handler hid it for its
// pressed twin, so a press is never heard as the button vanishing), focused
// (only while its window has the keyboard) and pressed; which element lies
// under a point; and what changed since the last look. A host only hands
// this to its accessibility framework.
#pragma once

#include <vector>

#include "host/pixel_layout.h"
#include "host/window_core.h"

namespace northwise {

// The role as one lower-case word: "heading", "text", "unavailable",
// "button", "link", or "none".
const char* roleWord(ElementRole role);

struct AccessibleState {
    Element* element;
    ElementAccess access;
    bool shown;
    bool focused;
    bool pressed;
};

struct AccessibleChange {
    enum class Kind { Shown, Hidden, Focused };
    Kind kind;
    int index;  // into the offered elements
};

class AccessibleStates {
public:
    // The elements the handlers offer, in keyboard order; the state they
    // are in now is the one later changes are measured from.
    explicit AccessibleStates(WindowCore& core);

    int count() const { return static_cast<int>(offered_.size()); }
    AccessibleState at(int index) const;
    // The offered element's index, or -1.
    int indexOf(const Element* element) const;
    // The focused element's index, or -1: none has the keyboard focus, or
    // the window has not the keyboard.
    int focusedIndex() const { return indexOf(focusNow()); }
    // The element under a device pixel of the client area: the topmost
    // offered one that counts as shown (a held button, not its pressed
    // twin drawn over it); -1 for none, where the window itself answers.
    int indexAt(const PixelLayout& layout, int x, int y) const;
    // Elements that came or went, in keyboard order, then the element that
    // took the keyboard focus: each once, since the last call.
    std::vector<AccessibleChange> changes();

private:
    bool shownNow(const Element& element) const;
    const Element* focusNow() const;

    const WindowCore& core_;
    std::vector<Element*> offered_;
    std::vector<bool> shown_;
    const Element* focus_ = nullptr;
};

}  // namespace northwise
