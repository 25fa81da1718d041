// One loaded Screen as part of the page: the page's events for it become the
// window core's calls, and after each handler what the core holds goes to
// the page (page_bridge.h): the paint list, the offered elements' states,
// the push buttons, the movie's stage. The rules of what follows each event
// live in the core, not here.
#pragma once

#include <functional>
#include <optional>

#include "host/accessible_states.h"
#include "host/display_density.h"
#include "host/window_core.h"
#include "host/window_set.h"

namespace northwise {

class PageWindow : public HostWindow, private WindowView {
public:
    PageWindow(int id, const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density);
    ~PageWindow() override;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    int id() const { return id_; }
    Screen& screen() { return core_.screen(); }

    // HostWindow: the menu stands in the middle of the page, a modal window
    // is a modal dialog over it, which has the keyboard while it is shown;
    // the page makes a blocked window inert.
    WindowCore& core() override { return core_; }
    void showOnScreen(HostWindow* opener, ShowMode mode) override;
    void hideFromScreen() override;
    bool onScreen() const override { return shown_; }
    void blockForModal() override;
    void unblockAfterModal(bool activate) override;

    // The page's events, positions in client device pixels.
    void press(MouseButton button, int x, int y, bool shift, bool ctrl, bool alt);
    void release(MouseButton button, int x, int y, bool shift, bool ctrl, bool alt);
    void losePress() { core_.losePress(); }
    void hover(int x, int y);
    void keyDown(int keyCode, bool shift, bool autoRepeat) { core_.keyDown(keyCode, shift, autoRepeat); }
    void keyUp(int keyCode) { core_.keyUp(keyCode, false); }
    void clickPushButton(int elementIndex);
    // The assistive Press on the offered element at `index`.
    void activate(int index);
    // The page gave the window a new client size.
    void resized(PixelSize client);

    // The element's rectangle in client device pixels.
    PixelRect rectOf(const Element& element) const { return density_.layout().rectOf(core_.screen(), element); }
    // After each layout, for content the host places over an element.
    std::function<void()> onLayout;

private:
    void refresh() override;
    void paint();
    void publishElements();
    Element* pointerTargetAt(int x, int y);
    MouseEvent mouseEvent(MouseButton button, int x, int y, bool shift, bool ctrl, bool alt) const;

    int id_;
    DisplayDensity density_;
    WindowCore core_;
    std::optional<AccessibleStates> offered_;
    // The client size the page gave, once shown.
    PixelSize client_;
    bool shown_ = false;
};

}  // namespace northwise
