// The window core's promise to every host: after each handler that leaves
// the window loaded, the window is brought up to date once; a handler that
// unloads or destroys its window ends there; an unloaded window takes
// nothing more; a held key acts once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/virtual_keys.h"
#include "host/window_core.h"
#include "screens/main_menu_screen.h"

namespace northwise {
namespace {

// Handlers that record what reaches them; a view that counts refreshes.
struct Recorder : WindowHandlers, WindowView {
    std::vector<std::string> events;
    int refreshes = 0;
    std::function<void()> onClick;

    void refresh() override { ++refreshes; }
    void Form_Load(Screen&) override { events.push_back("load"); }
    void Form_KeyDown(Screen&, int keyCode) override { events.push_back("key " + std::to_string(keyCode)); }
    void mouseDown(Screen&, Element& e, const MouseEvent&) override { events.push_back("down " + std::string(e.name())); }
    void mouseUp(Screen&, Element& e, const MouseEvent&) override { events.push_back("up " + std::string(e.name())); }
    void click(Screen&, Element& e) override {
        events.push_back("click " + std::string(e.name()));
        if (onClick) onClick();
    }
    ElementAccess access(const Screen&, const Element& e) const override {
        return e.name() == "imgBtnQuit" ? ElementAccess{.role = ElementRole::Button, .name = "Quit"} : ElementAccess{};
    }
};

TEST(WindowCore, EachHandlerIsFollowedByOneRefresh) {
    Recorder r;
    WindowCore core(mainMenuScreen(), r, r);
    core.load();
    core.load();
    Element& quit = core.screen().element("imgBtnQuit");
    core.press(&quit, {});
    core.release(&quit, {});
    EXPECT_EQ(r.events, (std::vector<std::string>{"load", "down imgBtnQuit", "up imgBtnQuit", "click imgBtnQuit"}));
    EXPECT_EQ(r.refreshes, 3) << "load, press and release each bring the window up to date once";
}

TEST(WindowCore, AHandlerThatUnloadsOrDestroysItsWindowEndsThere) {
    Recorder r;
    auto core = std::make_unique<WindowCore>(mainMenuScreen(), r, r);
    Element& quit = core->screen().element("imgBtnQuit");
    r.onClick = [&] { core.reset(); };
    core->press(&quit, {});
    WindowCore& destroyed = *core;
    destroyed.release(&quit, {});
    EXPECT_EQ(core, nullptr);
    EXPECT_EQ(r.refreshes, 1) << "only the press was followed by a refresh";

    Recorder s;
    WindowCore unloading(mainMenuScreen(), s, s);
    Element& button = unloading.screen().element("imgBtnQuit");
    s.onClick = [&] { unloading.unload(); };
    unloading.press(&button, {});
    unloading.release(&button, {});
    const std::vector<std::string> before = s.events;
    unloading.press(&button, {});
    unloading.keyDown(vk::Escape, false, false);
    unloading.click(button);
    unloading.resize(1, 1);
    EXPECT_EQ(s.events, before) << "an unloaded window took input";
    EXPECT_EQ(s.refreshes, 1);
}

TEST(WindowCore, EveryKeyReachesTheFormButAHeldOneActsOnce) {
    Recorder r;
    WindowCore core(mainMenuScreen(), r, r);
    core.keyDown(vk::Tab, false, false);
    ASSERT_EQ(core.keyboardFocus(), &core.screen().element("imgBtnQuit"));
    core.keyDown(vk::Return, false, false);
    core.keyDown(vk::Return, false, true);
    core.keyDown(vk::Space, false, true);
    core.keyUp(vk::Space, false);
    EXPECT_EQ(r.events, (std::vector<std::string>{"key 9", "key 13", "down imgBtnQuit", "up imgBtnQuit",
                                                  "click imgBtnQuit", "key 13", "key 32"}))
        << "every key reaches Form_KeyDown; only the first Return acts";
}

}  // namespace
}  // namespace northwise
