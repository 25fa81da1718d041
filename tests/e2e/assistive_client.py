# The menu as a screen reader and a keyboard-only user meet it, through the
# real AT-SPI client library: reads the start page's tree, presses Contact
# and a mail link through AT-SPI, then walks every page, a link, the
# overview and back and Quit with Tab, arrows, Space and Return alone.
# Usage: /usr/bin/python3 assistive_client.py PID CALLS_DIR
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen_reader  # noqa: E402  (before pyatspi: it sets the library version)
import pyatspi  # noqa: E402
from screen_reader import fail, pump  # noqa: E402

PID = int(sys.argv[1])
CALLS = sys.argv[2]
PAGES = {"Presentations", "Resource Kit", "Contact", "Production Credits", "Process Flowchart"}
BUTTONS = ["Presentations", "Resource Kit", "Upgrade", "Special Offers", "Contact", "Quit"]
shown_events = []
# From the Presentations page: the element Tab goes to, the key that acts on
# it, the page that follows.
PAGE_WALK = [
    ("Process Flowchart, small", "Return", "Process Flowchart"),
    ("Process Flowchart, enlarged", "Return", "Presentations"),
    ("Resource Kit", "Return", "Resource Kit"),
    ("Production Credits", "Return", "Production Credits"),
]


def wait_until(seconds, what, probe):
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump()
        result = probe()
        if result:
            return result
        time.sleep(0.05)
    fail(f"timed out after {seconds}s waiting for {what}")


def application():
    return screen_reader.application(lambda app: app.get_process_id() == PID)


def frames(app):
    return [app[i] for i in range(app.childCount) if app[i] is not None and app[i].getRole() == pyatspi.ROLE_FRAME]


def children(node):
    return [node[i] for i in range(node.childCount)]


def has(node, state):
    return node.getState().contains(state)


def described(node):
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    return f"{node.getRoleName()} {node.name!r} [{', '.join(states)}]"


def named(frame, name, role=None):
    for node in children(frame):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    fail(f"no element named {name!r} in the tree: {[n.name for n in children(frame)]}")


def page(frame):
    shown = {n.name for n in children(frame) if n.getRole() == pyatspi.ROLE_HEADING and has(n, pyatspi.STATE_SHOWING)}
    found = shown & PAGES
    return found.pop() if len(found) == 1 else f"no single page heading shows: {sorted(shown)}"


def expect_page(frame, name, after):
    wait_until(10, f"the {name} page after {after}", lambda: page(frame) == name)


def press(node):
    node.queryAction().doAction(0)


def calls():
    found = sorted(f[:-5] for f in os.listdir(CALLS) if f.endswith(".argc"))
    result = []
    for call in found:
        with open(os.path.join(CALLS, call + ".args"), "rb") as args:
            result.append(args.read().split(b"\0")[:-1])
    return result


def expect_call(count, target, what):
    wait_until(10, f"xdg-open call {count} ({what})", lambda: len(calls()) >= count)
    got = calls()
    if len(got) != count or got[-1] != [target.encode()]:
        fail(f"{what}: xdg-open got {got}, expected its call {count} to be {[target]}")


def x_window(index):
    ids = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(PID), "--name", "^Northwise$"],
                         capture_output=True, text=True).stdout.split()
    return ids[index] if len(ids) > index else None


def key(window, *keys, action="key"):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", action, *keys], check=True)


def focused(frame):
    for node in children(frame):
        if has(node, pyatspi.STATE_FOCUSED):
            return node.name
    return None


def tab_to(window, frame, name, keys=("Tab",)):
    for _ in range(25):
        if focused(frame) == name:
            return
        before = focused(frame)
        key(window, *keys)
        wait_until(5, f"the focus to move from {before!r}", lambda: focused(frame) != before)
    fail(f"Tab never reached {name!r}")


def return_button(app, menu):
    for window in children(app):
        if window is not None and window != menu:
            for node in children(window):
                if node.name == "Return To Main Page" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    return node
    print("overview tree:", [[described(n) for n in children(w)] for w in children(app) if w is not None and w != menu], file=sys.stderr)
    return None


def on_showing(event):
    shown_events.append((event.source.name, event.detail1))


def read_start_page(frame):
    if frame.name != "Northwise":
        fail(f"the window is named {frame.name!r}")
    nodes = children(frame)
    if [n.name for n in nodes[:6]] != BUTTONS:
        fail(f"the tree does not start with the six buttons: {[described(n) for n in nodes[:8]]}")
    for node in nodes[:6]:
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON or not has(node, pyatspi.STATE_SHOWING):
            fail(f"not a shown push button: {described(node)}")
        action = node.queryAction()
        if action.nActions != 1 or action.getName(0) != "Press":
            fail(f"{node.name}: actions {[action.getName(i) for i in range(action.nActions)]}, expected Press")
    expectations = [
        ("Northwise Overview", pyatspi.ROLE_PUSH_BUTTON, True, True),
        ("Process Flowchart, small", pyatspi.ROLE_PUSH_BUTTON, True, True),
        ("Presentations", pyatspi.ROLE_HEADING, True, True),
        ("Facilitator Guide", pyatspi.ROLE_LABEL, True, False),
        ("sales@northwise.example", pyatspi.ROLE_LINK, False, True),
        ("Contact", pyatspi.ROLE_HEADING, False, True),
    ]
    for name, role, showing, enabled in expectations:
        node = named(frame, name, role)
        if has(node, pyatspi.STATE_SHOWING) != showing or has(node, pyatspi.STATE_ENABLED) != enabled:
            fail(f"{described(node)}: expected showing={showing}, enabled={enabled}")
    if named(frame, "Facilitator Guide").description != "Available in Silver and Gold Editions.":
        fail("the inert entry does not carry its tooltip as its description")
    if focused(frame) is not None:
        fail(f"{focused(frame)!r} has the focus before any key was pressed")


def press_through_assistive(frame):
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    press(named(frame, "Contact", pyatspi.ROLE_PUSH_BUTTON))
    expect_page(frame, "Contact", "pressing Contact through AT-SPI")
    if not has(named(frame, "sales@northwise.example"), pyatspi.STATE_SHOWING):
        fail("the Contact page's links are not shown")
    if has(named(frame, "Northwise Overview"), pyatspi.STATE_SHOWING):
        fail("the Presentations page's overview entry is still shown")
    wait_until(5, "the show and hide announcements",
               lambda: {("sales@northwise.example", 1), ("Northwise Overview", 0)} <= set(shown_events))
    press(named(frame, "sales@northwise.example", pyatspi.ROLE_LINK))
    expect_call(1, "mailto:sales@northwise.example", "the sales link pressed through AT-SPI")


def walk_with_the_keyboard(app, frame):
    main = x_window(0)
    key(main, "Tab")
    wait_until(5, "Tab to focus the first button", lambda: focused(frame) == "Presentations")
    key(main, "space", action="keydown")
    button = named(frame, "Presentations", pyatspi.ROLE_PUSH_BUTTON)
    wait_until(5, "Presentations held down by Space", lambda: has(button, pyatspi.STATE_PRESSED))
    if page(frame) != "Contact":
        fail("Space acted before it was released")
    key(main, "space", action="keyup")
    expect_page(frame, "Presentations", "Space on Presentations")

    for element, act, leads_to in PAGE_WALK:
        tab_to(main, frame, element)
        key(main, act)
        expect_page(frame, leads_to, f"{act} on {element}")
        if element == "Process Flowchart, small" and focused(frame) != "Process Flowchart, enlarged":
            fail(f"the focus went to {focused(frame)!r}, not on to the enlarged flowchart, when its page came")
    tab_to(main, frame, "Lumina", keys=("shift+Tab",))
    key(main, "Down")
    wait_until(5, "Down to the next partner", lambda: focused(frame) == "KVX Media")
    key(main, "Up")
    wait_until(5, "Up back to Lumina", lambda: focused(frame) == "Lumina")
    key(main, "Return")
    expect_call(2, "http://www.northwise.example/redir-lumina.htm", "Return on Lumina")
    for element, act, leads_to in [("Contact", "space", "Contact"), ("Presentations", "Return", "Presentations")]:
        tab_to(main, frame, element)
        key(main, act)
        expect_page(frame, leads_to, f"{act} on {element}")

    tab_to(main, frame, "Northwise Overview")
    key(main, "Return")
    overview = wait_until(30, "the overview window", lambda: x_window(1))
    back = wait_until(10, "the Return button in the overview", lambda: return_button(app, frame))
    wait_until(10, "the Return button to take the focus", lambda: has(back, pyatspi.STATE_FOCUSED))
    # The menu behind the modal overview takes no press, not even this way.
    press(named(frame, "Contact", pyatspi.ROLE_PUSH_BUTTON))
    for keys in (("Tab",), ("Tab",), ("shift+Tab",), ("shift+Tab",)):
        key(overview, *keys)
    wait_until(10, "Tab to come back out of the movie to the Return button", lambda: has(back, pyatspi.STATE_FOCUSED))
    key(overview, "Return")
    wait_until(10, "the overview to close after Return", lambda: x_window(1) is None)
    if page(frame) != "Presentations":
        fail(f"the menu shows {page(frame)} after the overview")

    tab_to(main, frame, "Quit")
    key(main, "space")


def main():
    started = time.time()
    app = wait_until(20, "the program in the AT-SPI tree", application)
    frame = wait_until(20, "the menu window in the AT-SPI tree", lambda: frames(app) and frames(app)[0])
    wait_until(20, "the menu's pictures in the AT-SPI tree", lambda: frame.childCount > 6)
    print(f"tree found {time.time() - started:.2f}s after the client started")
    read_start_page(frame)
    press_through_assistive(frame)
    walk_with_the_keyboard(app, frame)
    print("keyboard walk done")


main()
