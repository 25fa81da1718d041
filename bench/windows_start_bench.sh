#!/usr/bin/env bash
# The Windows edition's figures in one run: the program's size, whole and
# without the resource section that holds its compiled-in pictures (with
# the icon, pointer and manifest), and its start to first painted frame
# under Wine beside a bare Win32 window of the same client size
# (bench/bare_win32_window.cpp), alternating, as min / median / max.
# Both start with a Wine server already running and Wine's desktop process
# up, as on a desktop where Wine has run before: the first start of a
# server alone costs more than either program. Seen from outside, on the X
# server, by northwise-bench-first-frame. The load average is printed
# beside the figures: other work on the machine stretches both starts.
#
#   bench/windows_start_bench.sh [ROUNDS]
#
# Builds the Windows edition in build/ first; runs on a virtual X server
# and a Wine prefix of its own (windows_bench_setup.sh).
bench_targets=(northwise-bench-first-frame northwise-snapshot)
source "$(dirname "$0")/windows_bench_setup.sh"
rounds=${1:-30}
bare="$build/windows/bench/bare_win32_window.exe"
first_frame="$build/bench/northwise-bench-first-frame"

# The Windows build's own objdump, as its toolchain file named it.
objdump=$(sed -n 's/^CMAKE_OBJDUMP:FILEPATH=//p' "$build/windows/CMakeCache.txt")
[ -x "$objdump" ] || nw_fail "the Windows build in $build/windows names no objdump"

# SECTION's size in the program file, from its section table.
section_size() {
    local hex
    hex=$("$objdump" -h "$1" | awk -v name="$2" '$2 == name { print $3 }')
    [ -n "$hex" ] || nw_fail "$1 has no $2 section"
    echo $((16#$hex))
}
mib() { awk -v b="$1" 'BEGIN { printf "%.2f MiB", b / 1048576 }'; }
whole=$(stat -c %s "$menu")
resources=$(section_size "$menu" .rsrc)
echo "northwise.exe: $whole bytes ($(mib "$whole")); resource section $resources bytes;" \
    "without it $((whole - resources)) bytes ($(mib $((whole - resources))))"
echo "bare_win32_window.exe: $(stat -c %s "$bare") bytes"
# The rest are loaded at their first use, after the first frame.
echo "DLLs northwise.exe loads at start:" $("$objdump" -p "$menu" | awk '/DLL Name:/ { print $3 }')

# The bare window takes the menu's own client size, as the menu reports it.
client=$(QT_QPA_PLATFORM=offscreen "$build/northwise-snapshot" --facts 2>"$work/facts.err" | awk '$1 == "window" && $2 == "frmMain" { print $3, $4 }')
read -r width height <<<"$client"
[ -n "${height:-}" ] || nw_fail "northwise-snapshot --facts gave no client size for frmMain: $(cat "$work/facts.err")"

# Wine's desktop process (explorer.exe /desktop) ends a moment after the
# last Windows program and starts again with the next one, so each start
# would pay for it, or race it while it ends. A console program left
# waiting on its input keeps it up, as the shell always is on Windows.
exec {keeper}> >(exec wine cmd.exe >/dev/null 2>&1)
keeper_pid=$!
nw_at_exit 'kill "$keeper_pid" 2>/dev/null || true'
# One untimed start of each, so the first timed round does not pay alone
# for reading Wine's files.
"$first_frame" 1 wine "$menu" -- wine "$bare" "$width" "$height" >/dev/null
echo "start to first painted frame under Wine (server and desktop running), $rounds rounds alternating;" \
    "first: the menu, second: a bare Win32 window of ${width}x${height}"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$first_frame" "$rounds" wine "$menu" -- wine "$bare" "$width" "$height"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
