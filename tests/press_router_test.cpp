// The press router on a host that destroys a window the moment it is
// unloaded: once a handler unloads the window, nothing more reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/press_router.h"
#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

// A window as such a host keeps it; its handlers record what reaches them.
struct Window : WindowHandlers {
    // The router is built from references to the screen and to this window, so the screen must be
    // declared before it. Both are members and die with the window.
    Screen screen{mainMenuScreen(), 0, 0};
    PressRouter router{screen, *this};
    // Points to a log outside the window, so what was recorded can still be read after the window
    // is gone.
    std::vector<std::string>* events;
    std::function<void()> onMouseUp;

    explicit Window(std::vector<std::string>* log) : events(log) {}
    void mouseDown(Screen&, Element& e, const MouseEvent&) override { events->push_back("down " + std::string(e.name())); }
    void mouseUp(Screen&, Element& e, const MouseEvent&) override {
        events->push_back("up " + std::string(e.name()));
        // Must stay the last statement: the callback may destroy this window, and no member can be
        // touched after that.
        if (onMouseUp) onMouseUp();
    }
    void click(Screen&, Element& e) override { events->push_back("click " + std::string(e.name())); }
    void pressLost(Screen&, Element& e) override { events->push_back("lost " + std::string(e.name())); }
};

TEST(PressRouter, AReleaseThatDestroysTheWindowEndsThere) {
    std::vector<std::string> events;
    auto window = std::make_unique<Window>(&events);
    Element* quit = &window->screen.element("imgBtnQuit");
    window->onMouseUp = [&] { window.reset(); };  // Quit: unloaded and destroyed at once

    window->router.press(quit, {});
    // Taken beforehand because release() runs on an object that disappears during the call: it
    // reaches mouseUp, whose callback resets the window. Afterwards the reference dangles and only
    // the log may be read.
    PressRouter& router = window->router;
    router.release(quit, {});

    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"down imgBtnQuit", "up imgBtnQuit"}));
}

TEST(PressRouter, AReleaseThatUnloadsTheWindowIsNoClick) {
    std::vector<std::string> events;
    Window window(&events);
    Element* quit = &window.screen.element("imgBtnQuit");
    // The window stays alive here, so a click sent after the unload would land in the log instead
    // of in destroyed memory.
    window.onMouseUp = [&] { window.router.unload(); };

    window.router.press(quit, {});
    window.router.release(quit, {});

    EXPECT_EQ(events, (std::vector<std::string>{"down imgBtnQuit", "up imgBtnQuit"}));
}

TEST(PressRouter, AnUnloadedWindowTakesNoInput) {
    const std::vector<std::function<void(PressRouter&, Element*)>> inputs{
        [](PressRouter& r, Element* e) { r.press(e, {}); },
        [](PressRouter& r, Element* e) { r.release(e, {}); },
        [](PressRouter& r, Element*) { r.lose(); },
    };
    // With a button held, unloading must also forget the press; otherwise the later release or
    // loss would still have an element to report to.
    for (bool heldBeforeUnload : {false, true}) {
        std::vector<std::string> events;
        Window window(&events);
        Element* upgrade = &window.screen.element("imgBtnUpgrade");
        if (heldBeforeUnload) window.router.press(upgrade, {});
        // Drops the "down" of the setup press. Clearing before the unload means that anything the
        // unload itself reports is caught too.
        events.clear();
        window.router.unload();
        for (const auto& input : inputs) input(window.router, upgrade);
        // front() is evaluated only when the check fails, and then the log has an entry.
        EXPECT_TRUE(events.empty()) << "held before unload: " << heldBeforeUnload << ", got " << events.front();
        EXPECT_EQ(window.router.pressed(), nullptr);
    }
}

}  // namespace
}  // namespace northwise
