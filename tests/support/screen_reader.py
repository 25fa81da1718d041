# What the tests that read the program through AT-SPI share: the client
# library, a failure that says what was missing, the bus's pending events
# handled, and the program found on the bus.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401  (GLib for the callers' errors)
import pyatspi  # noqa: E402


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application(matches):
    """The application on the bus that MATCHES accepts, read afresh at each look; else None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and matches(app):
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None
