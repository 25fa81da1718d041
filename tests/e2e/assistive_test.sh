# The real program under a screen reader's client library and the keyboard
# alone: its own D-Bus session and AT-SPI bus, a recording xdg-open, and
# assistive_client.py reading and driving it; Quit by Space ends it.
# Usage: assistive_test.sh PATH/TO/northwise
if [ -z "${NW_IN_BUS_SESSION:-}" ]; then
    exec dbus-run-session -- env NW_IN_BUS_SESSION=1 bash "$0" "$@"
fi
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../support/accessibility_bus.sh"
program=$1
nw_start_accessibility_bus "$NW_TMP"

nw_make_recorder
nw_start PATH="$NW_RECORDER_BIN:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
/usr/bin/python3 -B "$(dirname "$0")/assistive_client.py" "$NW_PID" "$NW_CALLS" || nw_fail "the assistive client failed"
nw_expect_exit 0 "Space on Quit"
echo "PASS"
