# The overview clicked at once from a DVD, as a screen reader hears it: the
# disc's start file run cold from the simulated drive at the DVD model, the
# overview entry clicked as soon as the menu's first frame is painted, and
# while the movie's files come from the drive a progress bar shows whose
# value rises; then the movie's first frame.
# Usage: loading_bar_test.sh BUILD_DIR CLICK_PROBE PROGRAM_NAME
# CLICK_PROBE is northwise-bench-click-after-start, PROGRAM_NAME the name
# the menu has on the AT-SPI bus. Needs root and FUSE (python3-fusepy);
# elsewhere it is skipped.
[ "$(id -u)" = 0 ] || { echo "SKIP: the start from the drive runs as root only (it mounts the drive and drops the page cache)"; exit 77; }
[ -c /dev/fuse ] || { echo "SKIP: no /dev/fuse"; exit 77; }
/usr/bin/python3 -c 'import fusepy' 2>/dev/null || { echo "SKIP: no python3-fusepy"; exit 77; }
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
cleanup() { nw_drive_unmount "$mount_point"; rm -rf "$work"; }
nw_at_exit cleanup
nw_start_accessibility_bus "$work"

cmake --build "$build" --target disc >"$work/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$work/disc.log")"
image="$build/disc/northwise.iso"
xorriso -osirrox on -indev "$image" -extract / "$work/tree" >"$work/extract.log" 2>&1 ||
    nw_fail "cannot extract the image: $(cat "$work/extract.log")"
nw_drive_mount dvd "$image" "$work/tree" "$mount_point" "$work/reads.log" || nw_fail "the simulated drive did not mount"

nw_drive_cold
nw_click_targets "$build/northwise-snapshot"
/usr/bin/python3 "$(dirname "$0")/loading_bar_reader.py" "$program_name" 90 >"$work/heard.log" 2>&1 &
reader=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$probe" ${NW_CENTRE[Imagelbloverview]} movie -- "$mount_point/start-northwise" >"$work/probe.log" 2>&1 ||
    nw_fail "the movie from the DVD never showed its first frame: $(cat "$work/probe.log")"
wait "$reader" || nw_fail "$(sed "s/^FAIL: //" "$work/heard.log")"
cat "$work/heard.log"
echo PASS
