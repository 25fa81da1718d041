# The real program under a screen reader's client library and the keyboard
# alone: its own D-Bus session and AT-SPI bus, a recording xdg-open, and
# assistive_client.py reading and driving it; Quit by Space ends it.
# Usage: assistive_test.sh PATH/TO/northwise
if [ -z "${NW_IN_BUS_SESSION:-}" ]; then
    exec dbus-run-session -- env NW_IN_BUS_SESSION=1 bash "$0" "$@"
fi
source "$(dirname "$0")/e2e_lib.sh"
program=$1

# The bus launcher would otherwise write into the user's own folders.
export XDG_CONFIG_HOME="$NW_TMP/config" XDG_RUNTIME_DIR="$NW_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$NW_TMP/bus.log" 2>&1 &
bus=$!
nw_at_exit 'kill "$bus" 2>/dev/null || true'
bus_ready() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; }
nw_wait_until 10 "the AT-SPI bus" bus_ready

nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
/usr/bin/python3 "$(dirname "$0")/assistive_client.py" "$NW_PID" "$NW_CALLS" || nw_fail "the assistive client failed"
nw_expect_exit 0 "Space on Quit"
echo "PASS"
