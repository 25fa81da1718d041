// The window core's promise to every host: after each handler that leaves
// the window loaded, the window is brought up to date once; a handler that
// unloads or destroys its window ends there; an unloaded window takes
// nothing more; a held key acts once; a window blocked by a modal one takes
// no input, and one losing the keyboard loses its press. And the window
// set's: an unloaded window goes only once no handler of it can be running.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/virtual_keys.h"
#include "host/window_core.h"
#include "host/window_set.h"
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
    void pressLost(Screen&, Element& e) override { events.push_back("lost " + std::string(e.name())); }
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

// Blocked by a modal window, or losing the keyboard: a held press is lost,
// never released, and while blocked nothing the user does reaches the window.
TEST(WindowCore, ABlockedWindowTakesNoInputAndLosingTheKeyboardLosesThePress) {
    const struct {
        const char* what;
        std::function<void(WindowCore&)> lose;
        std::function<void(WindowCore&, Element&)> input;
        std::vector<std::string> expected;
    } cases[]{
        {"blocked, then the mouse", [](WindowCore& c) { c.block(); },
         [](WindowCore& c, Element& quit) {
             c.release(&quit, {});
             c.press(&quit, {});
             c.release(&quit, {});
         },
         {"down imgBtnQuit", "lost imgBtnQuit"}},
        {"blocked, then Press", [](WindowCore& c) { c.block(); }, [](WindowCore& c, Element& quit) { c.activate(quit); },
         {"down imgBtnQuit", "lost imgBtnQuit"}},
        {"blocked, then a push button's click", [](WindowCore& c) { c.block(); },
         [](WindowCore& c, Element& quit) { c.click(quit); }, {"down imgBtnQuit", "lost imgBtnQuit"}},
        {"blocked, then keys", [](WindowCore& c) { c.block(); },
         [](WindowCore& c, Element&) {
             c.keyDown(vk::Return, false, false);
             c.keyDown(vk::Escape, false, false);
         },
         {"down imgBtnQuit", "lost imgBtnQuit"}},
        {"blocked twice, unblocked once", [](WindowCore& c) { c.block(), c.block(), c.unblock(); },
         [](WindowCore& c, Element& quit) { c.activate(quit); }, {"down imgBtnQuit", "lost imgBtnQuit"}},
        {"blocked and unblocked: input again",
         [](WindowCore& c) { c.block(), c.unblock(); }, [](WindowCore& c, Element& quit) { c.activate(quit); },
         {"down imgBtnQuit", "lost imgBtnQuit", "down imgBtnQuit", "up imgBtnQuit", "click imgBtnQuit"}},
        {"deactivated: the press is lost, input goes on", [](WindowCore& c) { c.setActive(false); },
         [](WindowCore& c, Element& quit) { c.release(&quit, {}); },
         {"down imgBtnQuit", "lost imgBtnQuit"}},
    };
    for (const auto& c : cases) {
        Recorder r;
        WindowCore core(mainMenuScreen(), r, r);
        core.setActive(true);
        Element& quit = core.screen().element("imgBtnQuit");
        core.press(&quit, {});
        c.lose(core);
        c.input(core, quit);
        EXPECT_EQ(r.events, c.expected) << c.what;
    }
}

// Windows that record their destruction, and a loop whose events are
// scripted: each event is a function, after which the loop's calls run.
struct Life {
    std::vector<std::string> log;
    std::vector<std::function<void()>> afterEvent;
    std::vector<std::function<void()>> modalEvents;

    void event(const std::function<void()>& handler) {
        handler();
        log.push_back("event handled");
        for (std::function<void()>& call : std::exchange(afterEvent, {})) call();
    }
};

struct LoggedWindow : HostWindow, WindowView, WindowHandlers {
    LoggedWindow(std::string name, Life& life) : name(std::move(name)), life(life) {}
    ~LoggedWindow() override { life.log.push_back("destroyed " + name); }
    WindowCore& core() override { return core_; }
    void showOnScreen(HostWindow*, ShowMode) override { shown = true; }
    void hideFromScreen() override { shown = false; }
    bool onScreen() const override { return shown; }
    void blockForModal() override {}
    void unblockAfterModal(bool) override {}
    void refresh() override {}

    std::string name;
    Life& life;
    bool shown = false;
    WindowCore core_{mainMenuScreen(), *this, *this};
};

struct ScriptedLoop : WindowLoop {
    explicit ScriptedLoop(Life& life) : life(life) {}
    void runModal(HostWindow&) override {
        for (const std::function<void()>& modalEvent : std::exchange(life.modalEvents, {})) life.event(modalEvent);
    }
    void stopModal(HostWindow&) override {}
    void callAfterEvent(std::function<void()> call) override { life.afterEvent.push_back(std::move(call)); }
    void quit() override {}
    Life& life;
};

TEST(WindowSet, AnUnloadedWindowGoesOnlyOnceNoHandlerOfItCanBeRunning) {
    const struct {
        const char* what;
        std::function<void(WindowSet&, Life&, Screen& menu, Screen& overview, Screen& other)> run;
        std::vector<std::string> expected;
    } cases[]{
        {"unloaded by its own event: after it",
         [](WindowSet& set, Life& life, Screen& menu, Screen&, Screen&) {
             life.event([&] {
                 set.unload(menu);
                 life.log.push_back("handler returns");
             });
         },
         {"handler returns", "event handled", "destroyed menu"}},
        {"unloaded, then a modal window shown by the same handler: not inside its loop",
         [](WindowSet& set, Life& life, Screen& menu, Screen& overview, Screen&) {
             life.modalEvents = {[&] {}, [&] { set.unload(overview); }};
             life.event([&] {
                 set.unload(menu);
                 set.show(overview, ShowMode::Modal);
                 life.log.push_back("handler returns");
             });
         },
         {"event handled", "event handled", "destroyed overview", "handler returns", "event handled",
          "destroyed menu"}},
        {"another window unloaded inside a modal loop: after that event, in the loop",
         [](WindowSet& set, Life& life, Screen&, Screen& overview, Screen& other) {
             life.modalEvents = {[&] { set.unload(other); }, [&] { set.unload(overview); }};
             life.event([&] { set.show(overview, ShowMode::Modal); });
         },
         {"event handled", "destroyed other", "event handled", "destroyed overview", "event handled"}},
    };
    for (const auto& c : cases) {
        Life life;
        ScriptedLoop loop(life);
        WindowSet set(loop);
        Screen& menu = set.load(std::make_unique<LoggedWindow>("menu", life));
        Screen& overview = set.load(std::make_unique<LoggedWindow>("overview", life));
        Screen& other = set.load(std::make_unique<LoggedWindow>("other", life));
        c.run(set, life, menu, overview, other);
        EXPECT_EQ(life.log, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace northwise
