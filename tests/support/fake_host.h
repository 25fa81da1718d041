// A recording host for behaviour tests: its windows live in a WindowSet
// and each is a WindowCore, as in the real hosts; input is delivered to it
// by element name, each call one event, after which the loop's calls run;
// what screen readers would hear after each handler is recorded
// (AccessibleStates), and every request to the desktop is recorded instead
// of made. A window has the keyboard from its load on, as if the desktop
// gave it at once, save while a modal window is over it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/accessible_states.h"
#include "host/host_platform.h"
#include "host/window_core.h"
#include "host/window_set.h"

namespace northwise::testing {

// Files beside the program are named with the system's own separator:
// Windows keeps the backslash the menu writes them with, others use "/".
#ifdef _WIN32
inline constexpr char kFileSeparator = '\\';
#else
inline constexpr char kFileSeparator = '/';
#endif

// A file beside the program: the folder as given, then each name after
// the system's separator.
inline std::string besideProgram(std::string folder, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) (folder += kFileSeparator) += name;
    return folder;
}

class FakeHost : public HostPlatform, private WindowLoop {
public:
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
    void endProgram() override;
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
    // A key (host/virtual_keys.h) goes to Form_KeyDown, then to the keyboard
    // focus.
    void key(Screen& screen, int keyCode, bool shift = false);
    void keyUp(Screen& screen, int keyCode);
    // The assistive Press action on an element: a click, if it is shown.
    void activate(Screen& screen, const std::string& element);
    // The focused element's name; empty while nothing has the focus.
    std::string focused(Screen& screen);
    void resize(Screen& screen, float outerWidth, float outerHeight);
    // The desktop gives the window the keyboard or takes it away.
    void setActive(Screen& screen, bool active);

    // What screen readers were told since the last call, in order: "shown
    // NAME", "hidden NAME", "focused NAME".
    std::vector<std::string> takeAccessibleChanges(Screen& screen);

private:
    struct Window : HostWindow, WindowView {
        Window(FakeHost& host, const ScreenDefinition& definition, WindowHandlers& handlers)
            : host(host), core_(definition, handlers, *this), states(core_) {}
        WindowCore& core() override { return core_; }
        void showOnScreen(HostWindow*, ShowMode mode) override;
        void hideFromScreen() override { shown = false; }
        bool onScreen() const override { return shown; }
        void blockForModal() override { core_.setActive(false); }
        void unblockAfterModal(bool activate) override { core_.setActive(activate); }
        void refresh() override;

        FakeHost& host;
        WindowCore core_;
        AccessibleStates states;
        std::vector<std::string> accessibleChanges;
        bool shown = false;
    };
    void runModal(HostWindow& window) override;
    void stopModal(HostWindow&) override {}
    void callAfterEvent(std::function<void()> call) override { afterEvent_.push_back(std::move(call)); }
    void quit() override {}
    // The end of an event: the loop's calls run.
    void eventHandled();

    Window* windowOf(const Screen& screen);
    // The shown element of that name that takes the pointer, or null: the
    // pointer over a hidden picture is over whatever lies beneath.
    Element* pointerTarget(Screen& screen, const std::string& name);

    std::vector<std::function<void()>> afterEvent_;
    WindowSet windows_{*this};
};

}  // namespace northwise::testing
