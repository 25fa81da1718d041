// A recording host for behaviour tests: windows are plain Screens, input is
// delivered by element name through the same routing rules as the real host,
// and every request to the desktop is recorded instead of made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/host_platform.h"
#include "host/keyboard_focus.h"
#include "host/press_router.h"

namespace northwise::testing {

class FakeHost : public HostPlatform {
public:
    // Frame and caption the fake windows report, in twips at 15 twips per
    // pixel: 4-pixel borders and a 41-pixel caption.
    static constexpr float kFrameWidth = 120;
    static constexpr float kFrameHeight = 735;

    float twipsPerPixelValue = 15;
    std::string folder = "/opt/Northwise Disc";
    bool printSucceeds = true;

    std::vector<std::string> shellRequests;
    int printRequests = 0;
    bool ended = false;
    std::vector<std::string> events;  // "movie <path>", "play", "show modal", ...

    // Runs while a window is shown modally; it must unload that window.
    std::function<void(Screen&)> whileModal;

    Screen& loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) override;
    void showWindow(Screen& screen, ShowMode mode) override;
    void unloadWindow(Screen& screen) override;
    void endProgram() override { ended = true; }
    float twipsPerPixel() const override { return twipsPerPixelValue; }
    bool printWindow(const Screen&) override;
    std::string programFolder() const override { return folder; }
    void OpenWithShell(const std::string& target) override { shellRequests.push_back(target); }
    void setMovie(Screen&, Element&, const std::string& path) override { events.push_back("movie " + path); }
    void playMovie(Screen&, Element&) override { events.push_back("play"); }

    bool isLoaded(const Screen& screen) const;

    // Input, addressed by element name as a user would aim at a picture. A
    // hidden element is not under the pointer, so it takes nothing.
    void press(Screen& screen, const std::string& element, MouseButton button = MouseButton::Left,
               bool shift = false, bool ctrl = false, bool alt = false);
    // overElement empty: released over the background or outside the window.
    void release(Screen& screen, const std::string& overElement, MouseButton button = MouseButton::Left);
    void click(Screen& screen, const std::string& element, MouseButton button = MouseButton::Left);
    void losePress(Screen& screen);
    // A key goes to Form_KeyDown, then to the keyboard focus.
    void key(Screen& screen, int keyCode, bool shift = false);
    void keyUp(Screen& screen, int keyCode);
    // The assistive Press action on an element: a click, if it is shown.
    void activate(Screen& screen, const std::string& element);
    // The focused element's name; empty while nothing has the focus.
    std::string focused(Screen& screen);
    void resize(Screen& screen, float outerWidth, float outerHeight);

private:
    struct Window {
        std::unique_ptr<Screen> screen;
        WindowHandlers* handlers;
        std::unique_ptr<PressRouter> router;
        std::unique_ptr<KeyboardFocus> focus;
    };
    // Lets the focus follow what the handler changed, if the window is still there.
    void afterHandler(Screen& screen);
    Window* windowOf(const Screen& screen);
    Element* shownElement(Screen& screen, const std::string& name);

    std::vector<Window> windows_;
};

}  // namespace northwise::testing
