# The overview clicked at once from a DVD, as a screen reader hears it: the
# disc's start file run cold from the simulated drive at the DVD model, the
# overview entry clicked as soon as the menu's first frame is painted, and
# while the movie's files come from the drive a progress bar shows whose
# value rises; then the movie's first frame.
# Usage: loading_bar_test.sh BUILD_DIR CLICK_PROBE PROGRAM_NAME
# CLICK_PROBE is northwise-click-after-start (tools/drive/), PROGRAM_NAME the name
# the menu has on the AT-SPI bus. Needs root and FUSE (python3-fusepy);
# elsewhere it is skipped.
source "$(dirname "$0")/../support/disc_on_drive.sh"
nw_skip_without_drive
if [ -z "${NW_IN_BUS_SESSION:-}" ]; then
    exec dbus-run-session -- env NW_IN_BUS_SESSION=1 bash "$0" "$@"
fi
source "$(dirname "$0")/../support/failures.sh"
source "$(dirname "$0")/../support/polling.sh"
source "$(dirname "$0")/../support/accessibility_bus.sh"
source "$(dirname "$0")/../../tools/drive/drive.sh"
build=$(cd "$1" && pwd)
probe=$2
program_name=$3
[ -n "${NORTHWISE_TEST_DISPLAY:-}" ] || nw_fail "NORTHWISE_TEST_DISPLAY is not set; run the tests through ./test.sh"
export DISPLAY="$NORTHWISE_TEST_DISPLAY"

work=$(mktemp -d /tmp/northwise-loading-bar.XXXXXX)
NW_CHECK_ERR="$work/check.err"
mount_point="$work/medium"
nw_start_accessibility_bus "$work"

nw_disc_on_drive dvd "$build" "$work"

nw_drive_cold
nw_click_targets "$build/northwise-snapshot"
/usr/bin/python3 -B "$(dirname "$0")/loading_bar_reader.py" "$program_name" 90 >"$work/heard.log" 2>&1 &
reader=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$probe" ${NW_CENTRE[Imagelbloverview]} movie -- "$mount_point/start-northwise" >"$work/probe.log" 2>&1 ||
    nw_fail "the movie from the DVD never showed its first frame: $(cat "$work/probe.log")"
wait "$reader" || nw_fail "$(sed "s/^FAIL: //" "$work/heard.log")"
cat "$work/heard.log"
echo PASS
