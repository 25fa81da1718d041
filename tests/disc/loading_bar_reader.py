# A screen reader's view of the overview while it loads from a slow medium:
# through the real AT-SPI client library, finds the menu started with
# PROGRAM_NAME, waits for a progress bar to show in one of its windows and
# follows its value until it has risen, between its ends. Prints what it
# heard; fails, saying what it found, when no such bar comes.
# Usage: /usr/bin/python3 loading_bar_reader.py PROGRAM_NAME SECONDS
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen_reader  # noqa: E402  (before pyatspi: it sets the library version)
import pyatspi  # noqa: E402
from screen_reader import GLib, fail, pump  # noqa: E402

PROGRAM = sys.argv[1]
SECONDS = float(sys.argv[2])


def application():
    return screen_reader.application(lambda app: app.name == PROGRAM)


def progress_bars(node, depth=0):
    if node is None or depth > 8:
        return []
    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR and node.getState().contains(pyatspi.STATE_SHOWING):
        return [node]
    return [bar for i in range(node.childCount) for bar in progress_bars(node[i], depth + 1)]


def main():
    deadline = time.time() + SECONDS
    heard = []  # (name, value, maximum) as it changed
    app = None
    while time.time() < deadline:
        pump()
        app = app or application()
        try:
            bars = progress_bars(app) if app else []
        except GLib.GError as error:
            # Gone with the bar (its movie showed) or the program's end.
            fail(f"the menu stopped answering before its progress bar rose ({error.message}); heard: "
                 f"{heard or 'no progress bar at all'}")
        for bar in bars:
            value = bar.queryValue()
            sample = (bar.name, value.currentValue, value.maximumValue)
            if not heard or heard[-1] != sample:
                heard.append(sample)
            rising = [v for _, v, top in heard if 0 < v < top]
            if len(rising) >= 2 and rising[-1] > rising[0]:
                print(f"heard a progress bar {bar.name!r} rise: "
                      + ", ".join(f"{v:g}/{top:g}" for _, v, top in heard))
                return
        time.sleep(0.1)
    if not app:
        fail(f"no application named {PROGRAM!r} on the AT-SPI bus within {SECONDS:g}s")
    fail(f"no progress bar rose between its ends within {SECONDS:g}s; heard: {heard or 'no progress bar at all'}")


main()
