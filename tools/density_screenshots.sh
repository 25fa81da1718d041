#!/usr/bin/env bash
# tools/density_screenshots.sh BUILD OUTDIR: the start page as a user sees it
# under a window manager (openbox on its own Xvfb) at device pixel ratios 1,
# 1.5 and 2, frame included, as OUTDIR/StartPage-<ratio>x.png. Needs xvfb,
# openbox, x11-utils, xdotool and imagemagick; DISPLAY_NUMBER picks the
# display (default 130).
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
display=":${DISPLAY_NUMBER:-130}"

# What this script started, stopped by its PIDs however it ends.
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
Xvfb "$display" -screen 0 1900x1400x24 -nolisten tcp &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

for ratio in 1 1.5 2; do
  QT_SCALE_FACTOR=$ratio QT_QPA_PLATFORM=xcb "$build/northwise" &
  menu=$!
  pids+=("$menu")
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Northwise$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no menu window at ratio $ratio" >&2; exit 1; }
  xdotool mousemove 1899 1399
  # The frame is the window manager's parent of the client window.
  frame=$(xwininfo -id "$window" -children | awk '/Parent window id/ {print $4}')
  sleep 1  # let the first frame and the window manager's decoration settle
  import -window root -crop "$(xwininfo -id "$frame" | awk '/Width:/ {w=$2} /Height:/ {h=$2} /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print w "x" h "+" x "+" y}')" \
    +repage "$out/StartPage-${ratio}x.png"
  kill "$menu"
  wait "$menu" 2>/dev/null || true
done
