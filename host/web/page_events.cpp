// The page's events, as page.js calls them: each finds its window and makes
// the window core's call; windows unloaded by the event go after it.
// Positions are client device pixels; modifiers: 1 Shift, 2 Ctrl, 4 Alt.
#include <emscripten.h>

#include "host/web/page_window.h"
#include "host/web/web_host.h"

namespace {

using northwise::MouseButton;
using northwise::PageWindow;
using northwise::WebHost;

MouseButton mouseButtonOf(int button) {
    switch (button) {
        case 0: return MouseButton::Left;
        case 1: return MouseButton::Middle;
        case 2: return MouseButton::Right;
        default: return MouseButton::Other;
    }
}

template <class Event>
void toWindow(int id, Event event) {
    WebHost* host = WebHost::instance();
    if (!host) return;
    if (PageWindow* window = host->window(id)) event(*window);
    host->eventDone();
}

template <class Event>
void toKeyboardWindow(Event event) {
    WebHost* host = WebHost::instance();
    if (!host) return;
    if (PageWindow* window = host->keyboardWindow()) event(*window);
    host->eventDone();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void nw_press(int id, int button, int x, int y, int modifiers) {
    toWindow(id, [=](PageWindow& window) {
        window.press(mouseButtonOf(button), x, y, modifiers & 1, modifiers & 2, modifiers & 4);
    });
}

EMSCRIPTEN_KEEPALIVE void nw_release(int id, int button, int x, int y, int modifiers) {
    toWindow(id, [=](PageWindow& window) {
        window.release(mouseButtonOf(button), x, y, modifiers & 1, modifiers & 2, modifiers & 4);
    });
}

EMSCRIPTEN_KEEPALIVE void nw_lose_press(int id) {
    toWindow(id, [](PageWindow& window) { window.losePress(); });
}

EMSCRIPTEN_KEEPALIVE void nw_hover(int id, int x, int y) {
    toWindow(id, [=](PageWindow& window) { window.hover(x, y); });
}

EMSCRIPTEN_KEEPALIVE void nw_resized(int id, int width, int height) {
    toWindow(id, [=](PageWindow& window) { window.resized({width, height}); });
}

EMSCRIPTEN_KEEPALIVE void nw_click_push_button(int id, int element) {
    toWindow(id, [=](PageWindow& window) { window.clickPushButton(element); });
}

EMSCRIPTEN_KEEPALIVE void nw_activate(int id, int index) {
    toWindow(id, [=](PageWindow& window) { window.activate(index); });
}

EMSCRIPTEN_KEEPALIVE void nw_key_down(int keyCode, int shift, int autoRepeat) {
    toKeyboardWindow([=](PageWindow& window) { window.keyDown(keyCode, shift, autoRepeat); });
}

EMSCRIPTEN_KEEPALIVE void nw_key_up(int keyCode) {
    toKeyboardWindow([=](PageWindow& window) { window.keyUp(keyCode); });
}

// The page gained or lost the keyboard.
EMSCRIPTEN_KEEPALIVE void nw_page_active(int active) {
    if (WebHost* host = WebHost::instance()) {
        host->pageActive(active != 0);
        host->eventDone();
    }
}

// Whether Tab goes to the keyboard window's elements; when not, the page's
// own controls keep it.
EMSCRIPTEN_KEEPALIVE int nw_keyboard_reaches_elements() {
    WebHost* host = WebHost::instance();
    PageWindow* window = host ? host->keyboardWindow() : nullptr;
    return window && window->core().keyboardReachesElements();
}

}  // extern "C"
